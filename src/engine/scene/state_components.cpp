/*
 * Keeps playback time for animations, particle systems and shine effects. OnUpdate adds the
 * frame's scaled DeltaTime to a component's elapsed time, and Play or Restart sets it back to
 * zero. An Animator also turns the span of time just passed into messages to its own object. Its
 * position and a ParticleSystem's are private and are not among the declared fields.
 */
#include "engine/scene/state_components.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "platform/console.h"

namespace pyrrin::engine {

void Animator::AnimationEvent::Declare(Schema<AnimationEvent>& schema) {
    schema.Field("time", &AnimationEvent::time)
        .Field("message", &AnimationEvent::message)
        .Field("argument", &AnimationEvent::argument);
}

void Animator::State::Declare(Schema<State>& schema) {
    schema.Field("name", &State::name)
        .Field("length", &State::length)
        .Field("loop", &State::loop)
        .Field("events", &State::events);
}

void Animator::Declare(ComponentSchema& schema) {
    schema.Field("states", &Animator::states).Field("speed", &Animator::speed);
}

void Animator::Play(std::string_view stateName) {
    const auto state = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == stateName; });
    if (state == states.end())
        Raise(ErrorKind::KeyNotFound, "the animator of '{}' has no state '{}'", Name(), stateName);
    // An index outlives a reallocation of the public `states`, but can end up past its end, so its
    // readers check the range first.
    current_ = static_cast<std::size_t>(state - states.begin());
    elapsed_ = 0;
}

float Animator::NormalizedTime() const {
    const bool hasLength = current_ < states.size() && states[current_].length > 0;
    return hasLength ? static_cast<float>(elapsed_ / states[current_].length) : 1;
}

void Animator::OnUpdate() {
    if (current_ >= states.size()) return;
    const State& state = states[current_];
    const double from = elapsed_;
    elapsed_ += std::max(0.0f, Time::DeltaTime() * speed);

    // A receiver may change the states, so the events that are due are copied first.
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& event : state.events) {
        double next = event.time;
        // Moves the event to its first pass at or after `from`. With length 2, an event at 0.5 and
        // `from` at 3.9, ceil(3.4 / 2) is 2, which gives 4.5. A frame that spans several passes
        // still sends it once.
        if (state.loop && state.length > 0 && next < from)
            next += std::ceil((from - next) / state.length) * state.length;
        // The end is left out because it is the next frame's `from`; an event right on it would
        // otherwise be sent twice.
        if (next >= from && next < elapsed_) due.push_back(event);
    }
    for (const AnimationEvent& event : due) {
        // Checked before each event, since an earlier receiver may have disabled the animator.
        if (!IsActiveAndEnabled() || Owner().SendMessage(event.message, event.argument)) continue;
        Console::LogError(fmt::format("Nothing on '{}' receives the animation event '{}'", Name(), event.message));
    }
}

void ParticleSystem::Declare(ComponentSchema& schema) {
    schema.Field("duration", &ParticleSystem::duration)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("loop", &ParticleSystem::loop)
        .Field("playWhenEnabled", &ParticleSystem::playWhenEnabled);
}

void ParticleSystem::OnEnabled() {
    if (playWhenEnabled) Play();
}

void ParticleSystem::OnUpdate() {
    // While looping, the count stands still, so the system runs until something calls Stop.
    if (!elapsed_ || loop) return;
    *elapsed_ += Time::DeltaTime();
    if (*elapsed_ >= duration + lifetime) Stop();
}

void Light::Declare(ComponentSchema& schema) {
    schema.Field("color", &Light::color);
}

void RigidBody::MovePosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

void RigidBody::MoveRotation(Vector3 eulerAngles) {
    GetTransform().SetEulerAngles(eulerAngles);
}

void ShineEffect::Declare(ComponentSchema& schema) {
    schema.Field("duration", &ShineEffect::duration)
        .Field("loop", &ShineEffect::loop)
        .Field("playing", &ShineEffect::playing)
        .Field("time", &ShineEffect::time);
}

void ShineEffect::Restart() {
    time = 0;
    playing = true;
}

void ShineEffect::OnUpdate() {
    if (!playing) return;
    time += Time::DeltaTime();
    if (time < duration) return;
    // With duration 1, a looping time of 1.25 wraps to 0.25. A duration of 0 stops even when
    // looping, as fmod by 0 would give NaN.
    playing = loop && duration > 0;
    time = playing ? std::fmod(time, duration) : duration;
}

}  // namespace pyrrin::engine
