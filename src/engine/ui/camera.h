#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"

namespace pyrrin::engine {

/// A component beside a camera that changes the finished image. Several run in component order.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;

    /// Must fill `destination`, which is null for the screen, usually by Blit.
    virtual void OnRenderImage(Texture& source, Texture* destination) = 0;
};

/// An orthographic view that fills the screen. Cameras draw in the order of their depth.
class Camera : public Component {
public:
    static void Declare(ComponentSchema& schema);

    /// From world space to screen pixels.
    Matrix WorldToScreen() const;
    Vector2 WorldToScreenPoint(Vector3 point) const { return ToVector2(WorldToScreen().MultiplyPoint(point)); }
    /// The point under a pixel, in the plane through the camera.
    Vector3 ScreenToWorldPoint(Vector2 point) const;

    /// Half the view's height, in world units.
    float orthographicSize = 5;
    float depth = 0;
    /// A camera that does not clear draws over what those before it drew.
    bool clears = true;
    Color backgroundColor{0, 0, 0, 1};
    /// Whether it draws, and its pointer rays meet, what belongs to no canvas.
    bool seesWorld = true;
    /// The part of the screen, in fractions of it, outside which it draws nothing but its background.
    Rect viewport{0, 0, 1, 1};
    /// In degrees. It is kept for scripts: an orthographic view has no use for it.
    float fieldOfView = 60;

    void OnEnabled() override;
};

/// With a null camera, as for a canvas without one, world units are screen pixels.
Matrix WorldToScreen(const Camera* camera);

/// The point of a rectangle's plane that lies under a pixel, in its local space; nothing when it is seen edge-on or
/// has a width or height scale of zero.
std::optional<Vector2> ScreenToLocalPoint(const Transform& transform, Vector2 screenPoint, const Camera* camera);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

/// The box around a rectangle in the local space of `space`.
Rect BoundsIn(const Transform& space, const RectTransform& rect);
/// The box around an area once it has been mapped.
Rect MappedBounds(const Matrix& map, const Rect& area);
/// What two areas share; its size is negative where they are apart.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace pyrrin::engine
