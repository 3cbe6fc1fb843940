#pragma once

#include <string>
#include <string_view>

#include "base/rect.h"
#include "engine/scene/scene_object.h"

namespace pyrrin {

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

class UIPage;

/// The short UI operations that scripts use on every screen. Main thread only.
struct RectTransformUtils {
    static void SetActive2(engine::SceneObject& object, bool isActive) { object.SetActive(isActive); }
    static void SetActive2(engine::Component& component, bool isActive) { SetActive2(component.Owner(), isActive); }

    /// Hides by a scale of zero and shows by a scale of one, so the object keeps running.
    static void SetActiveEx(engine::SceneObject& object, bool isActive);
    static void SetActiveEx(engine::Component& component, bool isActive) { SetActiveEx(component.Owner(), isActive); }

    /// The text setters do nothing where there is no Text to set.
    static void SetText(engine::Text* widget, const std::string& txt);

    /// These set the first Text on the widget's object or its active descendants.
    static void SetButtonText(engine::Button& button, const std::string& txt);
    static void SetPageText(UIPage& page, const std::string& txt);
    static void SetToggleText(engine::Toggle& toggle, const std::string& txt);
    static void SetImageText(engine::Image& image, const std::string& txt);
    static void SetObjectChildText(engine::Image& image, const std::string& txt) { SetImageText(image, txt); }
    static void SetTransformChildText(engine::Transform& transform, const std::string& txt);

    /// Sets every Text on and below the button, active or not.
    static void SetButtonChildsText(engine::Button& button, const std::string& txt);
    /// Sets that of the direct child named "Text".
    static void SetButtonText2(engine::Button& button, const std::string& txt);

    /// The image that the next three shade for a transform or a button. Raises NullValue when there is none.
    static engine::Image& ImageOf(engine::Transform& transform);
    static engine::Image& ImageOf(engine::Button& button);

    /// A missing shader leaves the image as it is.
    static void SetImageGray(engine::Image& image);
    static void SetImageBlack(engine::Image& image);
    static void SetImageRaw(engine::Image& image);

    static void SetImageSize(engine::Image& image, Vector2 size);

    /// Both add to the listeners that are there. An image without a button is passed over.
    static void BindImageButtonCallback(engine::Image& image, Action callback);
    static void BindButtonCallback(engine::Button& button, Action callback);

    /// `ps` keeps the world position rather than the local values. Null is the top of the scene.
    static void SetParent(engine::SceneObject& object, engine::Transform* parent, bool ps);
    static void SetParent(engine::SceneObject& object, engine::SceneObject& parent, bool ps);
    static void SetParent(engine::Transform& transform, engine::SceneObject& parent, bool ps);

    /// The children go at the end of the frame.
    static void RemoveAllChild(engine::Transform& parent);
    static void RemoveAllChild(engine::Transform& parent, std::string_view tag);

    /// The middle of the rectangle, in world space. Raises InvalidCast for a plain Transform.
    static Vector3 GetCenterPosition(engine::SceneObject& object);
    static Vector3 GetCenterPosition(engine::Transform& transform);

    /// In the parent's space, despite the name, and without rotation. A mirrored one has a negative extent.
    static Rect WorldRect(const engine::RectTransform& rect);

    /// Compares the WorldRects; a shared edge is no overlap. Only `allowInverse` makes sense of negative extents.
    static bool Overlaps(const engine::RectTransform& a, const engine::RectTransform& b, bool allowInverse = false);

    /// Lays out each child that is switched on, then the parent.
    static void ForceRebuildLayoutImmediateChilds(engine::RectTransform& parent);
};

}  // namespace pyrrin
