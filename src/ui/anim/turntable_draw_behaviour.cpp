/*
 * Spins an object about its z axis through four states, either to a target angle or until it is
 * slow enough. An update first sets the speed for the current state, then turns the object and
 * records the sweep, and last lets speed and sweep choose the next state. That order matters,
 * since the transitions judge what this frame really did. Both kinds of spin share the same
 * fields, so a new one is refused while either flag is set.
 */
#include "ui/anim/turntable_draw_behaviour.h"

#include <cmath>
#include <limits>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace pyrrin {
namespace {

constexpr int APPROACH_ARC = 240;
// Half the window's width: the approach may begin 200 to 280 degrees before the target.
constexpr float WINDOW_RADIUS = 40;

float WithinTurn(int degrees) {
    // The remainder of a negative number is negative in C++, hence the added turn: -150 becomes
    // 210, and 720 becomes 0.
    return static_cast<float>((degrees % 360 + 360) % 360);
}

}  // namespace

bool TurntableDrawBehaviour::TryStart(float maxSpeed, float minSpeed, float speedUpTime, float speedDownTime,
                                      float keepTime) {
    if (IsTurning || IsTurning2) return false;
    // Checked before any field is written, so a raise leaves the wheel as it was.
    for (const float value : {maxSpeed, minSpeed, speedUpTime, speedDownTime, keepTime}) {
        if (!std::isfinite(value)) Raise(ErrorKind::InvalidArgument, "a spin's speeds and times must be finite");
    }
    TurningState = State::SpeedingUp;
    Speed = 0;
    MaxSpeed = std::max(maxSpeed, 0.0f);
    MinSpeed = std::max(minSpeed, 0.0f);
    SpeedUpTime = speedUpTime;
    SpeedDownTime = speedDownTime;
    KeepTime = keepTime;
    return true;
}

void TurntableDrawBehaviour::StartTurn(int targetAngle, float maxSpeed, float minSpeed, float speedUpTime,
                                       float speedDownTime, float keepTime) {
    if (!TryStart(maxSpeed, minSpeed, speedUpTime, speedDownTime, keepTime)) return;
    TargetAngle = WithinTurn(targetAngle);
    // Target 90 gives -150, so 210, and a window of 170 to 250. Target 270 gives 30 and a window
    // of 350 to 70, which runs through 0. The remainder is taken first so that the subtraction
    // cannot overflow.
    VirtualStartAngle = WithinTurn(targetAngle % 360 - APPROACH_ARC);
    LVirtualStartAngle = VirtualStartAngle - WINDOW_RADIUS;
    if (LVirtualStartAngle < 0) LVirtualStartAngle += 360;
    RVirtualStartAngle = VirtualStartAngle + WINDOW_RADIUS;
    if (RVirtualStartAngle > 360) RVirtualStartAngle -= 360;
    IsTurning = true;
}

void TurntableDrawBehaviour::StartTurn2(float maxSpeed, float minSpeed, float speedUpTime, float speedDownTime,
                                        float keepTime) {
    if (TryStart(maxSpeed, minSpeed, speedUpTime, speedDownTime, keepTime)) IsTurning2 = true;
}

void TurntableDrawBehaviour::EndTurning() {
    // Cleared before the callback, which may therefore start the next spin.
    IsTurning = IsTurning2 = false;
    if (OnEndTurning) OnEndTurning();
}

int TurntableDrawBehaviour::GetClockwiseAngle() const {
    // The outer remainder turns 360 into 0 when z is 0; a z of 90 gives 270.
    return (360 - SaturatingCast<int>(GetTransform().LocalEulerAngles().z)) % 360;
}

bool TurntableDrawBehaviour::IsBetween(float angle, float start, float end) {
    if (start > end) return (angle >= 0 && angle <= end) || (angle >= start && angle <= 360);
    return angle >= start && angle <= end;
}

void TurntableDrawBehaviour::OnUpdate() {
    if (!IsTurning && !IsTurning2) return;
    UpdateSpeed();
    Advance(Turn());
}

float TurntableDrawBehaviour::RampStep(float rampTime) const {
    const float step = MaxSpeed / rampTime * engine::Time::DeltaTime();
    // Infinity stands for a jump. It also replaces the NaN of 0 / 0 and a step that overflows.
    return rampTime > 0 && std::isfinite(step) ? step : std::numeric_limits<float>::infinity();
}

// A wheel that has yet to reach its target must not come to rest.
float TurntableDrawBehaviour::CruisingSpeed() const {
    return IsTurning && MinSpeed <= 0 ? APPROACH_SPEED : MinSpeed;
}

void TurntableDrawBehaviour::UpdateSpeed() {
    switch (TurningState) {
    case State::SpeedingUp:
        Speed += RampStep(SpeedUpTime);
        // A jump must land on a finite speed, or the turn computed from it would be NaN.
        if (std::isinf(Speed)) Speed = MaxSpeed;
        break;
    case State::Holding: KeepTime -= engine::Time::DeltaTime(); break;
    case State::SlowingDown:
        // A targeted wheel that already moves slower than the cruising speed keeps its pace: with
        // a maximum of 12 and a minimum of 20 it stays at 12. One that stands still is lifted to
        // the cruising speed, since it could not reach the window otherwise.
        if (Speed > CruisingSpeed() || Speed <= 0 || !IsTurning) {
            Speed = std::max(Speed - RampStep(SpeedDownTime), CruisingSpeed());
        }
        break;
    case State::Approaching: Speed = std::max(Speed - RampStep(SpeedDownTime), APPROACH_SPEED); break;
    }
}

TurntableDrawBehaviour::Sweep TurntableDrawBehaviour::Turn() {
    const auto from = static_cast<float>(GetClockwiseAngle());
    const double degrees = double{Speed} * engine::Time::DeltaTime();
    const Vector3 turn{0, 0, static_cast<float>(std::fmod(degrees, 360))};
    GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() - turn);
    // The object turns by the remainder, but the sweep keeps the size of the turn: 800 degrees
    // rotate it by 80 and are reported as 360, which passes every angle.
    return {from, static_cast<float>(GetClockwiseAngle()), static_cast<float>(std::min(degrees, 360.0))};
}

void TurntableDrawBehaviour::Advance(const Sweep& sweep) {
    switch (TurningState) {
    case State::SpeedingUp:
        if (Speed >= MaxSpeed) TurningState = State::Holding;
        break;
    case State::Holding:
        if (KeepTime <= 0) TurningState = State::SlowingDown;
        break;
    case State::SlowingDown:
        if (Speed > CruisingSpeed()) break;
        // Without a target, reaching the minimum speed is the end; with one, the wheel cruises on
        // until the window comes round.
        if (!IsTurning) return EndTurning();
        // A fast wheel may leap over the window, on every round.
        if (IsBetween(sweep.to, LVirtualStartAngle, RVirtualStartAngle) || sweep.Passes(LVirtualStartAngle)) {
            TurningState = State::Approaching;
        }
        break;
    case State::Approaching:
        if (sweep.Passes(TargetAngle)) EndTurning();
        break;
    }
}

}  // namespace pyrrin
