#pragma once

#include <memory>
#include <vector>

#include "base/rect.h"
#include "engine/ui/input/pointer_event.h"

namespace pyrrin {

class GameRootBehaviour;

/// Pans a camera over a map: by dragging, gliding on after a fling, and following a figure. It keeps the view inside
/// the map. Positions are the camera's local ones. Make it with make_shared.
class CameraMovable : public std::enable_shared_from_this<CameraMovable> {
public:
    /// The part of a glide's velocity that is left after a second.
    static constexpr float DecelerationRate = 0.135f;
    static constexpr float StaticSpeed = 0.05f;
    /// The part of the view in which a followed figure moves without the camera.
    static constexpr float STATIC_RATE = 0.4f;

    /// In centre mode SetCameraPosition goes straight to its target, even outside the map.
    CameraMovable(engine::Camera& camera, bool isCenterModeOfCamera);
    virtual ~CameraMovable();

    virtual float GetStaticSpeed() const { return StaticSpeed; }
    virtual Vector2 ConvertScreenDisplacementToWorld(Vector2 pixels) const;

    /// The nearest position that shows nothing outside the map; its centre on an axis where it is the smaller.
    virtual Vector3 CheckCameraPosition(Vector3 position) const;

    /// Fits the camera to the screen and sets `hw` and `hh`. It starts from the camera's present size: call it once.
    virtual void Adaptation();

    void SetMapRect(Vector2 corner, Vector2 size) { map_ = {corner.x, corner.y, size.x, size.y}; }
    void SetMapRect(Vector2 corner, float width, float height) { SetMapRect(corner, {width, height}); }

    /// Has the game root run the glide after each frame's updates; once more for each call. Raises NullValue without a
    /// game root.
    void InitCameraMotion();
    /// Undoes one such call.
    void DisposeCameraMotion();

    void OnStartDragCamera(const engine::PointerEventData& event);
    void OnDragCamera(const engine::PointerEventData& event);
    void OnEndDragCamera(const engine::PointerEventData&) { isCameraDraging_ = false; }
    void OnClickDragCamera(const engine::PointerEventData&) { TryToStopDragCamera(); }

    /// True during the glide too.
    bool IsDraging() const;
    /// Tells whether there was a drag or glide to stop.
    bool TryToStopDragCamera();

    /// Moves just far enough to have `target` near the middle: smoothly when `followed`, else at once.
    void SetCameraPosition(Vector2 target, bool followed = true);

    /// Half the view's width and height.
    float hw = 0;
    float hh = 0;
    bool isDragInertiaEnable = true;

private:
    void UpdateCameraPositionOnDrag();
    Vector2 Position() const;
    Vector2 Confined(Vector2 position) const { return ToVector2(CheckCameraPosition(ToVector3(position))); }
    void PlaceWithinMap(Vector2 position);
    void MoveTo(Vector2 destination, bool smoothly);

    engine::Handle<engine::Camera> camera_;
    bool isCenterModeOfCamera_;
    Rect map_;
    bool isCameraDraging_ = false;
    Vector2 startPressScreenPosition_;
    Vector2 startCameraPos_;
    Vector2 dragSpeed_;
    Vector2 lastDragCameraPos_;
    Vector2 cameraMotionManPos_;
    Action lateUpdate_;
    std::vector<engine::Handle<GameRootBehaviour>> subscriptions_;
};

/// Places its camera inside a map, by the half extents that SceenMatchExtendMode has published.
class CameraOfMap : public engine::Component {
public:
    void SetMapRect(Rect rect) { mapRect_ = rect; }

    /// In world space, at the depth that the camera had when it first ran.
    void SetPosition(Vector2 position);

    void OnFirstStart() override;

private:
    Rect mapRect_;
    std::optional<float> initDepth_;
};

}  // namespace pyrrin
