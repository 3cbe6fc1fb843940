/*
 * Queues device input and, in the world's input phase, turns it into handler calls on scene
 * objects. Dispatch empties the queue and passes each event to the Process overload for its type.
 * Pointer input is raycast once, moves the tracked pointers with its id, and then presses or
 * releases the one for its button. Keys and text skip the raycast and go to the focused component.
 * Since handlers may destroy objects, targets are held as handles and resolved again for each
 * call.
 */
#include "engine/ui/input/event_system.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/input/raycast.h"

namespace pyrrin::engine {
namespace {

const PointerInput* AsMove(const InputEvent& input) {
    const auto* pointer = std::get_if<PointerInput>(&input);
    return pointer && pointer->kind == PointerInput::Kind::Move ? pointer : nullptr;
}

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

EventSystem::EventSystem() {
    World::I().AddSystem(Phase::Input, [] { I().Dispatch(); });
}

void EventSystem::Post(InputEvent input) {
    // A mouse can report many moves in a frame, and each would cost a raycast.
    const PointerInput* move = AsMove(input);
    // Only the newest entry is compared, so a press between two moves keeps both, and the press
    // still happens where it was made.
    const PointerInput* last = queue_.empty() ? nullptr : AsMove(queue_.back());
    if (move && last && move->pointerId == last->pointerId) queue_.pop_back();
    queue_.push_back(std::move(input));
}

void EventSystem::SetKeyboardFocus(Component* component) {
    if (component && !dynamic_cast<KeyboardHandler*>(component)) {
        Raise(ErrorKind::InvalidArgument, "a {} takes no keys", component->Type().name);
    }
    Component* previous = focus_.Get();
    if (previous == component) return;
    // The focus changes before the old holder is told, so a focus change made inside
    // OnKeyboardLost is not overwritten here.
    focus_ = component;
    if (previous) RunReportingErrors([&] { dynamic_cast<KeyboardHandler&>(*previous).OnKeyboardLost(); });
}

void EventSystem::Dispatch() {
    // The queue is swapped out first: input posted by a handler waits for the next dispatch and
    // cannot disturb this loop.
    for (const InputEvent& input : std::exchange(queue_, {})) {
        RunReportingErrors([&] { std::visit([this](const auto& event) { Process(event); }, input); });
    }
}

void EventSystem::Process(const PointerInput& input) {
    const bool isMouse = input.pointerId == MOUSE_ID;
    if (isMouse) mousePosition_ = input.position;
    // This comes before the loop so that a new pointer is moved too and has the current raycast,
    // which Press copies. Adding one can also relocate the others, so no reference from before may
    // be kept.
    Pointer& pointer = PointerFor(input.pointerId, input.button, input.position);
    const RaycastHit hit = RaycastTopmost(input.position);
    // The mouse has one entry for each button it has used, and they all follow its position.
    for (Pointer& each : pointers_) {
        if (each.event->pointerId == input.pointerId) Move(each, input.position, hit);
    }

    if (input.kind == PointerInput::Kind::Press) {
        Release(pointer, nullptr);  // In case the last release never arrived.
        Press(pointer);
    } else if (input.kind == PointerInput::Kind::Release) {
        Release(pointer, hit.object.Get());
    }
    // A finger that is not down is forgotten once its exit events are sent. The mouse keeps its
    // entries, since it goes on hovering between presses.
    if (!isMouse && !pointer.pressed) {
        Hover(pointer, nullptr);
        pointers_.erase(pointers_.begin() + (&pointer - pointers_.data()));
    }
}

void EventSystem::Process(const WheelInput& input) {
    const auto event = std::make_shared<PointerEventData>();
    event->position = mousePosition_;
    event->scrollDelta = input.delta;
    event->currentRaycast = RaycastTopmost(mousePosition_);
    SendUpwards(event->currentRaycast.object.Get(), &ScrollHandler::OnScroll, event);
}

void EventSystem::Process(const CancelInput&) {
    for (Pointer& pointer : std::exchange(pointers_, {})) {
        // With nothing below, Release sends up and end drag but finds no object to click or drop
        // on.
        Release(pointer, nullptr);
        Hover(pointer, nullptr);
    }
}

void EventSystem::Process(Key key) {
    if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnKey(key);
}

void EventSystem::Process(const TextInput& input) {
    if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnText(input);
}

KeyboardHandler* EventSystem::Keyboard() const {
    // A disabled component keeps the focus, but gets no keys until it is active and enabled again.
    return focus_ ? Takes<KeyboardHandler>(*focus_) : nullptr;
}

EventSystem::Pointer& EventSystem::PointerFor(int pointerId, PointerButton button, Vector2 position) {
    for (Pointer& pointer : pointers_) {
        if (pointer.event->pointerId == pointerId && pointer.event->button == button) return pointer;
    }
    pointers_.push_back({std::make_shared<PointerEventData>(PointerEventData{pointerId, button, position})});
    return pointers_.back();
}

void EventSystem::Move(Pointer& pointer, Vector2 position, const RaycastHit& hit) {
    const PointerEventDataPtr& event = pointer.event;
    const bool moved = position != event->position;
    if (moved) event->delta = position - event->position;
    event->position = position;
    event->currentRaycast = hit;
    if (event->IsPrimary()) Hover(pointer, hit.object.Get());
    if (!moved || !pointer.pressed || !event->dragTarget) return;

    if (!event->dragging) {
        // Measured from the press, not from the last move. After a press at (100, 100), (106, 107)
        // is about 9.2 away and still waits, while (106, 108) is 10 away and starts the drag.
        if (Distance(position, event->pressPosition) < DRAG_THRESHOLD) return;
        event->dragging = true;
        Send(event->dragTarget.Get(), &BeginDragHandler::OnBeginDrag, event);
        if (event->pressTarget != event->dragTarget) {
            Send(event->pressTarget.Get(), &PointerUpHandler::OnPointerUp, event);
            // Cleared so that Release sends this object neither a second up event nor a click.
            event->pressTarget = nullptr;
        }
    }
    Send(event->dragTarget.Get(), &DragHandler::OnDrag, event);
}

void EventSystem::Hover(Pointer& pointer, SceneObject* object) {
    std::vector<Handle<SceneObject>> chain;
    for (; object; object = object->Parent()) chain.emplace_back(object);
    // The new chain is stored before any event goes out. When the pointer goes from one child of a
    // panel to another, the panel is in both chains and gets neither exit nor enter.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, chain);
    for (const Handle<SceneObject>& left : before) {
        if (!Contains(chain, left)) Send(left.Get(), &PointerExitHandler::OnPointerExit, pointer.event);
    }
    for (const Handle<SceneObject>& entered : chain) {
        if (!Contains(before, entered)) Send(entered.Get(), &PointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    // The copy keeps the position and raycast that Move has just written. Process calls Release
    // first, so it starts without targets or a running drag.
    const PointerEventDataPtr event = pointer.event = std::make_shared<PointerEventData>(*pointer.event);
    pointer.pressed = true;
    event->delta = {};
    event->pressPosition = event->position;
    event->pressRaycast = event->currentRaycast;

    const Handle<SceneObject> hit = event->pressRaycast.object;
    // The focus is dropped before the down event, so a handler that takes it in OnPointerDown
    // keeps it.
    if (focus_ && !(hit && hit->IsWithin(focus_->Owner()))) SetKeyboardFocus(nullptr);

    event->pressTarget = FindHandler<PointerDownHandler>(hit.Get());
    // A click handler found this way need not take down events; it is remembered for the up event
    // and the click.
    if (!event->pressTarget) event->pressTarget = FindHandler<PointerClickHandler>(hit.Get());
    Send(event->pressTarget.Get(), &PointerDownHandler::OnPointerDown, event);

    event->dragTarget = FindHandler<DragHandler>(hit.Get());
    if (!event->dragTarget) event->dragTarget = FindHandler<BeginDragHandler>(hit.Get());
    Send(event->dragTarget.Get(), &PotentialDragHandler::OnPotentialDrag, event);
}

void EventSystem::Release(Pointer& pointer, SceneObject* over) {
    // Makes a release without a press do nothing, which Process relies on when it releases before
    // each press.
    if (!std::exchange(pointer.pressed, false)) return;
    const PointerEventDataPtr& event = pointer.event;
    // Held as a handle because the up and click handlers may destroy the object before the drop.
    const Handle<SceneObject> below = over;
    Send(event->pressTarget.Get(), &PointerUpHandler::OnPointerUp, event);
    // Both ends must lead to the same object: a press on a button's label and a release on its
    // icon still click the button.
    if (event->pressTarget.Get() == FindHandler<PointerClickHandler>(below.Get())) {
        Send(event->pressTarget.Get(), &PointerClickHandler::OnPointerClick, event);
    }
    if (event->dragging) {
        SendUpwards(below.Get(), &DropHandler::OnDrop, event);
        Send(event->dragTarget.Get(), &EndDragHandler::OnEndDrag, event);
    }
    event->dragging = false;
    event->pressTarget = event->dragTarget = nullptr;
}

}  // namespace pyrrin::engine
