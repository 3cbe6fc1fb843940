#pragma once

#include <vector>

#include "base/singleton.h"
#include "engine/ui/input/pointer_event.h"
#include "platform/console.h"

namespace pyrrin::engine {

/// Turns device input into calls of handlers, at the start of each frame. Main thread only.
///
/// A press goes to the nearest down handler from the topmost hit upwards, else to the nearest click handler; a drag to
/// the nearest drag handler, else to the nearest begin-drag handler. When a drag starts, a press target that is not the
/// drag target gets its up event and no click. A release gives up, click, drop and end drag, in that order.
class EventSystem : public Singleton<EventSystem> {
public:
    /// In pixels.
    static constexpr float DRAG_THRESHOLD = 10;

    template <class Handler>
    using Method = void (Handler::*)(const PointerEventDataPtr&);

    EventSystem();

    /// Queues input for the next frame.
    void Post(InputEvent input);

    /// Calls the handlers of that kind on this object alone; false when it has none. Exceptions are reported.
    template <class Handler>
    static bool Send(SceneObject* object, Method<Handler> method, const PointerEventDataPtr& event) {
        if (!object) return false;
        std::vector<Component*> receivers;
        for (const auto& component : object->Components()) {
            if (Takes<Handler>(*component)) receivers.push_back(component.get());
        }
        for (Component* receiver : receivers) {
            if (Handler* handler = Takes<Handler>(*receiver)) RunReportingErrors([&] { (handler->*method)(event); });
        }
        return !receivers.empty();
    }

    /// The object itself or its nearest ancestor with a handler of that kind.
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* object) {
        for (; object; object = object->Parent()) {
            for (const auto& component : object->Components()) {
                if (Takes<Handler>(*component)) return object;
            }
        }
        return nullptr;
    }

    /// Sends to what FindHandler finds, and returns that.
    template <class Handler>
    static SceneObject* SendUpwards(SceneObject* object, Method<Handler> method, const PointerEventDataPtr& event) {
        SceneObject* receiver = FindHandler<Handler>(object);
        Send(receiver, method, event);
        return receiver;
    }

    /// Keys and text go to this component, which must be a KeyboardHandler or null. A press outside its object takes
    /// the focus away.
    Component* KeyboardFocus() const { return focus_.Get(); }
    void SetKeyboardFocus(Component* component);

private:
    struct Pointer {
        PointerEventDataPtr event;
        std::vector<Handle<SceneObject>> hovered;  // Innermost first.
        bool pressed = false;
    };

    template <class Handler>
    static Handler* Takes(Component& component) {
        return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    }

    void Dispatch();
    void Process(const PointerInput& input);
    void Process(const WheelInput& input);
    void Process(const CancelInput& input);
    void Process(Key key);
    void Process(const TextInput& input);
    Pointer& PointerFor(int pointerId, PointerButton button, Vector2 position);
    KeyboardHandler* Keyboard() const;
    void Press(Pointer& pointer);
    static void Move(Pointer& pointer, Vector2 position, const RaycastHit& hit);
    static void Hover(Pointer& pointer, SceneObject* object);
    static void Release(Pointer& pointer, SceneObject* over);

    std::vector<InputEvent> queue_;
    std::vector<Pointer> pointers_;
    Vector2 mousePosition_;
    Handle<Component> focus_;
};

}  // namespace pyrrin::engine
