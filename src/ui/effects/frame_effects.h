#pragma once

#include <array>
#include <vector>

#include "base/vector.h"
#include "engine/scene/component.h"

// Effects that move their object a little in every frame, on scaled time.

namespace pyrrin {

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// Drifts along its own axes, and jumps back to where it started once it is `FlyDistance` from its parent's origin.
class BirdMove : public engine::Component {
public:
    enum class Direction { Up, Down, Left, Right, CurveLeftUp, CurveRightUp };

    static void Declare(engine::ComponentSchema& schema);

    void OnFirstStart() override;
    void OnUpdate() override;

    float FlyDistance = 1000;
    /// World units a second.
    float TranslateSpeed = 0.1f;
    Direction direction = Direction::Right;
    Vector3 StartLocation;
};

constexpr auto EnumNames(BirdMove::Direction) {
    return std::array{"Up", "Down", "Left", "Right", "CurveLeftUp", "CurveRightUp"};
}

/// Pulses between two scales while it is enabled. Speeds are scale a second.
class BreathingEffect : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void OnEnabled() override { routine_ = StartRoutine(Breathe()); }
    void OnDisabled() override { StopRoutine(routine_); }

    float MaxScale = 1.05f;
    float MinScale = 0.95f;
    float ToMaxSpeed = 0.1f;
    float ToMinSpeed = 0.1f;

private:
    engine::Coroutine Breathe();

    engine::RoutineId routine_{};
};

/// Grows from nothing each time it is enabled, by the same amount in every frame: the amount that suits the first
/// frame that takes any time. It leaves the z scale at 0.
class ScaleScript : public engine::Component {
public:
    /// Herizontal is at full width from the start and grows in height; Vertical is the reverse.
    enum class Style { Herizontal, Vertical, Spread };

    static void Declare(engine::ComponentSchema& schema);

    void OnEnabled() override;
    void OnFirstStart() override;
    void OnUpdate() override;

    float duration = 0.5f;
    float ScaleTo = 1;
    Style choose = Style::Spread;
    bool IsComplement = false;
    float CurScale = 0;
    float PerChanged = 0;
};

constexpr auto EnumNames(ScaleScript::Style) {
    return std::array{"Herizontal", "Vertical", "Spread"};
}

class SelfRotateBehaviour : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void OnUpdate() override;

    bool Clockwise = false;
    int AnglePerSecond = 180;
    bool IsEnabled = true;
};

/// Drifts there and back, `duration` seconds each way. Its steps suit the first frame that takes any time after it is
/// enabled.
class Shaking : public engine::Component {
public:
    enum class Direction { Up, Left, LeftUp, RightUp };

    /// Progress is compared in steps this fine, so that rounding does not end a leg a frame early.
    static constexpr int FIXED = 100000;

    static void Declare(engine::ComponentSchema& schema);

    void OnEnabled() override;
    void OnUpdate() override;

    float duration = 5;
    float toPosX = 30;
    float toPosY = 30;
    bool IsPositiveDirection = true;
    bool IsScaled = false;
    float toScale = 0.1f;
    Direction direction = Direction::Up;

private:
    /// The frames of one leg; 0 until that is known.
    float cnt_ = 0;
    float progress_ = 0;
};

constexpr auto EnumNames(Shaking::Direction) {
    return std::array{"Up", "Left", "LeftUp", "RightUp"};
}

/// Destroys its object once the particle systems on and below it have stopped; without any, once its animator has
/// played through; without that too, in its first frame.
class DestoryOnPlayEnd : public engine::Component {
public:
    void OnFirstStart() override;
    void OnUpdate() override;

private:
    bool HasEnded() const;

    engine::Handle<engine::Animator> animator_;
    std::vector<engine::Handle<engine::ParticleSystem>> allPart_;
};

/// Does nothing.
struct UIShake {};

}  // namespace pyrrin
