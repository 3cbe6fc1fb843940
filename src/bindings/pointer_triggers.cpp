/*
 * Registers the widgets that receive pointer and drag events with the script binder, so that
 * scripts can listen to those events and send them on. Event lists on the trigger classes go
 * through BindList, which makes a property of each list, while the UIEvent functions go through
 * Pass, which fixes the handler method at compile time. Base classes are registered before the
 * classes that name them as their base.
 */
#include "script/binder.h"
#include "ui/widgets/event_forward.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/hollow_out_mask.h"
#include "ui/widgets/ui_button.h"

namespace pyrrin {
namespace {

using namespace engine;

// METHOD is a template argument, so each handler method yields its own plain function that takes
// nothing but the event.
template <auto METHOD>
void Pass(const PointerEventDataPtr& event) {
    UIEvent::PassEvent(event, METHOD);
}

/// Unlike other events these can be assigned: a function becomes the only listener, and nil leaves none.
template <auto LIST, class Trigger>
void BindList(script::ClassBinder<Trigger>& trigger, std::string_view name) {
    using List = EventTriggerListener::PointerEvent;
    // The setter clears before it adds; the other way round the new listener would be lost too.
    // After assigning f and then g, only g is called.
    trigger.Property(
        name, [](Trigger& self) -> List& { return self.*LIST; },
        [](Trigger& self, List::Handler listener) {
            (self.*LIST).Clear();
            (self.*LIST).Add(std::move(listener));
        });
}

}  // namespace

void BindPointerTriggers(script::Binder& lua) {
    auto listener = lua.Class<EventTriggerListener, Component>("EventTriggerListener");
    listener.ReadOnly<&EventTriggerListener::isLongTimePress>("isLongTimePress");
    BindList<&EventTriggerListener::onBeginDrag>(listener, "onBeginDrag");
    BindList<&EventTriggerListener::onDrag>(listener, "onDrag");
    BindList<&EventTriggerListener::onEndDrag>(listener, "onEndDrag");
    BindList<&EventTriggerListener::onDrop>(listener, "onDrop");
    BindList<&EventTriggerListener::onPointerDown>(listener, "onPointerDown");
    BindList<&EventTriggerListener::onPointerClick>(listener, "onPointerClick");
    BindList<&EventTriggerListener::onPointerUp>(listener, "onPointerUp");
    BindList<&EventTriggerListener::onPointerEnter>(listener, "onPointerEnter");
    BindList<&EventTriggerListener::onPointerExit>(listener, "onPointerExit");
    auto longPress = lua.Class<LongPressEventTrigger, EventTriggerListener>("LongPressEventTrigger");
    BindList<&LongPressEventTrigger::onLongPress>(longPress, "onLongPress");
    BindList<&LongPressEventTrigger::onLongPressCancel>(longPress, "onLongPressCancel");
    lua.Class<DragEventForward, Component>("DragEventForward");
    lua.Class<PointerEventForward, Component>("PointerEventForward");

    lua.Class<UIPointerDown, Component>("UIPointerDown").Field<&UIPointerDown::onButtonPointer>("OnButtonPointer");
    // The click handler is a static property, so one value serves the whole class, while
    // OnButtonPointer is bound as a field of the instance.
    lua.Class<UIButton, UIPointerDown>("UIButton")
        .StaticProperty<&UIButton::OnButtonPointerClick, &UIButton::SetOnButtonPointerClick>("OnButtonPointerClick");

    // Drop, enter and exit have lists above but no function here for passing them on.
    lua.Static("UIEvent")
        .Function("PassPointerDown", &Pass<&PointerDownHandler::OnPointerDown>)
        .Function("PassPointerUp", &Pass<&PointerUpHandler::OnPointerUp>)
        .Function("PassPointerClick", &Pass<&PointerClickHandler::OnPointerClick>)
        .Function("PassBeginDrag", &Pass<&BeginDragHandler::OnBeginDrag>)
        .Function("PassDrag", &Pass<&DragHandler::OnDrag>)
        .Function("PassEndDrag", &Pass<&EndDragHandler::OnEndDrag>);

    lua.Class<HollowOutMask, Graphic>("HollowOutMask").Method<&HollowOutMask::SetTarget>("SetTarget").Args("target");
}

}  // namespace pyrrin
