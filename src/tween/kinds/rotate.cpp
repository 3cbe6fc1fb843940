#include "tween/kinds/line.h"
#include "tween/kinds/look_step.h"

namespace pyrrin::tween {
namespace {

class RotateTo final : public LineMotion {
public:
    explicit RotateTo(const MotionSettings& settings)
        : LineMotion(Property::Angles(settings.isLocal)), goal_(VectorArgument::Rotation(settings.args)) {}

    Plan SetUp(engine::Transform& transform) override {
        const Vector3 start = Current(transform);
        return SpanShorterWay(start, goal_.Resolve(start));
    }

private:
    VectorArgument goal_;
};

class RotateBy final : public Motion {
public:
    RotateBy(const MotionSettings& settings, float degreesPerUnit)
        : degrees_(VectorArgument::Amount(settings.args).Resolve() * degreesPerUnit), nudger_(settings) {}

    Plan SetUp(engine::Transform&) override { return {Length(degrees_)}; }

    void Apply(engine::Transform& transform, Progress progress) override {
        nudger_.Rotate(transform, degrees_ * progress.Eased());
    }

private:
    Vector3 degrees_;
    Nudger nudger_;
};

class LookTo final : public LineMotion {
public:
    explicit LookTo(const MotionSettings& settings)
        : LineMotion(Property::Angles(settings.isLocal)), look_(settings.args) {}

    Plan SetUp(engine::Transform& transform) override {
        const std::optional<Vector3> target = look_.Target();
        if (!target) return {.error = "Vorlo Error: LookTo needs a 'looktarget' property!"};
        return SpanShorterWay(transform.EulerAngles(), look_.AnglesFacing(transform, *target));
    }

private:
    LookStep look_;
};

}  // namespace

MotionPtr MakeRotate(const MotionSettings& settings) {
    if (settings.method == "add") return std::make_unique<RotateBy>(settings, 1.0f);
    if (settings.method == "by") return std::make_unique<RotateBy>(settings, 360.0f);
    if (settings.method != "to") return nullptr;
    return settings.args.Contains("path") ? MakeRotateOnPath(settings) : std::make_unique<RotateTo>(settings);
}

MotionPtr MakeLook(const MotionSettings& settings) {
    return settings.method == "to" ? std::make_unique<LookTo>(settings) : nullptr;
}

}  // namespace pyrrin::tween
