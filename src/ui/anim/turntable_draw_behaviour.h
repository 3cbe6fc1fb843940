#pragma once

#include "engine/scene/scene_object.h"

namespace pyrrin {

/// A prize wheel. It turns clockwise: speeds up, holds, slows down, and stops in the frame that passes its target,
/// without snapping to it. Speeds are degrees per scaled second; a ramp time of 0 or less is a jump.
class TurntableDrawBehaviour : public engine::Component {
public:
    enum class State { SpeedingUp, Holding, SlowingDown, Approaching };

    static constexpr float APPROACH_SPEED = 60;

    /// Goes on at `minSpeed` (at APPROACH_SPEED if that is 0 or less) until the target is about 240 degrees ahead, and
    /// approaches it from there. Both starts do nothing during a spin, and raise for a number that is not finite.
    void StartTurn(int targetAngle, float maxSpeed, float minSpeed, float speedUpTime, float speedDownTime,
                   float keepTime);
    /// Stops wherever it has slowed down to `minSpeed`.
    void StartTurn2(float maxSpeed, float minSpeed, float speedUpTime, float speedDownTime, float keepTime);
    void EndTurning();

    /// Whole degrees, 0 to 359.
    int GetClockwiseAngle() const;
    /// A start above the end is a range through 0.
    static bool IsBetween(float angle, float start, float end);

    void OnUpdate() override;

    Action OnEndTurning;
    /// Clearing one of these stops that kind of spin where it is, without a call back.
    bool IsTurning = false;
    bool IsTurning2 = false;

    float TargetAngle = 0;
    /// The centre, start and end of the angles at which the approach may begin.
    float VirtualStartAngle = 0;
    float LVirtualStartAngle = 0;
    float RVirtualStartAngle = 0;

    State TurningState = State::SpeedingUp;
    float Speed = 0;
    float MaxSpeed = 12;
    float MinSpeed = 1;
    float SpeedUpTime = 1.5f;
    float SpeedDownTime = 3;
    /// Counts down while the speed is held.
    float KeepTime = 1;

private:
    /// One frame's turn.
    struct Sweep {
        float from;
        float to;
        float degrees;

        bool Passes(float angle) const { return degrees >= 359 || IsBetween(angle, from, to); }
    };

    bool TryStart(float maxSpeed, float minSpeed, float speedUpTime, float speedDownTime, float keepTime);
    float RampStep(float rampTime) const;
    float CruisingSpeed() const;
    void UpdateSpeed();
    Sweep Turn();
    void Advance(const Sweep& sweep);
};

}  // namespace pyrrin
