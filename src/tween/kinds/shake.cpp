#include "base/singleton.h"
#include "services/random48.h"
#include "tween/kinds/line.h"

namespace pyrrin::tween {
namespace {

using engine::Transform;

// Shakes are only for the eye, and with one seed a replay shows the same picture.
struct Jitter : Singleton<Jitter> {
    Random48 generator{1};

    /// From -1 to 1.
    float Next() {
        constexpr int BITS = 24;
        return static_cast<float>(generator.Next(BITS)) / ((1 << BITS) - 1) * 2 - 1;
    }
};

class Shake final : public Motion {
public:
    /// With `turnIn`, the offset is a turn about those axes; otherwise it is added to the property.
    Shake(Vorlo::Args args, Property property, std::optional<engine::Space> turnIn = std::nullopt)
        : property_(property), amount_(VectorArgument::Amount(args).Resolve()), turnIn_(turnIn) {}

    Plan SetUp(Transform& transform) override {
        root_ = property_.Get(transform);
        return {};
    }

    void Apply(Transform& transform, Progress progress) override {
        Jitter& jitter = Jitter::I();
        const Vector3 offset =
            amount_ * Vector3{jitter.Next(), jitter.Next(), jitter.Next()} * (1 - progress.percentage);
        property_.Set(transform, turnIn_ ? root_ : root_ + offset);
        if (turnIn_ && offset != Vector3{}) transform.Rotate(offset, *turnIn_);
    }

private:
    Property property_;
    Vector3 root_;
    Vector3 amount_;
    std::optional<engine::Space> turnIn_;
};

class Punch final : public Motion {
public:
    using Nudge = void (Nudger::*)(Transform&, Vector3);

    Punch(const MotionSettings& settings, Nudge nudge)
        : amount_(VectorArgument::Amount(settings.args).Resolve()), nudger_(settings), nudge_(nudge) {}

    Plan SetUp(Transform& transform) override {
        nudger_.SetUp(transform);
        return {};
    }

    void Apply(Transform& transform, Progress progress) override {
        (nudger_.*nudge_)(transform, amount_ * Vorlo::punch(1, progress.percentage));
    }

private:
    Vector3 amount_;
    Nudger nudger_;
    Nudge nudge_;
};

class PunchScale final : public Motion {
public:
    explicit PunchScale(Vorlo::Args args) : amount_(VectorArgument::Amount(args).Resolve()) {}

    Plan SetUp(Transform& transform) override {
        start_ = transform.LocalScale();
        return {};
    }

    void Apply(Transform& transform, Progress progress) override {
        transform.SetLocalScale(start_ + amount_ * Vorlo::punch(1, progress.percentage));
    }

private:
    Vector3 start_;
    Vector3 amount_;
};

}  // namespace

MotionPtr MakeShake(const MotionSettings& settings) {
    Vorlo::Args args = settings.args;
    if (settings.method == "position") return std::make_unique<Shake>(args, Property::Position(settings.isLocal));
    if (settings.method == "rotation") return std::make_unique<Shake>(args, Property::Angles(false), settings.space);
    if (settings.method == "scale") return std::make_unique<Shake>(args, Property::Scale());
    return nullptr;
}

MotionPtr MakePunch(const MotionSettings& settings) {
    if (settings.method == "position") return std::make_unique<Punch>(settings, &Nudger::Translate);
    if (settings.method == "rotation") return std::make_unique<Punch>(settings, &Nudger::Rotate);
    if (settings.method == "scale") return std::make_unique<PunchScale>(settings.args);
    return nullptr;
}

}  // namespace pyrrin::tween
