#pragma once

#include "base/event.h"
#include "engine/ui/input/pointer_event.h"

namespace pyrrin {

/// Turns the pointer events of its object into lists that can be listened to. It takes every kind of event, listened
/// to or not, so a drag that starts on it does not reach a list around it.
class EventTriggerListener : public engine::Component,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler,
                             public engine::DropHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerClickHandler,
                             public engine::PointerUpHandler,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler {
public:
    using PointerEvent = Event<engine::PointerEventDataPtr>;

    static void Declare(engine::ComponentSchema& schema);

    void OnBeginDrag(const engine::PointerEventDataPtr& event) override { onBeginDrag(event); }
    void OnDrag(const engine::PointerEventDataPtr& event) override { onDrag(event); }
    void OnEndDrag(const engine::PointerEventDataPtr& event) override { onEndDrag(event); }
    void OnDrop(const engine::PointerEventDataPtr& event) override { onDrop(event); }
    void OnPointerDown(const engine::PointerEventDataPtr& event) override;
    void OnPointerClick(const engine::PointerEventDataPtr& event) override;
    void OnPointerUp(const engine::PointerEventDataPtr& event) override;
    void OnPointerEnter(const engine::PointerEventDataPtr& event) override { onPointerEnter(event); }
    void OnPointerExit(const engine::PointerEventDataPtr& event) override { onPointerExit(event); }

    /// Drops the click that ends a drag.
    bool ignoreDragginClick = false;
    /// Drops the click that ends a long press.
    bool ignoreLongTimePress = false;
    /// Of the last press that ended.
    bool isLongTimePress = false;
    /// A press of more game seconds than this is long.
    float longTimePressTime = 0.25f;

    PointerEvent onBeginDrag;
    PointerEvent onDrag;
    PointerEvent onEndDrag;
    PointerEvent onPointerDown;
    PointerEvent onPointerClick;
    PointerEvent onPointerUp;
    PointerEvent onPointerEnter;
    PointerEvent onPointerExit;
    PointerEvent onDrop;

private:
    float longTimePressStartTime_ = 0;
};

/// Reports a long press while it is still held. Such a press gives no click, whatever `ignoreLongTimePress` says.
class LongPressEventTrigger : public EventTriggerListener {
public:
    void OnPointerDown(const engine::PointerEventDataPtr& event) override;
    void OnPointerClick(const engine::PointerEventDataPtr& event) override;
    void OnPointerUp(const engine::PointerEventDataPtr& event) override;
    void OnPointerExit(const engine::PointerEventDataPtr& event) override;
    void OnUpdate() override;
    void OnDisabled() override;

    /// Once for a press.
    PointerEvent onLongPress;
    /// Once, when the pointer of a press that raised `onLongPress` is released or leaves.
    PointerEvent onLongPressCancel;

private:
    void EndPress(const engine::PointerEventDataPtr& event);

    bool isPointerDown_ = false;
    bool longPressTriggered_ = false;
    bool longPressCancelled_ = false;
    float timePressStarted_ = 0;
    engine::PointerEventDataPtr data_;
};

}  // namespace pyrrin
