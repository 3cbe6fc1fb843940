/*
 * Registers the toolkit's component types with the engine from a single function, so that files
 * and scripts can name them. Each call passes one type as a template argument and yields nothing
 * that a later call uses. The headers are included for those types, so a new component needs both
 * its header and a line in the list.
 */
#include "ui/components.h"

#include "engine/scene/fields.h"
#include "ui/anim/anim_control.h"
#include "ui/anim/flip_tween.h"
#include "ui/anim/frame_player.h"
#include "ui/anim/number_jump_behaviour.h"
#include "ui/anim/scroll_manager.h"
#include "ui/anim/sprite_animation.h"
#include "ui/anim/turntable_draw_behaviour.h"
#include "ui/effects/entrance_effects.h"
#include "ui/effects/fosted_glass.h"
#include "ui/effects/frame_effects.h"
#include "ui/effects/outline_eight.h"
#include "ui/effects/ui_custom_button.h"
#include "ui/lists/carrowel.h"
#include "ui/lists/instance_pool.h"
#include "ui/lists/list_view_ex.h"
#include "ui/lists/ravelist.h"
#include "ui/lists/scroll_move_behaviour.h"
#include "ui/map/camera_movable.h"
#include "ui/map/map_behaviours.h"
#include "ui/screen/screen_fitting.h"
#include "ui/screen/virtual_screen.h"
#include "ui/sound/volume_fade.h"
#include "ui/text/multi_text.h"
#include "ui/text/ubo_rich_text.h"
#include "ui/text/ubo_rich_text_asset.h"
#include "ui/text/ui_text.h"
#include "ui/text/vertical_text.h"
#include "ui/widgets/amount_regulator.h"
#include "ui/widgets/event_forward.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/graphic_helpers.h"
#include "ui/widgets/hollow_out_mask.h"
#include "ui/widgets/layout_elements.h"
#include "ui/widgets/mask_panel.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/time_button.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_page.h"

namespace pyrrin {

// The list is in ASCII order, which makes a missing or doubled entry easy to spot. DropText is
// absent because it is a plain class that drives an object, not a component.
void RegisterUiComponents() {
    using engine::RegisterComponents;

    RegisterComponents<AmountRegulator>();
    RegisterComponents<AnimControl>();
    RegisterComponents<BirdMove>();
    RegisterComponents<BoundLayoutElement>();
    RegisterComponents<BreathingEffect>();
    RegisterComponents<ButtonGroup>();
    RegisterComponents<CameraOfMap>();
    RegisterComponents<Carrowel>();
    RegisterComponents<CarrowelItem>();
    // Declares a message and no fields: an animation event reaches it by name.
    RegisterComponents<CombatAnimEvent>();
    RegisterComponents<CutoutMatching>();
    RegisterComponents<DestoryOnPlayEnd>();
    RegisterComponents<DragEventForward>();
    RegisterComponents<EventTriggerListener>();
    RegisterComponents<FlipTweenBehaviour>();
    RegisterComponents<FlipTweenGroup>();
    RegisterComponents<FostedGlass>();
    RegisterComponents<FramePlayer>();
    RegisterComponents<GraphicImmediateLayoutRebuilder>();
    RegisterComponents<GraphicRaycastTarget>();
    RegisterComponents<HollowOutMask>();
    // Does not rely on SpriteAnimation being registered, which happens further down: its Declare
    // calls the base's Declare directly and then adds the target field.
    RegisterComponents<ImageAnimation>();
    RegisterComponents<InstancePool>();
    RegisterComponents<ListViewEx>();
    RegisterComponents<LocalizeText>();
    RegisterComponents<LongPressEventTrigger>();
    RegisterComponents<MapBehaviour>();
    RegisterComponents<MapObjectBehaviour>();
    RegisterComponents<MaskPanel>();
    // Works together with ScrollManager below: that one builds the strip of tiles, this one moves
    // a tile and lifts it back to the top.
    RegisterComponents<MoveCtrl>();
    RegisterComponents<MultiText>();
    RegisterComponents<NumberJumpBehaviour>();
    RegisterComponents<OutlineEight>();
    RegisterComponents<PointerEventForward>();
    RegisterComponents<PoolObject>();
    RegisterComponents<ProgressBar>();
    RegisterComponents<Ravelist>();
    RegisterComponents<RavelistHorizontal>();
    RegisterComponents<RavelistVertical>();
    RegisterComponents<RectLayoutElement>();
    RegisterComponents<RoomBehaviour>();
    RegisterComponents<RoomSpriteBehaviour>();
    RegisterComponents<ScaleScript>();
    RegisterComponents<SceenMatchExtendMode>();
    RegisterComponents<SceneMatchImage>();
    RegisterComponents<ScrollManager>();
    RegisterComponents<ScrollMoveBehaviour>();
    RegisterComponents<SelfRotateBehaviour>();
    RegisterComponents<SetOrder>();
    RegisterComponents<Shaking>();
    // The base is registered as well as its two subclasses. Used alone it shows nothing, as its
    // SetSprite is empty, but it still keeps time and gives the finish notification.
    RegisterComponents<SpriteAnimation>();
    RegisterComponents<SpriteRenderAnimation>();
    RegisterComponents<SubButton>();
    RegisterComponents<SubCanvas>();
    RegisterComponents<TimeButton>();
    RegisterComponents<TraceLayoutGroup>();
    // This class has no Declare of its own, so it adds no named fields or messages; its spins are
    // started through its methods.
    RegisterComponents<TurntableDrawBehaviour>();
    RegisterComponents<UIButton>();
    RegisterComponents<UICustomButton>();
    // Can be replayed after creation through its message DropDown, as UIGrowthEffect can through
    // DoGrowth.
    RegisterComponents<UIDropDown>();
    RegisterComponents<UIFadeAlpha>();
    RegisterComponents<UIFadeScale>();
    RegisterComponents<UIGrowthEffect>();
    RegisterComponents<UIPage>();
    RegisterComponents<UIPages>();
    RegisterComponents<UIPointerDown>();
    // Requires a ShineEffect on the same object, a type that this list does not register.
    RegisterComponents<UIShinyOnAwake>();
    RegisterComponents<UIText>();
    // Follows UIText because capitals sort before small letters in ASCII.
    RegisterComponents<UboAssetIdentify>();
    RegisterComponents<UboRichText>();
    RegisterComponents<VerticalText>();
    RegisterComponents<VirtualScreen>();
    RegisterComponents<VolumeFade>();
    RegisterComponents<WidgetMatchScreenWidth>();
}

}  // namespace pyrrin
