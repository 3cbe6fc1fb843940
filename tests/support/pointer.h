#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/input/event_system.h"
#include "support/scene.h"

// Input as a player gives it, without a window. Points are screen pixels from the bottom left; each event is followed
// by one frame. Only what has a graphic below a canvas, or a collider, can be hit.

namespace pyrrin::test {

inline void Post(engine::InputEvent input) {
    engine::EventSystem::I().Post(std::move(input));
    Step();
}

/// Where the middle of an object's rectangle, or its position, is on the screen of its canvas.
inline Vector2 ScreenCenter(const engine::SceneObject& object) {
    engine::Canvas::ForceUpdate();
    const engine::RectTransform* rect = object.FindRectTransform();
    const Vector3 world =
        object.GetTransform().TransformPoint(ToVector3(rect ? rect->LocalRect().Center() : Vector2{}));
    const auto* canvas = object.GetComponentInParents<engine::Canvas>(true);
    return ToVector2(engine::WorldToScreen(canvas ? canvas->WorldCamera() : nullptr).MultiplyPoint(world));
}

inline void MoveTo(Vector2 point, int pointerId = engine::MOUSE_ID) {
    Post(engine::PointerInput{engine::PointerInput::Kind::Move, point, pointerId});
}

inline void Press(Vector2 point, int pointerId = engine::MOUSE_ID) {
    Post(engine::PointerInput{engine::PointerInput::Kind::Press, point, pointerId});
}

inline void Release(Vector2 point, int pointerId = engine::MOUSE_ID) {
    Post(engine::PointerInput{engine::PointerInput::Kind::Release, point, pointerId});
}

inline void Click(Vector2 point) {
    Press(point);
    Release(point);
}

inline void Click(const engine::SceneObject& object) {
    Click(ScreenCenter(object));
}

/// Presses, moves by `offset` in that many frames and keeps holding; gives the point reached. The drag begins where the
/// threshold is passed, and this passes it in one move before `offset` starts to count: content follows by `offset`.
inline Vector2 DragAndHold(Vector2 from, Vector2 offset, int frames = 10) {
    Press(from);
    from += Normalized(offset) * (engine::EventSystem::DRAG_THRESHOLD + 1);
    MoveTo(from);
    for (int i = 1; i <= frames; ++i) MoveTo(from + offset * (static_cast<float>(i) / static_cast<float>(frames)));
    return from + offset;
}

/// Lets go while still moving, so there is inertia.
inline void Drag(Vector2 from, Vector2 offset, int frames = 10) {
    Release(DragAndHold(from, offset, frames));
}

inline void Wheel(Vector2 point, Vector2 notches) {
    MoveTo(point);
    Post(engine::WheelInput{notches});
}

inline void Type(std::string text) {
    Post(engine::TextInput{std::move(text)});
}

}  // namespace pyrrin::test
