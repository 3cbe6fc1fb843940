#pragma once

#include "engine/ui/input/event_system.h"

namespace pyrrin {

/// Hands events on to the nearest handler from `m_Parent` upwards. Without a parent nothing happens, and an event that
/// would come back to an object it has already left is dropped.
class EventForward : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// When empty, the first event fills it with the object's parent.
    engine::Handle<engine::SceneObject> m_Parent;

protected:
    EventForward() = default;

    template <class Handler>
    void Forward(engine::EventSystem::Method<Handler> method, const engine::PointerEventDataPtr& event);

private:
    bool forwarding_ = false;
};

class DragEventForward : public EventForward,
                         public engine::PotentialDragHandler,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
public:
    void OnPotentialDrag(const engine::PointerEventDataPtr& event) override;
    void OnBeginDrag(const engine::PointerEventDataPtr& event) override;
    void OnDrag(const engine::PointerEventDataPtr& event) override;
    void OnEndDrag(const engine::PointerEventDataPtr& event) override;
};

class PointerEventForward : public EventForward,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler,
                            public engine::PointerClickHandler {
public:
    void OnPointerDown(const engine::PointerEventDataPtr& event) override;
    void OnPointerUp(const engine::PointerEventDataPtr& event) override;
    void OnPointerEnter(const engine::PointerEventDataPtr& event) override;
    void OnPointerExit(const engine::PointerEventDataPtr& event) override;
    void OnPointerClick(const engine::PointerEventDataPtr& event) override;
};

struct UIEvent {
    /// Gives the event to the topmost other object under the pointer, and to none of that object's ancestors.
    template <class Handler>
    static void PassEvent(const engine::PointerEventDataPtr& event, engine::EventSystem::Method<Handler> method) {
        Deliver(event, [&](engine::SceneObject& next) { engine::EventSystem::Send(&next, method, event); });
    }

private:
    static void Deliver(const engine::PointerEventDataPtr& event, const Callback<void(engine::SceneObject&)>& send);
};

}  // namespace pyrrin
