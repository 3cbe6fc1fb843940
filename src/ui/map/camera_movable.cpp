/*
 * Moves a map camera in response to drags, to the glide after them and to a followed target, and
 * separately places a simpler camera component. Dragging sets the position directly from pointer
 * events, while the late update only measures velocity; once the drag ends, the same update spends
 * that velocity as a glide. InitCameraMotion must have subscribed that update for a glide to
 * happen. The map rectangle and the half extents have to be set before positions are confined.
 */
#include "ui/map/camera_movable.h"

#include "engine/motion/tweens.h"
#include "engine/scene/time.h"
#include "host/game_root_behaviour.h"
#include "host/platform.h"
#include "services/math_utils.h"
#include "ui/screen/screen_fitting.h"

namespace pyrrin {

using namespace engine;

namespace {

constexpr float PIXELS_PER_UNIT = 100;
constexpr float FOLLOW_SECONDS = 0.3f;
constexpr float VELOCITY_SMOOTHING_RATE = 10;
constexpr float GLIDE_END_SPEED = 0.2f;

Vector2 KeepViewInside(const Rect& map, Vector2 halfView, Vector2 position) {
    for (const int axis : {0, 1}) {
        const float half = halfView[axis];
        // On a map from 0 to 20 with a half view of 5, position 18 becomes 15. A map only 8 wide
        // is less than the view's 10, so the camera sits at its centre.
        const bool fits = map.Size()[axis] > 2 * half;
        position[axis] =
            fits ? Clamp(position[axis], map.Min()[axis] + half, map.Max()[axis] - half) : map.Center()[axis];
    }
    return position;
}

}  // namespace

CameraMovable::CameraMovable(Camera& camera, bool isCenterModeOfCamera)
    : camera_(camera), isCenterModeOfCamera_(isCenterModeOfCamera) {}

CameraMovable::~CameraMovable() {
    while (!subscriptions_.empty()) DisposeCameraMotion();
}

Vector2 CameraMovable::ConvertScreenDisplacementToWorld(Vector2 pixels) const {
    return pixels / PIXELS_PER_UNIT;
}

Vector3 CameraMovable::CheckCameraPosition(Vector3 position) const {
    return ToVector3(KeepViewInside(map_, {hw, hh}, ToVector2(position)), position.z);
}

void CameraMovable::Adaptation() {
    // On a tall screen the fit overwrites orthographicSize, so a second call would take the
    // enlarged size for the design size.
    const Vector2 half = FitCameraToScreen(*camera_, camera_->orthographicSize);
    hw = half.x;
    hh = half.y;
}

void CameraMovable::InitCameraMotion() {
    GameRootBehaviour* root = GameRootBehaviour::I();
    if (!lateUpdate_) {
        // The weak pointer keeps the subscription from prolonging this object's life. The action
        // is made once and kept, because Remove needs the same one that was added.
        lateUpdate_ = [weak = std::weak_ptr(shared_from_this())] {
            if (const auto self = weak.lock()) self->UpdateCameraPositionOnDrag();
        };
    }
    Require(root, "GameRootBehaviour.I").OnLateUpdateEvents.Add(lateUpdate_);
    // Recorded after the subscription succeeded, one entry for each, with the root it was made on.
    // That root may be gone or replaced by the time of disposal.
    subscriptions_.emplace_back(root);
}

void CameraMovable::DisposeCameraMotion() {
    if (subscriptions_.empty()) return;
    if (GameRootBehaviour* root = subscriptions_.back().Get()) root->OnLateUpdateEvents.Remove(lateUpdate_);
    subscriptions_.pop_back();
}

void CameraMovable::OnStartDragCamera(const PointerEventData& event) {
    startCameraPos_ = lastDragCameraPos_ = Position();
    startPressScreenPosition_ = event.position;
    dragSpeed_ = {};
    isCameraDraging_ = true;
}

void CameraMovable::OnDragCamera(const PointerEventData& event) {
    if (!isCameraDraging_) return;
    // Measured from where the press began, so a drag pushed past the map's edge does not shift the
    // grip. By the default conversion, 200 pixels to the right move the camera 2 units left.
    PlaceWithinMap(startCameraPos_ - ConvertScreenDisplacementToWorld(event.position - startPressScreenPosition_));
}

bool CameraMovable::IsDraging() const {
    // Compares squared lengths: 1e-10 stands for a speed of 1e-5.
    return isCameraDraging_ || (isDragInertiaEnable && Dot(dragSpeed_, dragSpeed_) >= 1e-10f);
}

bool CameraMovable::TryToStopDragCamera() {
    if (!IsDraging()) return false;
    isCameraDraging_ = false;
    dragSpeed_ = {};
    return true;
}

void CameraMovable::UpdateCameraPositionOnDrag() {
    const float dt = Time::UnscaledDeltaTime();
    if (!isDragInertiaEnable || !IsDraging() || !camera_ || dt <= 0) return;

    const Vector2 position = Position();
    if (isCameraDraging_) {
        // Blends towards the latest velocity to even out jerky input. From rest, at 10 units per
        // second and a frame of 0.02 seconds, the factor is 0.2 and the speed becomes 2.
        dragSpeed_ = Lerp(dragSpeed_, (position - lastDragCameraPos_) / dt, dt * VELOCITY_SMOOTHING_RATE);
        lastDragCameraPos_ = position;
        return;
    }
    // The power of dt makes the decay independent of the frame rate: two frames of half a second
    // leave 0.135 of the speed, as one of a full second does.
    dragSpeed_ *= std::pow(DecelerationRate, dt);
    if (std::abs(dragSpeed_.x) < GLIDE_END_SPEED && std::abs(dragSpeed_.y) < GLIDE_END_SPEED) {
        dragSpeed_ = {};
    } else {
        PlaceWithinMap(position + dragSpeed_ * dt);
    }
}

void CameraMovable::SetCameraPosition(Vector2 target, bool followed) {
    if (isCenterModeOfCamera_) return MoveTo(target, followed);

    const Vector2 position = Position();
    const Vector2 halfView{hw, hh};
    const Vector2 halfZone = halfView * STATIC_RATE;
    // The camera positions that count as near enough, centred on the target. With hw at 5 the zone
    // reaches 2 units to each side.
    const Rect deadZone{target.x - halfZone.x, target.y - halfZone.y, halfZone.x * 2, halfZone.y * 2};
    if (deadZone.Contains(position)) return;

    const Vector2 destination = Confined(MathUtils::NearestRect(deadZone, position));
    // Keeps the camera from moving against a figure that is walking towards its middle. Say the
    // camera is at 5, hw is 5 and the target went from 10 to 9: the camera would move to 7,
    // against the step of -1, so it waits while the target is in view.
    const bool againstTheFigure = Dot(destination - position, target - cameraMotionManPos_) < 0;
    if (followed && againstTheFigure && MathUtils::RectContains(position - halfView, halfView * 2, target)) return;
    // Updated only when the camera moves, so the next direction is taken from the target of the
    // last move, not of the last call.
    cameraMotionManPos_ = target;
    MoveTo(destination, followed);
}

Vector2 CameraMovable::Position() const {
    return ToVector2(camera_->GetTransform().LocalPosition());
}

void CameraMovable::PlaceWithinMap(Vector2 position) {
    camera_->GetTransform().SetLocalPosition(ToVector3(Confined(position)));
}

void CameraMovable::MoveTo(Vector2 destination, bool smoothly) {
    Transform& transform = camera_->GetTransform();
    // A follow still under way would otherwise go on overwriting the new position.
    Tweens::Kill(transform);
    if (smoothly) {
        Tweens::MoveLocal(transform, ToVector3(destination), FOLLOW_SECONDS);
    } else {
        transform.SetLocalPosition(ToVector3(destination));
    }
}

void CameraOfMap::OnFirstStart() {
    initDepth_ = GetTransform().Position().z;
}

void CameraOfMap::SetPosition(Vector2 position) {
    const Vector2 halfView{Platform::HalfOfScreenWidth(), Platform::HalfOfScreenHeight()};
    // Before the first start no depth is stored, so the present one is kept.
    const float depth = initDepth_.value_or(GetTransform().Position().z);
    GetTransform().SetPosition(ToVector3(KeepViewInside(mapRect_, halfView, position), depth));
}

}  // namespace pyrrin
