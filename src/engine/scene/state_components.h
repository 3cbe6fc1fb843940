#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/vector.h"
#include "engine/scene/scene_object.h"

// Components that draw and simulate nothing. They keep the state, and the timing, that effects and tweens go by.

namespace pyrrin::engine {

/// Plays one of its states at a time, starting with the first, and sends their events to its own object as messages.
class Animator : public Component {
public:
    struct AnimationEvent {
        float time = 0;  ///< Seconds from the state's start.
        std::string message;
        std::string argument;

        static void Declare(Schema<AnimationEvent>& schema);
    };

    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::vector<AnimationEvent> events;

        static void Declare(Schema<State>& schema);
    };

    static void Declare(ComponentSchema& schema);

    /// From its start. Raises KeyNotFound for a name that no state has.
    void Play(std::string_view stateName);

    /// 1 at the end of the first pass, and growing on from there. Without a state it is 1.
    float NormalizedTime() const;

    void OnUpdate() override;

    std::vector<State> states;
    float speed = 1;

private:
    std::size_t current_ = 0;
    double elapsed_ = 0;
};

/// Emits for `duration` seconds, and is stopped once the last particle's `lifetime` is over too.
class ParticleSystem : public Component {
public:
    static void Declare(ComponentSchema& schema);

    void Play() { elapsed_ = 0; }
    void Stop() { elapsed_.reset(); }
    bool IsStopped() const { return !elapsed_; }

    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override { Stop(); }

    float duration = 5;
    float lifetime = 0;
    bool loop = false;
    bool playWhenEnabled = true;

private:
    std::optional<float> elapsed_;
};

class Light : public Component {
public:
    static void Declare(ComponentSchema& schema);

    Color color;
};

/// Moves take effect at once.
class RigidBody : public Component {
public:
    void MovePosition(Vector3 position);
    void MoveRotation(Vector3 eulerAngles);
};

/// The player of a gleam that crosses a graphic once in `duration` seconds.
class ShineEffect : public Component {
public:
    static void Declare(ComponentSchema& schema);

    /// From time 0.
    void Restart();

    void OnUpdate() override;

    float duration = 1;
    bool loop = false;
    bool playing = false;
    float time = 0;
};

}  // namespace pyrrin::engine
