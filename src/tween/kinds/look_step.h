#pragma once

#include "tween/vorlo.h"

namespace pyrrin::tween {

/// Faces "looktarget", as "up" and "axis" allow.
class LookStep {
public:
    explicit LookStep(Vorlo::Args args);

    /// Nothing when none was given, or when it is a transform that has been destroyed.
    std::optional<Vector3> Target() const;

    /// The world angles with which the transform would face a point.
    Vector3 AnglesFacing(const engine::Transform& transform, Vector3 point) const;

    /// One frame's damped turn towards `heading`, or without one towards the target.
    void Turn(engine::Transform& transform, std::optional<Vector3> heading = std::nullopt) const;

private:
    std::optional<Vector3> point_;
    engine::Handle<engine::Transform> followed_;
    Vector3 up_;
    std::optional<int> axis_;
    float smoothTime_ = Vorlo::Defaults::updateTime;
};

/// One frame of critical damping from rest.
float Damp(float current, float target, float smoothTime);
Vector3 DampAngles(Vector3 current, Vector3 target, float smoothTime);

}  // namespace pyrrin::tween
