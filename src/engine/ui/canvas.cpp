/*
 * Decides which camera and sorting order apply to a canvas, and fits the outermost canvas to its
 * view. Inner canvases pass questions outwards through Outer and are never fitted themselves.
 * Setters that affect drawing drop the cached draw order, because the scene's structure does not
 * reveal such changes.
 */
#include "engine/ui/canvas.h"

#include "engine/app/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_system.h"

namespace pyrrin::engine {
namespace {

constexpr float DISTANCE_FROM_CAMERA = 10;

}  // namespace

void Canvas::Declare(ComponentSchema& schema) {
    // Camera and order go through the own values, so an inner canvas does not report inherited
    // ones as its fields.
    schema.Field("worldCamera", &Canvas::OwnCamera, &Canvas::SetOwnCamera)
        .Field("sortingOrder", &Canvas::OwnOrder, &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
}

void Canvas::ForceUpdate() {
    CanvasSystem::I().Update();
}

// The search starts at the parent, as from its own object it could find this canvas again.
Canvas* Canvas::Outer() const {
    return Owner().Parent() ? Owner().Parent()->GetComponentInParents<Canvas>(true) : nullptr;
}

Camera* Canvas::WorldCamera() const {
    const Canvas* outer = Outer();
    return outer ? outer->WorldCamera() : camera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    CanvasSystem::I().InvalidateOrder();
    // An inactive canvas can wait, because OnEnabled fits it.
    if (IsActiveAndEnabled()) FitToCamera();
}

int Canvas::SortingOrder() const {
    // The walk outwards ends at the first canvas that overrides, or at the outermost.
    const Canvas* outer = overrideSorting_ ? nullptr : Outer();
    return outer ? outer->SortingOrder() : sortingOrder_;
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    CanvasSystem::I().InvalidateOrder();
}

void Canvas::SetOverrideSorting(bool overrides) {
    overrideSorting_ = overrides;
    CanvasSystem::I().InvalidateOrder();
}

void Canvas::OnEnabled() {
    CanvasSystem::I().InvalidateOrder();
    FitToCamera();
}

void Canvas::FitToCamera() {
    if (Outer()) return;
    const Vector2 screen = Screen::Size();
    const bool tall = screen.y / screen.x >= DESIGN_SIZE.y / DESIGN_SIZE.x;
    // A screen of 1080 by 2400 gives 720 by 1600 units; one of 1920 by 1080 gives about 2276 by
    // 1280.
    const Vector2 size = tall ? Vector2{DESIGN_SIZE.x, DESIGN_SIZE.x * screen.y / screen.x}
                              : Vector2{DESIGN_SIZE.y * screen.x / screen.y, DESIGN_SIZE.y};

    const Camera* camera = camera_.Get();
    const Transform* eye = camera ? &camera->GetTransform() : nullptr;
    const Vector3 position = eye ? eye->Position() + eye->Forward() * DISTANCE_FROM_CAMERA : ToVector3(screen / 2);
    const Quaternion rotation = eye ? eye->Rotation() : Quaternion{};
    // World units per canvas unit. For 1600 units of height, an orthographic size of 5 gives 10 /
    // 1600 = 0.00625, and no camera on 2400 pixels gives 1.5.
    const Vector3 scale = Vector3{1, 1, 1} * ((camera ? 2 * camera->orthographicSize : screen.y) / size.y);

    // Setting what is already so would still make every descendant work out its place again.
    RectTransform& rect = GetRectTransform();
    // Equal anchors make the given size the actual one, and the central pivot puts the middle of
    // the canvas on the position set below.
    if (rect.Size() != size) rect.Place({}, {}, {0.5f, 0.5f}, rect.AnchoredPosition(), size);
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
    if (rect.Rotation() != rotation) rect.SetRotation(rotation);
    if (rect.Position() != position) rect.SetPosition(position);
}

void CanvasGroup::Declare(ComponentSchema& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace pyrrin::engine
