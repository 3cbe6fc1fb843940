/*
 * Enlarges a pressed button, lets it shrink back over some frames, and passes clicks to one hook
 * shared by the buttons. OnPointerDown runs the button's own hook first and then starts Shrink if
 * feedback is still wanted. StopFeedback ends the routine and restores the scale stored at the
 * press.
 */
#include "ui/widgets/ui_button.h"

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/selectable.h"

namespace pyrrin {

using namespace engine;

namespace {

struct ClickHook : Singleton<ClickHook> {
    Action action;
};

}  // namespace

void UIPointerDown::Declare(ComponentSchema& schema) {
    schema.Field("Scaler", &UIPointerDown::scaler).Field("IsScalerEnabled", &UIPointerDown::isScalerEnabled);
}

void UIPointerDown::OnPointerDown(const PointerEventDataPtr& event) {
    if (!event->dragging && onButtonPointer) onButtonPointer();
    // The hook may have hidden or destroyed the button.
    if (!IsActiveAndEnabled() || !WantsFeedback()) return;
    // Must come before the scale is read, or a press during the shrinking would take the enlarged
    // scale for the normal one.
    StopFeedback();
    localScale_ = GetTransform().LocalScale();
    feedback_ = StartRoutine(Shrink());
}

bool UIPointerDown::WantsFeedback() const {
    const auto* button = GetComponent<Button>();
    return isScalerEnabled && button && button->Enabled() && button->Interactable() &&
           (button->transition == Transition::None || button->transition == Transition::ColorTint);
}

Coroutine UIPointerDown::Shrink() {
    for (float progress = 0; progress < 1; progress += Time::DeltaTime() / FEEDBACK_SECONDS) {
        // With a scaler of 1.1 the factor is 1.1 at first and 1.05 halfway.
        GetTransform().SetLocalScale(localScale_ * ((scaler - 1) * (1 - progress) + 1));
        co_yield NEXT_FRAME;
    }
    // The last step may stop short of 1, so the stored scale is set exactly.
    StopFeedback();
}

void UIPointerDown::StopFeedback() {
    if (!feedback_) return;
    StopRoutine(*std::exchange(feedback_, std::nullopt));
    GetTransform().SetLocalScale(localScale_);
}

Action UIButton::OnButtonPointerClick() {
    return ClickHook::I().action;
}

void UIButton::SetOnButtonPointerClick(Action hook) {
    ClickHook::I().action = std::move(hook);
}

void UIButton::OnPointerClick(const PointerEventDataPtr&) {
    // The local copy stays valid even if the hook replaces itself.
    if (const Action hook = OnButtonPointerClick()) hook();
}

}  // namespace pyrrin
