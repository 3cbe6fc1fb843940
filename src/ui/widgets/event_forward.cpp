/*
 * Passes pointer events on in two ways. EventForward components send upwards, to a handler found
 * from m_Parent; UIEvent::Deliver sends to another object hit by a raycast at the pointer. Either
 * can lead back to where it began, so each keeps a guard for the length of the send: the
 * component's forwarding_ flag, or the shared stack in Passing. ScopeExit undoes both, on an early
 * return too.
 */
#include "ui/widgets/event_forward.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "engine/scene/fields.h"
#include "engine/ui/input/raycast.h"

namespace pyrrin {

using namespace engine;

namespace {

/// The objects that a passed event is being delivered to, innermost last.
struct Passing : Singleton<Passing> {
    std::vector<SceneObject*> receivers;
};

}  // namespace

void EventForward::Declare(ComponentSchema& schema) {
    schema.Field("m_Parent", &EventForward::m_Parent);
}

// Defined here and not in the header, so a forwarder in another file could not instantiate it.
template <class Handler>
void EventForward::Forward(EventSystem::Method<Handler> method, const PointerEventDataPtr& event) {
    // Once filled, the parent is kept, so moving the object elsewhere does not redirect its
    // events.
    if (!m_Parent) m_Parent = Owner().Parent();
    SceneObject* receiver = EventSystem::FindHandler<Handler>(m_Parent.Get());
    if (!receiver) return;

    // Set before the check, so that a receiver on this same object counts as a loop. When two
    // forwarders name each other's objects as parent, the first sends to the second, whose own
    // Forward finds the first still marked and stops.
    forwarding_ = true;
    const ScopeExit done([this] { forwarding_ = false; });
    for (const EventForward* other : receiver->GetComponents<EventForward>()) {
        if (other->forwarding_) return;
    }
    EventSystem::Send(receiver, method, event);
}

void DragEventForward::OnPotentialDrag(const PointerEventDataPtr& event) {
    Forward(&PotentialDragHandler::OnPotentialDrag, event);
}

void DragEventForward::OnBeginDrag(const PointerEventDataPtr& event) {
    Forward(&BeginDragHandler::OnBeginDrag, event);
}

void DragEventForward::OnDrag(const PointerEventDataPtr& event) {
    Forward(&DragHandler::OnDrag, event);
}

void DragEventForward::OnEndDrag(const PointerEventDataPtr& event) {
    Forward(&EndDragHandler::OnEndDrag, event);
}

void PointerEventForward::OnPointerDown(const PointerEventDataPtr& event) {
    Forward(&PointerDownHandler::OnPointerDown, event);
}

void PointerEventForward::OnPointerUp(const PointerEventDataPtr& event) {
    Forward(&PointerUpHandler::OnPointerUp, event);
}

void PointerEventForward::OnPointerEnter(const PointerEventDataPtr& event) {
    Forward(&PointerEnterHandler::OnPointerEnter, event);
}

void PointerEventForward::OnPointerExit(const PointerEventDataPtr& event) {
    Forward(&PointerExitHandler::OnPointerExit, event);
}

void PointerEventForward::OnPointerClick(const PointerEventDataPtr& event) {
    Forward(&PointerClickHandler::OnPointerClick, event);
}

void UIEvent::Deliver(const PointerEventDataPtr& event, const Callback<void(SceneObject&)>& send) {
    for (const RaycastHit& hit : RaycastAll(Require(event, "event").position)) {
        if (hit.object == event->currentRaycast.object) continue;

        // A receiver that passes the event on in turn would be handed it again, without end.
        std::vector<SceneObject*>& receivers = Passing::I().receivers;
        // Ends the search rather than trying the next hit, so the event goes to nobody further
        // down.
        if (std::find(receivers.begin(), receivers.end(), hit.object.Get()) != receivers.end()) return;
        receivers.push_back(hit.object.Get());
        const ScopeExit done([&] { receivers.pop_back(); });
        send(*hit.object);
        return;
    }
}

}  // namespace pyrrin
