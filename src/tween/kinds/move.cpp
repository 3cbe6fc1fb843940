#include "tween/kinds/line.h"

namespace pyrrin::tween {
namespace {

class MoveTo final : public LineMotion {
public:
    explicit MoveTo(const MotionSettings& settings)
        : LineMotion(Property::Position(settings.isLocal)),
          goal_(VectorArgument::Position(settings.args)),
          orients_(OrientsToPath(settings.args)) {}

    Plan SetUp(engine::Transform& transform) override {
        const Vector3 start = Current(transform);
        return Span(start, goal_.Resolve(start));
    }

    std::optional<Vector3> Heading() const override { return orients_ ? std::optional(End()) : std::nullopt; }

private:
    VectorArgument goal_;
    bool orients_;
};

class MoveBy final : public Motion {
public:
    explicit MoveBy(const MotionSettings& settings)
        : amount_(VectorArgument::Amount(settings.args).Resolve()),
          nudger_(settings),
          orients_(OrientsToPath(settings.args)) {}

    Plan SetUp(engine::Transform& transform) override {
        nudger_.SetUp(transform);
        if (orients_) heading_ = transform.Position() + amount_;
        return {Length(amount_)};
    }

    void Apply(engine::Transform& transform, Progress progress) override {
        nudger_.Translate(transform, amount_ * progress.Eased());
    }

    std::optional<Vector3> Heading() const override { return heading_; }

private:
    Vector3 amount_;
    Nudger nudger_;
    bool orients_;
    std::optional<Vector3> heading_;
};

}  // namespace

MotionPtr MakeMove(const MotionSettings& settings) {
    if (settings.method == "by" || settings.method == "add") return std::make_unique<MoveBy>(settings);
    if (settings.method != "to") return nullptr;
    return settings.args.Contains("path") ? MakeMoveOnPath(settings) : std::make_unique<MoveTo>(settings);
}

}  // namespace pyrrin::tween
