/*
 * Relays pointer events to listeners and judges long presses at two different moments.
 * EventTriggerListener measures a press when it is released and filters the click by the result,
 * so the release must arrive before the click. LongPressEventTrigger checks in OnUpdate while the
 * pointer is down; its flags last until the next press, which is how a click after the release
 * still knows that the press was long.
 */
#include "ui/widgets/event_trigger_listener.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace pyrrin {

using engine::PointerEventDataPtr;
using engine::Time;

void EventTriggerListener::Declare(engine::ComponentSchema& schema) {
    schema.Field("ignoreDragginClick", &EventTriggerListener::ignoreDragginClick)
        .Field("ignoreLongTimePress", &EventTriggerListener::ignoreLongTimePress)
        .Field("longTimePressTime", &EventTriggerListener::longTimePressTime);
}

void EventTriggerListener::OnPointerDown(const PointerEventDataPtr& event) {
    // Listeners run before the fields change, so they still see isLongTimePress from the previous
    // press.
    onPointerDown(event);
    isLongTimePress = false;
    longTimePressStartTime_ = Time::GameTime();
}

void EventTriggerListener::OnPointerUp(const PointerEventDataPtr& event) {
    onPointerUp(event);
    isLongTimePress = Time::GameTime() - longTimePressStartTime_ > longTimePressTime;
}

void EventTriggerListener::OnPointerClick(const PointerEventDataPtr& event) {
    if (ignoreDragginClick && event->dragging) return;
    if (ignoreLongTimePress && isLongTimePress) return;
    onPointerClick(event);
}

void LongPressEventTrigger::OnPointerDown(const PointerEventDataPtr& event) {
    // Kept because OnUpdate gets no event of its own to hand to onLongPress.
    data_ = event;
    timePressStarted_ = Time::GameTime();
    isPointerDown_ = true;
    longPressTriggered_ = longPressCancelled_ = false;
    onPointerDown(event);
}

void LongPressEventTrigger::OnUpdate() {
    const bool isLong = Time::GameTime() - timePressStarted_ > longTimePressTime;
    // Before the first press the start time is 0 and the time test may already pass;
    // isPointerDown_ holds it back.
    if (!isPointerDown_ || longPressTriggered_ || !isLong) return;
    longPressTriggered_ = true;
    onLongPress(data_);
}

void LongPressEventTrigger::OnPointerUp(const PointerEventDataPtr& event) {
    EndPress(event);
    onPointerUp(event);
}

void LongPressEventTrigger::OnPointerExit(const PointerEventDataPtr& event) {
    EndPress(event);
    onPointerExit(event);
}

void LongPressEventTrigger::OnPointerClick(const PointerEventDataPtr& event) {
    if (!longPressTriggered_) EventTriggerListener::OnPointerClick(event);
}

void LongPressEventTrigger::OnDisabled() {
    // It will not hear of the release, and must not take the press for a long one when it comes back.
    isPointerDown_ = false;
}

void LongPressEventTrigger::EndPress(const PointerEventDataPtr& event) {
    isPointerDown_ = false;
    // Leaving and releasing both come here: after a long press, leaving raises the cancel, and the
    // later release finds longPressCancelled_ set.
    if (!longPressTriggered_ || longPressCancelled_) return;
    longPressCancelled_ = true;
    onLongPressCancel(event);
}

}  // namespace pyrrin
