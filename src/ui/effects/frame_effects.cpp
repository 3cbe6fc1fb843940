/*
 * Moves, pulses, grows, turns and shakes objects by writing to their transforms frame by frame,
 * and destroys an object whose playback is over. Steps come from Time::DeltaTime(): most effects
 * size them anew in each frame, while ScaleScript and Shaking fix theirs on the first frame that
 * has any length and then repeat it. Those two also reset progress when enabled, so what they keep
 * between enablings matters.
 */
#include "ui/effects/frame_effects.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/state_components.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace pyrrin {
namespace {

using namespace engine;

/// The entry for an enumerator; zero for a value that names none.
template <class Enum, std::size_t COUNT>
Vector2 HeadingOf(Enum direction, const std::array<Vector2, COUNT>& headings) {
    // A negative value becomes a huge index in this cast, so the one comparison below rejects it
    // as well.
    const auto index = static_cast<std::size_t>(direction);
    return index < COUNT ? headings[index] : Vector2{};
}

/// How much of a motion this frame covers. One without a duration takes a single frame.
float ShareOfFrame(float duration) {
    return duration > 0 ? Time::DeltaTime() / duration : 1;
}

}  // namespace

void BirdMove::Declare(ComponentSchema& schema) {
    schema.Field("FlyDistance", &BirdMove::FlyDistance)
        .Field("TranslateSpeed", &BirdMove::TranslateSpeed)
        .Field("direction", &BirdMove::direction)
        .Field("StartLocation", &BirdMove::StartLocation);
}

void BirdMove::OnFirstStart() {
    // Replaces any value that the field was given before the first start.
    StartLocation = GetTransform().LocalPosition();
}

void BirdMove::OnUpdate() {
    constexpr std::array<Vector2, 6> HEADINGS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}}};
    const Vector2 heading = HeadingOf(direction, HEADINGS);
    if (heading == Vector2{}) return;

    Transform& transform = GetTransform();
    const Vector3 position = transform.LocalPosition();
    // Sideways and curved headings are measured by x alone, on either side of the origin. The
    // vertical two are measured by y along the heading, so Down at y = -1000 has flown 1000.
    const float flown = heading.x != 0 ? std::abs(position.x) : position.y * heading.y;
    // The step below is taken even after a jump back, so the new round starts moving in the same
    // frame.
    if (flown >= FlyDistance) transform.SetLocalPosition(StartLocation);
    transform.Translate(ToVector3(heading * Time::DeltaTime() * TranslateSpeed));
}

void BreathingEffect::Declare(ComponentSchema& schema) {
    schema.Field("MaxScale", &BreathingEffect::MaxScale)
        .Field("MinScale", &BreathingEffect::MinScale)
        .Field("ToMaxSpeed", &BreathingEffect::ToMaxSpeed)
        .Field("ToMinSpeed", &BreathingEffect::ToMinSpeed);
}

// Never finishes by itself; OnDisabled has to stop it. The scale is read back from the transform
// in every round, so the pulse carries on from whatever size the object has, and x stands for both
// axes.
Coroutine BreathingEffect::Breathe() {
    for (bool growing = true;;) {
        const float current = GetTransform().LocalScale().x;
        const float scale = growing ? std::min(current + Time::DeltaTime() * ToMaxSpeed, MaxScale)
                                    : std::max(current - Time::DeltaTime() * ToMinSpeed, MinScale);
        GetTransform().SetLocalScale({scale, scale, 1});
        // Comparing floats exactly works here because min and max return the limit itself once it
        // is reached or passed.
        if (scale == (growing ? MaxScale : MinScale)) growing = !growing;
        co_yield NEXT_FRAME;
    }
}

void ScaleScript::Declare(ComponentSchema& schema) {
    schema.Field("duration", &ScaleScript::duration)
        .Field("ScaleTo", &ScaleScript::ScaleTo)
        .Field("choose", &ScaleScript::choose)
        .Field("IsComplement", &ScaleScript::IsComplement)
        .Field("CurScale", &ScaleScript::CurScale)
        .Field("PerChanged", &ScaleScript::PerChanged);
}

// PerChanged is left alone, so a later enabling grows by the step that was already worked out.
void ScaleScript::OnEnabled() {
    CurScale = 0;
    IsComplement = false;
    GetTransform().SetLocalScale({});
}

void ScaleScript::OnFirstStart() {
    PerChanged = 0;
    GetTransform().SetLocalScale({});
}

void ScaleScript::OnUpdate() {
    // Tested before the step, so the flag is set in the update after the one that showed the full
    // size.
    if (CurScale >= ScaleTo) IsComplement = true;
    if (IsComplement) return;

    // With ScaleTo 1, a duration of 0.5 and a frame of 0.02 seconds, the share is 0.04 and growth
    // takes about 25 frames. A frame without length leaves 0 here, and the next one tries again.
    if (PerChanged == 0) PerChanged = ScaleTo * ShareOfFrame(duration);
    // The cap lets the last step land on ScaleTo exactly, which is what ends the growth.
    CurScale = std::min(CurScale + PerChanged, ScaleTo);
    GetTransform().SetLocalScale(
        {choose == Style::Herizontal ? ScaleTo : CurScale, choose == Style::Vertical ? ScaleTo : CurScale, 0});
}

void SelfRotateBehaviour::Declare(ComponentSchema& schema) {
    schema.Field("Clockwise", &SelfRotateBehaviour::Clockwise)
        .Field("AnglePerSecond", &SelfRotateBehaviour::AnglePerSecond)
        .Field("IsEnabled", &SelfRotateBehaviour::IsEnabled);
}

void SelfRotateBehaviour::OnUpdate() {
    if (!IsEnabled) return;
    const float turn = Time::DeltaTime() * static_cast<float>(AnglePerSecond);
    GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() + Vector3{0, 0, Clockwise ? -turn : turn});
}

void Shaking::Declare(ComponentSchema& schema) {
    schema.Field("duration", &Shaking::duration)
        .Field("toPosX", &Shaking::toPosX)
        .Field("toPosY", &Shaking::toPosY)
        .Field("IsPositiveDirection", &Shaking::IsPositiveDirection)
        .Field("IsScaled", &Shaking::IsScaled)
        .Field("toScale", &Shaking::toScale)
        .Field("direction", &Shaking::direction);
}

void Shaking::OnEnabled() {
    cnt_ = 0;
    progress_ = 0;
}

void Shaking::OnUpdate() {
    // A step without progress would carry the object away for as long as the game is paused.
    const float share = ShareOfFrame(duration);
    if (share == 0) return;
    // With a duration of 5 and a frame of 0.02 seconds, the share is 0.004 and a leg has 250
    // frames; a toPosY of 30 then moves the object by 0.12 in each.
    if (cnt_ == 0) cnt_ = 1 / share;

    progress_ += share;
    // A sum of 1.000004 is still cut to 100000, so the leg does not end on it.
    if (SaturatingCast<int>(progress_ * FIXED) > FIXED) {
        // This frame's step already belongs to the new leg, so counting restarts at its share and
        // not at 0.
        progress_ = share;
        IsPositiveDirection = !IsPositiveDirection;
    }

    constexpr std::array<Vector2, 4> HEADINGS{{{0, 1}, {-1, 0}, {-1, 1}, {1, 1}}};
    const float step = (IsPositiveDirection ? 1.0f : -1.0f) / cnt_;
    Transform& transform = GetTransform();
    const Vector2 reach = HeadingOf(direction, HEADINGS) * Vector2{toPosX, toPosY};
    transform.SetLocalPosition(transform.LocalPosition() + ToVector3(reach * step));
    if (IsScaled) transform.SetLocalScale(transform.LocalScale() + Vector3{toScale, toScale, 0} * step);
}

void DestoryOnPlayEnd::OnFirstStart() {
    animator_ = GetComponent<Animator>();
    if (animator_) animator_->SetEnabled(true);
    const std::vector<ParticleSystem*> particles = Owner().GetComponentsInChildren<ParticleSystem>();
    // Kept as handles, because a particle system may be destroyed before this object is; HasEnded
    // tests each one before using it.
    allPart_.assign(particles.begin(), particles.end());
}

void DestoryOnPlayEnd::OnUpdate() {
    if (HasEnded()) Owner().Destroy();
}

bool DestoryOnPlayEnd::HasEnded() const {
    // The animator counts only if no particle systems were found at the start. The list keeps its
    // entries, so when all of its systems have been destroyed it is still not empty, and each
    // missing one passes as stopped.
    if (allPart_.empty()) return !animator_ || animator_->NormalizedTime() >= 1;
    return std::all_of(allPart_.begin(), allPart_.end(),
                       [](Handle<ParticleSystem> particles) { return !particles || particles->IsStopped(); });
}

}  // namespace pyrrin
