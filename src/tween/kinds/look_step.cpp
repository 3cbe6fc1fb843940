#include "tween/kinds/look_step.h"

#include "engine/motion/smoothing.h"
#include "engine/scene/time.h"

namespace pyrrin::tween {

LookStep::LookStep(Vorlo::Args args) : up_(args.Get<Vector3>("up").value_or(Vorlo::Defaults::up)) {
    const VorloValue* target = args.Find("looktarget");
    if (const auto* followed = target ? target->If<engine::Handle<engine::Transform>>() : nullptr) {
        followed_ = *followed;
    } else {
        point_ = args.Get<Vector3>("looktarget");
    }

    const std::optional<std::string> axis = args.Get<std::string>("axis");
    if (axis == "x" || axis == "y" || axis == "z") axis_ = axis->front() - 'x';

    constexpr float SHARE_OF_TIME = 0.15f;
    if (const auto lookTime = args.Get<float>("looktime")) {
        smoothTime_ = *lookTime * Vorlo::Defaults::updateTimePercentage;
    } else if (const auto time = args.Get<float>("time")) {
        smoothTime_ = *time * SHARE_OF_TIME * Vorlo::Defaults::updateTimePercentage;
    }
}

std::optional<Vector3> LookStep::Target() const {
    return followed_ ? followed_->Position() : point_;
}

Vector3 LookStep::AnglesFacing(const engine::Transform& transform, Vector3 point) const {
    Vector3 angles = transform.EulerAngles();
    const Vector3 forward = Normalized(point - transform.Position());
    if (forward == Vector3{}) return angles;
    const Vector3 facing = engine::Quaternion::LookRotation(forward, up_).ToEuler();
    if (!axis_) return facing;
    angles[*axis_] = facing[*axis_];
    return angles;
}

void LookStep::Turn(engine::Transform& transform, std::optional<Vector3> heading) const {
    const std::optional<Vector3> point = heading ? heading : Target();
    if (!point) return;
    transform.SetEulerAngles(DampAngles(transform.EulerAngles(), AnglesFacing(transform, *point), smoothTime_));
}

float Damp(float current, float target, float smoothTime) {
    float velocity = 0;
    return engine::SmoothDamp(current, target, velocity, smoothTime, engine::Time::DeltaTime());
}

Vector3 DampAngles(Vector3 current, Vector3 target, float smoothTime) {
    for (int axis = 0; axis < 3; ++axis) {
        float velocity = 0;
        current[axis] =
            engine::SmoothDampAngle(current[axis], target[axis], velocity, smoothTime, engine::Time::DeltaTime());
    }
    return current;
}

}  // namespace pyrrin::tween
