#include "ui/components.h"

#include "engine/scene/fields.h"
#include "ui/anim/anim_control.h"
#include "ui/anim/sprite_animation.h"
#include "ui/lists/carrowel.h"
#include "ui/lists/instance_pool.h"
#include "ui/lists/list_view_ex.h"
#include "ui/lists/ravelist.h"
#include "ui/lists/scroll_move_behaviour.h"
#include "ui/effects/entrance_effects.h"
#include "ui/effects/frame_effects.h"
#include "ui/effects/outline_eight.h"
#include "ui/effects/ui_custom_button.h"
#include "ui/map/camera_movable.h"
#include "ui/map/map_behaviours.h"
#include "ui/screen/screen_fitting.h"
#include "ui/screen/virtual_screen.h"
#include "ui/text/multi_text.h"
#include "ui/text/ubo_rich_text.h"
#include "ui/text/ubo_rich_text_asset.h"
#include "ui/text/ui_text.h"
#include "ui/text/vertical_text.h"
#include "ui/widgets/event_forward.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/hollow_out_mask.h"
#include "ui/widgets/layout_elements.h"
#include "ui/widgets/ui_button.h"

namespace pyrrin {

void RegisterUiComponents() {
    using engine::RegisterComponents;

    RegisterComponents<AnimControl>();
    RegisterComponents<BirdMove>();
    RegisterComponents<BoundLayoutElement>();
    RegisterComponents<BreathingEffect>();
    RegisterComponents<CameraOfMap>();
    RegisterComponents<Carrowel>();
    RegisterComponents<CarrowelItem>();
    RegisterComponents<CombatAnimEvent>();
    RegisterComponents<CutoutMatching>();
    RegisterComponents<DestoryOnPlayEnd>();
    RegisterComponents<DragEventForward>();
    RegisterComponents<EventTriggerListener>();
    RegisterComponents<HollowOutMask>();
    RegisterComponents<ImageAnimation>();
    RegisterComponents<InstancePool>();
    RegisterComponents<ListViewEx>();
    RegisterComponents<LocalizeText>();
    RegisterComponents<LongPressEventTrigger>();
    RegisterComponents<MapBehaviour>();
    RegisterComponents<MapObjectBehaviour>();
    RegisterComponents<MultiText>();
    RegisterComponents<OutlineEight>();
    RegisterComponents<PointerEventForward>();
    RegisterComponents<PoolObject>();
    RegisterComponents<Ravelist>();
    RegisterComponents<RavelistHorizontal>();
    RegisterComponents<RavelistVertical>();
    RegisterComponents<RectLayoutElement>();
    RegisterComponents<RoomBehaviour>();
    RegisterComponents<RoomSpriteBehaviour>();
    RegisterComponents<ScaleScript>();
    RegisterComponents<SceenMatchExtendMode>();
    RegisterComponents<SceneMatchImage>();
    RegisterComponents<ScrollMoveBehaviour>();
    RegisterComponents<SelfRotateBehaviour>();
    RegisterComponents<Shaking>();
    RegisterComponents<SpriteAnimation>();
    RegisterComponents<SpriteRenderAnimation>();
    RegisterComponents<SubCanvas>();
    RegisterComponents<TraceLayoutGroup>();
    RegisterComponents<UIButton>();
    RegisterComponents<UICustomButton>();
    RegisterComponents<UIDropDown>();
    RegisterComponents<UIFadeAlpha>();
    RegisterComponents<UIFadeScale>();
    RegisterComponents<UIGrowthEffect>();
    RegisterComponents<UIPointerDown>();
    RegisterComponents<UIShinyOnAwake>();
    RegisterComponents<UIText>();
    RegisterComponents<UboAssetIdentify>();
    RegisterComponents<UboRichText>();
    RegisterComponents<VerticalText>();
    RegisterComponents<VirtualScreen>();
    RegisterComponents<WidgetMatchScreenWidth>();
}

}  // namespace pyrrin
