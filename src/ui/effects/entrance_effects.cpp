/*
 * Plays effects on an object as it is created: drops it in, fades it, swings its scale, grows it
 * or restarts its shine. The usual pattern is to put the object in its start pose at once and let
 * a tween carry it on. The drop and the growth each obey a switch shared by all their instances;
 * it is read at creation, so changing it does not touch objects that already exist.
 */
#include "ui/effects/entrance_effects.h"

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/state_components.h"
#include "engine/ui/canvas.h"
#include "ui/effects/ping_pong.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr float DROP_DELAY_STEP = 0.03f;
constexpr float DROP_OVERSHOOT = 3;
constexpr float DROP_SECONDS = 0.3f;
constexpr float REBOUND_SECONDS = 0.1f;

struct State : Singleton<State> {
    bool dropsWhenCreated = true;
    bool growsWhenCreated = true;
};

}  // namespace

void UIDropDown::Declare(ComponentSchema& schema) {
    schema.Field("IsRunOnAwake", &UIDropDown::IsRunOnAwake)
        .Field("offset", &UIDropDown::offset)
        .Field("delay", &UIDropDown::delay)
        .Field("source", &UIDropDown::source)
        .Message("DropDown", &UIDropDown::DropDown);
}

bool UIDropDown::IsEnableDropDownOnAwake() {
    return State::I().dropsWhenCreated;
}

void UIDropDown::EnableDropDownOnAwake(bool enable) {
    State::I().dropsWhenCreated = enable;
}

void UIDropDown::OnCreated() {
    // Recorded before the early returns, because a DropDown sent later still needs the resting
    // position.
    source = GetTransform().LocalPosition();
    if (!IsEnableDropDownOnAwake() || !IsRunOnAwake) return;
    if (delay == 0) return DropDown();
    // The delay counts steps, not seconds: 5 waits 0.15 seconds, so rising numbers make a row of
    // objects drop one after another.
    CallAfter("DropDown", static_cast<float>(delay) * DROP_DELAY_STEP, [this] { DropDown(); });
}

void UIDropDown::DropDown() {
    Transform& transform = GetTransform();
    // With a resting y of 100 and an offset of 500, the object starts at 600, falls to 97 and
    // rebounds to 100. Starting from the stored position keeps repeated drops from drifting.
    transform.SetLocalPosition(source + Vector3{0, static_cast<float>(offset), 0});
    Sequence::Create()
        ->Append(Tweens::MoveLocalAxis(transform, 1, source.y - DROP_OVERSHOOT, DROP_SECONDS))
        ->Append(Tweens::MoveLocalAxis(transform, 1, source.y, REBOUND_SECONDS))
        ->SetTarget(transform);
}

void UIFadeAlpha::Declare(ComponentSchema& schema) {
    schema.Field("from", &UIFadeAlpha::from)
        .Field("to", &UIFadeAlpha::to)
        .Field("duration", &UIFadeAlpha::duration)
        .Field("IsRunOnAwake", &UIFadeAlpha::IsRunOnAwake);
}

void UIFadeAlpha::OnCreated() {
    if (!IsRunOnAwake) return;
    auto& group = RequireComponent<CanvasGroup>();
    // The fade is given only its end value, so the start must be set first. The CanvasGroup is
    // required only when the effect runs.
    group.alpha = from;
    Tweens::Fade(group, to, duration);
}

void UIFadeScale::Declare(ComponentSchema& schema) {
    schema.Field("from", &UIFadeScale::from)
        .Field("to", &UIFadeScale::to)
        .Field("duration", &UIFadeScale::duration)
        .Field("IsRunOnAwake", &UIFadeScale::IsRunOnAwake);
}

void UIFadeScale::OnCreated() {
    if (!IsRunOnAwake) return;
    using Leg = PingPongLeg<Vector3>;
    // Each end is one number spread over three axes, so the scale stays uniform.
    PingPong(GetTransform(), &Transform::LocalScale, &Transform::SetLocalScale, Leg{{from, from, from}, Ease::InSine},
             Leg{{to, to, to}, Ease::OutSine}, duration);
}

void UIGrowthEffect::Declare(ComponentSchema& schema) {
    schema.Field("duration", &UIGrowthEffect::duration)
        .Field("delay", &UIGrowthEffect::delay)
        .Message("DoGrowth", &UIGrowthEffect::DoGrowth);
}

bool UIGrowthEffect::IsEnableOnAwake() {
    return State::I().growsWhenCreated;
}

void UIGrowthEffect::EnableEffectOnAwake(bool enable) {
    State::I().growsWhenCreated = enable;
}

void UIGrowthEffect::OnCreated() {
    // There is no switch per object here, unlike the drop.
    if (IsEnableOnAwake()) DoGrowth();
}

void UIGrowthEffect::DoGrowth() {
    Transform& transform = GetTransform();
    // Set before the delay begins, so the object stays flat while it waits. Only y is tweened; x
    // is full from the start and z stays 0. The delay is passed on unscaled, not in steps as for
    // the drop.
    transform.SetLocalScale({1, 0, 0});
    Sequence::Create()
        ->AppendInterval(delay)
        ->Append(Tweens::ScaleAxis(transform, 1, 1, duration))
        ->SetTarget(transform);
}

void UIShinyOnAwake::OnCreated() {
    RequireComponent<ShineEffect>().Restart();
}

}  // namespace pyrrin
