/*
 * Holds the on/off state of toggles and keeps a group exclusive. Clicks and the schema both go
 * through SetIsOn, which settles the state against the group, then updates the checkmark, then
 * notifies listeners. A toggle is in its group's member list only while enabled: OnEnabled joins
 * and OnDisabled leaves.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"
#include "platform/console.h"

namespace pyrrin::engine {

void ToggleGroup::Declare(ComponentSchema& schema) {
    schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle> member : members_) {
        if (member && member->IsOn()) return member.Get();
    }
    return nullptr;
}

void Toggle::Declare(ComponentSchema& schema) {
    Selectable::Declare(schema);
    schema.Field("checkmark", &Toggle::Checkmark, &Toggle::SetCheckmark)
        .Field("group", &Toggle::Group, &Toggle::SetGroup)
        .Field("isOn", &Toggle::IsOn, &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(isOn_, on) == on) return;
    if (group_ && IsActiveAndEnabled()) {
        // `isOn_` is already false here, so ActiveToggle can only find another member. When
        // SwitchOthersOff calls this on a member, the toggle that started it is already on, so the
        // member stays off.
        if (!group_->allowSwitchOff && !group_->ActiveToggle()) isOn_ = true;
        if (isOn_) SwitchOthersOff();
    }
    Show();
    onValueChanged(isOn_);
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    Leave();
    group_ = group;
    if (IsActiveAndEnabled()) Join();
}

void Toggle::SetCheckmark(Handle<Graphic> checkmark) {
    checkmark_ = checkmark;
    if (IsActiveAndEnabled()) Show();
}

void Toggle::OnPointerClick(const PointerEventDataPtr& event) {
    if (Accepts(event)) SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    Show();
    Join();
}

void Toggle::OnDisabled() {
    Leave();
    Selectable::OnDisabled();
}

void Toggle::Join() {
    if (!group_) return;
    group_->members_.emplace_back(this);
    if (isOn_) SwitchOthersOff();
}

void Toggle::Leave() {
    if (group_) std::erase(group_->members_, Handle<Toggle>(this));
}

void Toggle::Show() {
    if (checkmark_) checkmark_->SetEnabled(isOn_);
}

void Toggle::SwitchOthersOff() {
    // Iterates over a copy, because a listener may enable, disable or regroup toggles and so
    // change `members_`.
    for (const Handle<Toggle> member : std::vector(group_->members_)) {
        // A listener may have chosen yet another toggle meanwhile.
        if (isOn_ && member && member.Get() != this) RunReportingErrors([&] { member->SetIsOn(false); });
    }
}

}  // namespace pyrrin::engine
