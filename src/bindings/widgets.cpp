/*
 * Makes the interface widgets reachable from scripts. A registrar per widget family tells the
 * binder a class, its base and the members to expose under given names. BindWidgets is the single
 * way in, since the registrars sit in an unnamed namespace; it hands one Binder to them in turn
 * and then registers a few small classes itself. Members bound as template arguments stop the
 * build when they are renamed in C++, while script names and argument lists are plain strings that
 * must be kept in step by hand.
 */
#include "script/binder.h"
#include "ui/effects/fosted_glass.h"
#include "ui/widgets/amount_regulator.h"
#include "ui/widgets/graphic_helpers.h"
#include "ui/widgets/mask_panel.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/time_button.h"
#include "ui/widgets/ui_page.h"

namespace pyrrin {
namespace {

using engine::Component;

// GetWidget goes through two lambdas because it is registered in two forms: with a name alone, and
// with a name plus a class reference, which AsComponent turns into what the widget's own method
// takes. Both share one script name and differ in the number of arguments.
void BindMaskPanel(script::Binder& lua) {
    lua.Class<MaskPanel, Component>("MaskPanel")
        .Method<&MaskPanel::Show>("Show")
        .Args("visible")
        .Method("GetWidget", [](MaskPanel& self, std::string_view name) { return self.GetWidget(name); })
        .Args("name")
        .Method("GetWidget", [](MaskPanel& self, std::string_view name,
                                script::ClassRef type) { return self.GetWidget(name, type.AsComponent()); })
        .Args("name, class")
        .Method<&MaskPanel::SetWidgetText>("SetWidgetText")
        .Args("name, text")
        .Method<&MaskPanel::SetWidgetImage>("SetWidgetImage")
        .Args("name, sprite")
        .Method<&MaskPanel::BindButtonEvent>("BindButtonEvent")
        .Args("name, action")
        .Method<&MaskPanel::UnBindButtonEvent>("UnBindButtonEvent")
        .Args("name");
}

// Args and Defaults describe the member named just before them, so the order within a chain
// matters. StartWork registers null for its callback, and StopWork registers false for dontReset.
void BindTimedWidgets(script::Binder& lua) {
    lua.Class<ProgressBar, Component>("ProgressBar")
        .Method<&ProgressBar::SetData>("SetData")
        .Args("startTime, duration, repeated, reverse")
        .Method<&ProgressBar::SetTimeFormat>("SetTimeFormat")
        .Args("format, formatDesc")
        .Method<&ProgressBar::StartWork>("StartWork")
        .Args("callback")
        .Defaults(nullptr)
        .Method<&ProgressBar::StopWork>("StopWork")
        .Args("dontReset")
        .Defaults(false)
        .Method<&ProgressBar::SetProgress>("SetProgress")
        .Args("fraction, caption")
        .Property<&ProgressBar::IsStarted>("IsStarted")
        .Function<&ProgressBar::GetSecond>("GetSecond")
        .Args("milliseconds");
    lua.Class<TimeButton, Component>("TimeButton")
        .Method<&TimeButton::SetInfo>("SetInfo")
        .Args("disableOnIdle, caption, format")
        .Method<&TimeButton::SetWaiting>("SetWaiting")
        .Args("seconds")
        .Method<&TimeButton::SetWaitingByServerTime>("SetWaitingByServerTime")
        .Args("endTime")
        .Property<&TimeButton::IsWaiting>("IsWaiting");
}

void BindTabs(script::Binder& lua) {
    // SelectedPage is a property here but a plain field on UIPages below. IsSelected, SelectedPage
    // and Label are registered with a getter and no setter.
    lua.Class<UIPage, Component>("UIPage")
        .Property<&UIPage::IsSelected>("IsSelected")
        .Property<&UIPage::SelectedPage>("SelectedPage")
        .Property<&UIPage::Label>("Label")
        .Field<&UIPage::onValueChanged>("onValueChanged")
        .Field<&UIPage::SelCount>("SelCount")
        .Method<&UIPage::SetIsOn>("SetIsOn")
        .Args("on")
        .Method<&UIPage::SetDefault>("SetDefault")
        .Method<&UIPage::RefreshLabel>("RefreshLabel");
    lua.Class<UIPages, Component>("UIPages")
        .Field<&UIPages::pages>("pages")
        .Field<&UIPages::SelectedPage>("SelectedPage")
        .Method<&UIPages::SetDefaultPage>("SetDefaultPage")
        .Args("page");
    lua.Class<ButtonGroup, Component>("ButtonGroup").Method<&ButtonGroup::SetEnabled>("SetEnabled").Args("enabled");
    lua.Class<SubButton, Component>("SubButton");
}

// The variable comes back as a second result.
std::pair<bool, int> TrySetValue(int variable, int value) {
    // The parameter is this function's own copy, which the widget's function can write to without
    // touching the caller's variable. With variable 3 and value 5, the script gets true and 5, and
    // has to store the 5 itself.
    const bool changed = AmountRegulator::TrySetValue(variable, value);
    return {changed, variable};
}

void BindAmountRegulator(script::Binder& lua) {
    using Self = AmountRegulator;
    // SetValue serves twice, as the setter behind the Value property and as a method. TrySetValue
    // is the free function above rather than the widget's member, because the wrapper can return
    // two results.
    lua.Class<Self, Component>("AmountRegulator")
        .Property<&Self::MinValue, &Self::SetMinValue>("MinValue")
        .Property<&Self::MaxValue, &Self::SetMaxValue>("MaxValue")
        .Property<&Self::Value, &Self::SetValue>("Value")
        .Field<&Self::onValueChanged>("onValueChanged")
        .Method<&Self::SetData>("SetData")
        .Args("initial, maximum, minimum, showWithMax")
        .Method<&Self::SetValue>("SetValue")
        .Method<&Self::ClampValue>("ClampValue")
        .Method<&Self::Refresh>("Refresh")
        .Method<&Self::AddAmount>("AddAmount")
        .Method<&Self::SubAmount>("SubAmount")
        .Method<&Self::AddAmountTimer>("AddAmountTimer")
        .Method<&Self::SubAmountTimer>("SubAmountTimer")
        .Function<&TrySetValue>("TrySetValue")
        .Args("variable, value")
        .Note("Gives whether the value differs from the variable, and the variable's new value.")
        .Method<&Self::OnClickAddBtn>("OnClickAddBtn")
        .Method<&Self::OnClickSubBtn>("OnClickSubBtn")
        .Method<&Self::OnClickMaxBtn>("OnClickMaxBtn")
        .Method<&Self::OnPressAddBtn>("OnPressAddBtn")
        .Method<&Self::OnPressAddCancel>("OnPressAddCancel")
        .Method<&Self::OnPressSubBtn>("OnPressSubBtn")
        .Method<&Self::OnPressSubCancel>("OnPressSubCancel");
}

}  // namespace

void BindWidgets(script::Binder& lua) {
    BindMaskPanel(lua);
    BindTimedWidgets(lua);
    BindTabs(lua);
    BindAmountRegulator(lua);

    lua.Class<FostedGlass, Component>("FostedGlass")
        .Property<&FostedGlass::Mat>("Mat")
        .Function<&FostedGlass::GenerateMaterial>("GenerateMaterial");
    // Classes without listed members are registered too, which gives their types a script name and
    // a base.
    lua.Class<SetOrder, Component>("SetOrder");
    lua.Class<GraphicImmediateLayoutRebuilder, Component>("GraphicImmediateLayoutRebuilder");
    lua.Class<GraphicRaycastTarget, engine::Graphic>("GraphicRaycastTarget");
}

}  // namespace pyrrin
