#include "script/binder.h"
#include "ui/widgets/event_forward.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/hollow_out_mask.h"
#include "ui/widgets/ui_button.h"

namespace pyrrin {
namespace {

using namespace engine;

template <auto METHOD>
void Pass(const PointerEventDataPtr& event) {
    UIEvent::PassEvent(event, METHOD);
}

}  // namespace

void BindPointerTriggers(script::Binder& lua) {
    lua.Class<EventTriggerListener, Component>("EventTriggerListener")
        .ReadOnly<&EventTriggerListener::isLongTimePress>("isLongTimePress")
        .Field<&EventTriggerListener::onBeginDrag>("onBeginDrag")
        .Field<&EventTriggerListener::onDrag>("onDrag")
        .Field<&EventTriggerListener::onEndDrag>("onEndDrag")
        .Field<&EventTriggerListener::onDrop>("onDrop")
        .Field<&EventTriggerListener::onPointerDown>("onPointerDown")
        .Field<&EventTriggerListener::onPointerClick>("onPointerClick")
        .Field<&EventTriggerListener::onPointerUp>("onPointerUp")
        .Field<&EventTriggerListener::onPointerEnter>("onPointerEnter")
        .Field<&EventTriggerListener::onPointerExit>("onPointerExit");
    lua.Class<LongPressEventTrigger, EventTriggerListener>("LongPressEventTrigger")
        .Field<&LongPressEventTrigger::onLongPress>("onLongPress")
        .Field<&LongPressEventTrigger::onLongPressCancel>("onLongPressCancel");
    lua.Class<DragEventForward, Component>("DragEventForward");
    lua.Class<PointerEventForward, Component>("PointerEventForward");

    lua.Class<UIPointerDown, Component>("UIPointerDown").Field<&UIPointerDown::onButtonPointer>("OnButtonPointer");
    lua.Class<UIButton, UIPointerDown>("UIButton")
        .StaticProperty<&UIButton::OnButtonPointerClick, &UIButton::SetOnButtonPointerClick>("OnButtonPointerClick");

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
