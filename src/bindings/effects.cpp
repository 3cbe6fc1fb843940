/*
 * Registers the floating damage-style text and the UI effect components with Lua. BindEffects
 * first binds DropText and its direction constants through BindDropText, then the components, each
 * enum just ahead of the class it belongs to. Many classes are registered with a base and no
 * members of their own, since those derived from Component can use the by-name field access that
 * BindComponentFields puts on that base.
 */
#include "engine/ui/text.h"
#include "script/binder.h"
#include "ui/effects/drop_text.h"
#include "ui/effects/entrance_effects.h"
#include "ui/effects/frame_effects.h"
#include "ui/effects/outline_eight.h"
#include "ui/effects/ui_custom_button.h"

namespace pyrrin {
namespace {

using namespace engine;

void BindDropText(script::Binder& lua) {
    lua.Static("DropTextPopUpType")
        .Constant("POPUP_UP", DropTextPopUpType::POPUP_UP)
        .Constant("POPUP_LEFT", DropTextPopUpType::POPUP_LEFT)
        .Constant("POPUP_RIGHT", DropTextPopUpType::POPUP_RIGHT);
    // DropText is registered without a base, so gameObject and transform have to be listed on it
    // directly. The three creators differ in how the outline is given: Create takes eight
    // arguments including isOutline and outlineColor, CreateWithOutline drops the flag and takes
    // seven, and CreateWithoutOutline drops both and takes six.
    lua.Class<DropText>("DropText")
        .Function<&DropText::Create>("Create")
        .Args("amount, worldPosition, dropType, isOutline, outlineColor, warning, parent, canvas")
        .Function<&DropText::CreateWithOutline>("CreateWithOutline")
        .Args("amount, worldPosition, dropType, outlineColor, warning, parent, canvas")
        .Function<&DropText::CreateWithoutOutline>("CreateWithoutOutline")
        .Args("amount, worldPosition, dropType, warning, parent, canvas")
        .ReadOnly<&DropText::WidgetText>("WidgetText")
        .ReadOnly<&DropText::gameObject>("gameObject")
        .ReadOnly<&DropText::transform>("transform");
}

}  // namespace

void BindEffects(script::Binder& lua) {
    BindDropText(lua);

    lua.Enum<BirdMove::Direction>("BirdMove.Direction");
    lua.Class<BirdMove, Component>("BirdMove");
    lua.Class<BreathingEffect, Component>("BreathingEffect");
    lua.Class<DestoryOnPlayEnd, Component>("DestoryOnPlayEnd");
    lua.Class<OutlineEight, Shadow>("OutlineEight");
    lua.Enum<ScaleScript::Style>("ScaleScript.Style");
    lua.Class<ScaleScript, Component>("ScaleScript");
    lua.Class<SelfRotateBehaviour, Component>("SelfRotateBehaviour");
    lua.Enum<Shaking::Direction>("Shaking.Direction");
    lua.Class<Shaking, Component>("Shaking");
    lua.Enum<UICustomButton::CustomType>("UICustomButton.CustomType");
    // OnCustomButtonCallback() returns a reference to the one shared handler, so the same call
    // serves the getter and, as the target of an assignment, the setter. Setting it from a script
    // replaces the previous handler for the class as a whole, not for one button.
    lua.Class<UICustomButton, Component>("UICustomButton")
        .StaticProperty(
            "OnCustomButtonCallback", [] { return UICustomButton::OnCustomButtonCallback(); },
            [](UICustomButton::Handler handler) { UICustomButton::OnCustomButtonCallback() = std::move(handler); });
    // EnableDropDownOnAwake is called on the class, whereas DropDown needs an instance.
    // UIGrowthEffect below follows the same split.
    lua.Class<UIDropDown, Component>("UIDropDown")
        .Function<&UIDropDown::EnableDropDownOnAwake>("EnableDropDownOnAwake")
        .Args("enable")
        .Method<&UIDropDown::DropDown>("DropDown");
    lua.Class<UIFadeAlpha, Component>("UIFadeAlpha");
    lua.Class<UIFadeScale, Component>("UIFadeScale");
    lua.Class<UIGrowthEffect, Component>("UIGrowthEffect")
        .Function<&UIGrowthEffect::EnableEffectOnAwake>("EnableEffectOnAwake")
        .Args("enable")
        .Method<&UIGrowthEffect::DoGrowth>("DoGrowth");
    lua.Class<UIShinyOnAwake, Component>("UIShinyOnAwake");
}

}  // namespace pyrrin
