#pragma once

#include "tween/kinds/arguments.h"
#include "tween/kinds/motion.h"

namespace pyrrin::tween {

/// Sets a property to the points of a straight line.
class LineMotion : public Motion {
public:
    void Apply(engine::Transform& transform, Progress progress) final {
        property_.Set(transform, progress.Between(from_, to_));
    }

protected:
    explicit LineMotion(Property property) : property_(property) {}

    Vector3 Current(const engine::Transform& transform) const { return property_.Get(transform); }
    Vector3 End() const { return to_; }

    Plan Span(Vector3 from, Vector3 to) {
        from_ = from;
        to_ = to;
        return {Distance(from, to)};
    }

    /// For angles: no axis turns by more than half a circle.
    Plan SpanShorterWay(Vector3 from, Vector3 to) {
        for (int axis = 0; axis < 3; ++axis) to[axis] = Vorlo::clerp(from[axis], to[axis], 1);
        return Span(from, to);
    }

private:
    Property property_;
    Vector3 from_;
    Vector3 to_;
};

/// Moves or turns an object to an offset from where it would otherwise be, by the change since the last time. Whatever
/// else moves the object meanwhile adds up with it.
class Nudger {
public:
    explicit Nudger(const MotionSettings& settings)
        : space_(settings.space),
          isTurnedByLooking_(settings.args.Contains("looktarget") || OrientsToPath(settings.args)) {}

    void SetUp(const engine::Transform& transform) { startRotation_ = transform.Rotation(); }

    void Translate(engine::Transform& transform, Vector3 offset) {
        // Facing a target must not bend the way that the object set out on.
        if (isTurnedByLooking_ && space_ == engine::Space::Self) {
            transform.Translate(startRotation_ * Change(offset), engine::Space::World);
        } else {
            transform.Translate(Change(offset), space_);
        }
    }

    void Rotate(engine::Transform& transform, Vector3 offset) { transform.Rotate(Change(offset), space_); }

private:
    Vector3 Change(Vector3 offset) { return offset - std::exchange(previous_, offset); }

    Vector3 previous_;
    engine::Quaternion startRotation_;
    engine::Space space_;
    bool isTurnedByLooking_;
};

}  // namespace pyrrin::tween
