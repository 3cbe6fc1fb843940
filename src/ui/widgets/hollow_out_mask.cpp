/*
 * Draws the mask's rectangle with a hole for the target and leaves the target open to the pointer.
 * The hole is worked out from the target's box in Refresh, while the pointer test reads the target
 * itself: after the target moves, the drawn hole stays put until Refresh runs again.
 */
#include "ui/widgets/hollow_out_mask.h"

#include "engine/scene/fields.h"

namespace pyrrin {

using namespace engine;

namespace {

// The drawn hole is the target's box scaled towards the mask's pivot, and screens are laid out for that. The opening
// for the pointer is not scaled.
constexpr float HOLE_DIVISOR = 1.2f;

bool SameCorners(const Rect& a, const Rect& b) {
    constexpr float TOLERANCE = 1e-5f;
    return Distance(a.Min(), b.Min()) < TOLERANCE && Distance(a.Max(), b.Max()) < TOLERANCE;
}

}  // namespace

void HollowOutMask::Declare(ComponentSchema& schema) {
    Graphic::Declare(schema);
    schema.Field("target", &HollowOutMask::Target, &HollowOutMask::AssignTarget);
}

void HollowOutMask::SetTarget(RectTransform* target) {
    target_ = target;
    Refresh();
}

void HollowOutMask::Refresh() {
    const Rect box = target_ ? BoundsIn(GetTransform(), *target_) : Rect{};
    // A box from (60, 0) to (120, 60) becomes (50, 0) to (100, 50): smaller, and nearer the
    // origin.
    const Rect hole = Rect::FromMinMax(box.Min() / HOLE_DIVISOR, box.Max() / HOLE_DIVISOR);
    if (SameCorners(hole, hole_)) return;
    hole_ = hole;
    SetAllDirty();
}

void HollowOutMask::OnPopulateMesh(Mesh& mesh) {
    // Both corners at zero stand for no hole, and the plain graphic is drawn.
    if (SameCorners(hole_, {})) return Graphic::OnPopulateMesh(mesh);

    for (const Rect& area : {GetRectTransform().LocalRect(), hole_}) {
        for (const Vertex& corner : MakeQuad(area, {}, ToColor32(GetColor()))) mesh.AddVertex(corner);
    }
    constexpr std::size_t INNER = 4;
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones. Each side takes two
    // triangles: corner 0 gives 4, 0, 1 and 4, 1, 5, and corner 3 wraps round to 7, 3, 0 and 7, 0,
    // 4.
    for (std::size_t corner = 0; corner < INNER; ++corner) {
        const std::size_t next = (corner + 1) % INNER;
        mesh.AddTriangle(INNER + corner, corner, next);
        mesh.AddTriangle(INNER + corner, next, INNER + next);
    }
}

bool HollowOutMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
    return !target_ || !ContainsScreenPoint(*target_, screenPoint, camera);
}

}  // namespace pyrrin
