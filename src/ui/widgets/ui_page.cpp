/*
 * Ties tabs to their toggles, tracks the selected tab of a bar, and switches a button between two
 * looks. Toggle changes arrive in OnSelectionChanged, which updates the tab, then the bar, then
 * the label, and tells the listeners last, so that they see the finished state.
 */
#include "ui/widgets/ui_page.h"

#include "engine/scene/fields.h"
#include "engine/scene/transform.h"
#include "engine/scene/while_alive.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/effects/rect_transform_utils.h"
#include "ui/text/ui_text.h"

namespace pyrrin {

using namespace engine;

void UIPage::Declare(ComponentSchema& schema) {
    schema.Field("Pages", &UIPage::Pages).Field("UseToggleTextColor", &UIPage::UseToggleTextColor);
}

void UIPage::Init() {
    if (std::exchange(isInited_, true)) return;
    SelCount = 0;
    label_ = GetComponentInChildren<Text>();
    RequireComponent<Toggle>().onValueChanged.Add(WhileAlive(*this, &UIPage::OnSelectionChanged));
}

UIPage* UIPage::SelectedPage() const {
    return Pages->SelectedPage.Get();
}

void UIPage::SetIsOn(bool on) {
    Init();
    isValueSet_ = true;
    isSelected_ = on;
    auto& toggle = RequireComponent<Toggle>();
    // A toggle that already has the state has no change to report, so the handler is called
    // directly.
    if (toggle.IsOn() == on) return OnSelectionChanged(on);
    toggle.SetIsOn(on);
}

void UIPage::SetDefault() {
    Init();
    Pages->SetDefaultPage(*this);
}

void UIPage::RefreshLabel() {
    Init();
    if (!UseToggleTextColor || !label_) return;
    if (auto* palette = label_->GetComponent<UIText>()) palette->SetToggleOn(IsSelected());
}

void UIPage::OnSelectionChanged(bool on) {
    isSelected_ = on;
    // Selecting a tab twice in a row gives 1, then 2; deselecting it goes back to 0.
    SelCount = on ? WrapAdd(SelCount, 1) : 0;
    // A tab that goes off clears the selection only if it still holds it, so a tab selected just
    // before stays selected.
    if (on || SelectedPage() == this) Pages->SelectedPage = on ? this : nullptr;
    RefreshLabel();
    onValueChanged(on);
}

void UIPages::OnCreated() {
    pages.emplace();
    for (const SceneObject* child : Owner().Children()) {
        if (auto* page = child->GetComponent<UIPage>()) pages->emplace_back(page);
    }
}

void UIPages::SetDefaultPage(UIPage& page) {
    if (!pages) return;
    // Listeners run inside SetIsOn, and the copy keeps the loop valid if they change the list.
    const std::vector<Handle<UIPage>> all = *pages;
    page.SetIsOn(true);
    for (const Handle<UIPage>& other : all) {
        if (other && other.Get() != &page) other->SetIsOn(false);
    }
}

void ButtonGroup::Declare(ComponentSchema& schema) {
    schema.Field("Actived", &ButtonGroup::Actived).Field("Deactived", &ButtonGroup::Deactived);
}

void ButtonGroup::SetEnabled(bool enabled) {
    RectTransformUtils::SetActiveEx(*Actived, enabled);
    RectTransformUtils::SetActiveEx(*Deactived, !enabled);
}

}  // namespace pyrrin
