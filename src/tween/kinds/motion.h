#pragma once

#include "tween/vorlo.h"

namespace pyrrin::tween {

/// How far a tween is.
struct Progress {
    float percentage;
    Vorlo::EasingFunction ease;

    /// The share of the way covered. It is exactly 1 at the end, which some eases miss.
    float Eased() const { return percentage == 1 ? 1 : ease.curve(percentage); }

    template <class T>
    T Between(const T& from, const T& to) const {
        return percentage == 1 ? to : LerpUnclamped(from, to, ease.curve(percentage));
    }
};

/// What setting up a motion found.
struct Plan {
    /// From start to end, for a kind that can be given a speed.
    std::optional<float> distance{};

    /// For a kind that decides its own time.
    std::optional<float> duration{};

    /// Why the tween cannot run.
    const char* error = nullptr;
};

/// What one kind of tween does to its object. Its constructor reads the arguments, and it keeps none of them.
class Motion {
public:
    virtual ~Motion() = default;

    /// Notes where the motion starts and ends. Called once, when the first cycle starts.
    virtual Plan SetUp(engine::Transform& transform) = 0;
    virtual void Apply(engine::Transform& transform, Progress progress) = 0;

    /// The place where a value tween keeps what it hands to "onupdate".
    virtual const VorloValue* CurrentValue() const { return nullptr; }

    /// The point to face, for a move that orients itself to its path.
    virtual std::optional<Vector3> Heading() const { return std::nullopt; }
};

using MotionPtr = std::unique_ptr<Motion>;

struct MotionSettings {
    Vorlo::Args args;
    std::string_view method;
    bool isLocal;
    engine::Space space;
    Vorlo::NamedValueColor namedColor;
};

/// Raises InvalidArgument for a type or method that does not exist.
MotionPtr MakeMotion(std::string_view type, const MotionSettings& settings);

/// Each gives null for a method that its type does not have.
MotionPtr MakeAudio(const MotionSettings& settings);
MotionPtr MakeCallback(const MotionSettings& settings);
MotionPtr MakeColor(const MotionSettings& settings);
MotionPtr MakeLook(const MotionSettings& settings);
MotionPtr MakeMove(const MotionSettings& settings);
MotionPtr MakePunch(const MotionSettings& settings);
MotionPtr MakeRotate(const MotionSettings& settings);
MotionPtr MakeScale(const MotionSettings& settings);
MotionPtr MakeShake(const MotionSettings& settings);
MotionPtr MakeStab(const MotionSettings& settings);
MotionPtr MakeValue(const MotionSettings& settings);

/// The "to" method of move, rotate and scale, when there is a "path".
MotionPtr MakeMoveOnPath(const MotionSettings& settings);
MotionPtr MakeRotateOnPath(const MotionSettings& settings);
MotionPtr MakeScaleOnPath(const MotionSettings& settings);

}  // namespace pyrrin::tween
