#pragma once

#include <memory>
#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/input/input_event.h"

namespace pyrrin::engine {

class Camera;

struct RaycastHit {
    Handle<SceneObject> object;

    /// The one through which the object is seen; none for a canvas without a camera.
    Handle<Camera> camera;
    Vector2 worldPosition;
};

/// The state of one pointer. Every press gets a new one, which is kept up to date until the release.
struct PointerEventData {
    /// Where the pointer is in that object's own space, seen through the camera of the press.
    /// Nothing when the object is flattened.
    std::optional<Vector2> LocalPosition(const Transform& space) const;

    bool IsPrimary() const { return button == PointerButton::Primary; }

    int pointerId = MOUSE_ID;
    PointerButton button = PointerButton::Primary;
    Vector2 position;
    Vector2 delta;  ///< The latest move.
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastHit currentRaycast;
    RaycastHit pressRaycast;
    Handle<SceneObject> pressTarget;
    Handle<SceneObject> dragTarget;

    /// From just before the begin-drag event until after the end-drag event, so also during a click that ends a drag.
    bool dragging = false;
};

using PointerEventDataPtr = std::shared_ptr<PointerEventData>;

// A component takes an event by deriving from its handler. It is called while it is active and enabled, and may
// destroy or hide anything, itself included. The event is never null.

/// Enter and exit reach the object under the pointer and each of its ancestors.
struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEventDataPtr& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEventDataPtr& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEventDataPtr& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEventDataPtr& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEventDataPtr& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// At the press, on the object that a drag from there would go to.
struct PotentialDragHandler {
    virtual void OnPotentialDrag(const PointerEventDataPtr& event) = 0;

protected:
    ~PotentialDragHandler() = default;
};

struct BeginDragHandler {
    virtual void OnBeginDrag(const PointerEventDataPtr& event) = 0;

protected:
    ~BeginDragHandler() = default;
};

struct DragHandler {
    virtual void OnDrag(const PointerEventDataPtr& event) = 0;

protected:
    ~DragHandler() = default;
};

struct EndDragHandler {
    virtual void OnEndDrag(const PointerEventDataPtr& event) = 0;

protected:
    ~EndDragHandler() = default;
};

/// On the object under the pointer when a drag ends.
struct DropHandler {
    virtual void OnDrop(const PointerEventDataPtr& event) = 0;

protected:
    ~DropHandler() = default;
};

struct ScrollHandler {
    virtual void OnScroll(const PointerEventDataPtr& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// For the component that has the keyboard focus.
struct KeyboardHandler {
    virtual void OnKey(Key key) = 0;
    virtual void OnKeyboardLost() = 0;

    /// True brings up the input method and the on-screen keyboard.
    virtual bool TakesText() const { return false; }
    virtual void OnText(const TextInput& /*input*/) {}

protected:
    ~KeyboardHandler() = default;
};

}  // namespace pyrrin::engine
