#include "ui/components.h"

#include "engine/scene/fields.h"
#include "ui/anim/anim_control.h"
#include "ui/widgets/event_forward.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/hollow_out_mask.h"
#include "ui/widgets/layout_elements.h"
#include "ui/widgets/ui_button.h"

namespace pyrrin {

void RegisterUiComponents() {
    using engine::RegisterComponents;

    RegisterComponents<AnimControl>();
    RegisterComponents<BoundLayoutElement>();
    RegisterComponents<DragEventForward>();
    RegisterComponents<EventTriggerListener>();
    RegisterComponents<HollowOutMask>();
    RegisterComponents<LongPressEventTrigger>();
    RegisterComponents<PointerEventForward>();
    RegisterComponents<RectLayoutElement>();
    RegisterComponents<TraceLayoutGroup>();
    RegisterComponents<UIButton>();
    RegisterComponents<UIPointerDown>();
}

}  // namespace pyrrin
