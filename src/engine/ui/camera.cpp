/*
 * Converts points and boxes between world space, screen pixels and the local space of rectangles.
 * Pixel queries build on one matrix, the camera's or the identity for a null camera;
 * ScreenToLocalPoint joins it with a transform and solves backwards, and the hit test asks whether
 * the result lies in the rectangle. The bounds functions map corners and box them.
 */
#include "engine/ui/camera.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_system.h"

namespace pyrrin::engine {
namespace {

// All four corners are mapped, since a rotation can make any of them the extreme one. A unit
// square turned 45 degrees about its lower left corner spans about -0.71 to 0.71 across and 0 to
// 1.41 up.
template <class Map>
Rect BoundsOfCorners(const Rect& area, Map map) {
    Vector2 low = ToVector2(map(ToVector3(area.Min())));
    Vector2 high = low;
    for (const Vector2 corner : {Vector2{area.x, area.Max().y}, area.Max(), Vector2{area.Max().x, area.y}}) {
        const Vector3 point = map(ToVector3(corner));
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace

void Camera::Declare(ComponentSchema& schema) {
    schema.Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("clears", &Camera::clears)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("seesWorld", &Camera::seesWorld)
        .Field("viewport", &Camera::viewport)
        .Field("fieldOfView", &Camera::fieldOfView);
}

void Camera::OnEnabled() {
    CanvasSystem::I().InvalidateOrder();
}

Matrix Camera::WorldToScreen() const {
    const Vector2 centre = Screen::Size() / 2;
    // On a screen 1280 pixels high, a size of 5 gives 640 / 5 = 128 pixels per unit. A size of
    // zero collapses the view to a point instead of dividing by zero.
    const float pixelsPerUnit = orthographicSize == 0 ? 0 : centre.y / orthographicSize;
    const Matrix project =
        Matrix::Compose(ToVector3(centre), GetTransform().Rotation().Inverse(), Vector3{1, 1, 1} * pixelsPerUnit);
    // The move comes first, so that the rotation turns the world about the camera.
    return project * Matrix{.origin = -GetTransform().Position()};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 point) const {
    const Vector2 centre = Screen::Size() / 2;
    return GetTransform().Position() +
           GetTransform().TransformDirection(ToVector3(point - centre) * (orthographicSize / centre.y));
}

Matrix WorldToScreen(const Camera* camera) {
    return camera ? camera->WorldToScreen() : Matrix{};
}

std::optional<Vector2> ScreenToLocalPoint(const Transform& transform, Vector2 screenPoint, const Camera* camera) {
    // Only x and y are solved for, so a z scale of zero does no harm.
    const Matrix map = WorldToScreen(camera) * transform.LocalToWorld();
    const auto cross = [](Vector3 a, Vector3 b) { return Cross(a, b).z; };
    const float area = cross(map.xAxis, map.yAxis);
    // Refuses zero, subnormal, infinite and NaN areas, none of which can be divided by usefully.
    if (!std::isnormal(area)) return std::nullopt;
    const Vector3 offset = ToVector3(screenPoint) - map.origin;
    // Cramer's rule. With axes (2, 0) and (0, 4) and an offset of (6, 8), the area is 8 and the
    // result (24, 16) / 8 = (3, 2).
    return Vector2{cross(offset, map.yAxis), cross(map.xAxis, offset)} / area;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector2> local = ScreenToLocalPoint(rect, screenPoint, camera);
    return local && rect.LocalRect().Contains(*local);
}

Rect BoundsIn(const Transform& space, const RectTransform& rect) {
    return BoundsOfCorners(rect.LocalRect(),
                           [&](Vector3 point) { return space.InverseTransformPoint(rect.TransformPoint(point)); });
}

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::max(a.x, b.x), std::max(a.y, b.y)},
                            {std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)});
}

Rect MappedBounds(const Matrix& map, const Rect& area) {
    return BoundsOfCorners(area, [&](Vector3 point) { return map.MultiplyPoint(point); });
}

}  // namespace pyrrin::engine
