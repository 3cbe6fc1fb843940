#include "ui/components.h"

#include "engine/scene/fields.h"
#include "ui/anim/anim_control.h"
#include "ui/anim/sprite_animation.h"
#include "ui/lists/carrowel.h"
#include "ui/lists/instance_pool.h"
#include "ui/lists/list_view_ex.h"
#include "ui/lists/ravelist.h"
#include "ui/lists/scroll_move_behaviour.h"
#include "ui/map/camera_movable.h"
#include "ui/map/map_behaviours.h"
#include "ui/screen/screen_fitting.h"
#include "ui/screen/virtual_screen.h"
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
    RegisterComponents<CameraOfMap>();
    RegisterComponents<Carrowel>();
    RegisterComponents<CarrowelItem>();
    RegisterComponents<CombatAnimEvent>();
    RegisterComponents<CutoutMatching>();
    RegisterComponents<DragEventForward>();
    RegisterComponents<EventTriggerListener>();
    RegisterComponents<HollowOutMask>();
    RegisterComponents<ImageAnimation>();
    RegisterComponents<InstancePool>();
    RegisterComponents<ListViewEx>();
    RegisterComponents<LongPressEventTrigger>();
    RegisterComponents<MapBehaviour>();
    RegisterComponents<MapObjectBehaviour>();
    RegisterComponents<PointerEventForward>();
    RegisterComponents<PoolObject>();
    RegisterComponents<Ravelist>();
    RegisterComponents<RavelistHorizontal>();
    RegisterComponents<RavelistVertical>();
    RegisterComponents<RectLayoutElement>();
    RegisterComponents<RoomBehaviour>();
    RegisterComponents<RoomSpriteBehaviour>();
    RegisterComponents<SceenMatchExtendMode>();
    RegisterComponents<SceneMatchImage>();
    RegisterComponents<ScrollMoveBehaviour>();
    RegisterComponents<SpriteAnimation>();
    RegisterComponents<SpriteRenderAnimation>();
    RegisterComponents<SubCanvas>();
    RegisterComponents<TraceLayoutGroup>();
    RegisterComponents<UIButton>();
    RegisterComponents<UIPointerDown>();
    RegisterComponents<VirtualScreen>();
    RegisterComponents<WidgetMatchScreenWidth>();
}

}  // namespace pyrrin
