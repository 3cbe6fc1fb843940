#include "tween/kinds/line.h"

namespace pyrrin::tween {
namespace {

class Scale final : public LineMotion {
public:
    using EndOf = Vector3 (*)(const VectorArgument& argument, Vector3 start);

    Scale(const VectorArgument& argument, EndOf endOf)
        : LineMotion(Property::Scale()), argument_(argument), endOf_(endOf) {}

    Plan SetUp(engine::Transform& transform) override {
        const Vector3 start = Current(transform);
        return Span(start, endOf_(argument_, start));
    }

private:
    VectorArgument argument_;
    EndOf endOf_;
};

Vector3 Replaced(const VectorArgument& scale, Vector3 start) {
    return scale.Resolve(start);
}

Vector3 Multiplied(const VectorArgument& amount, Vector3 start) {
    return start * amount.Resolve({1, 1, 1});
}

Vector3 Added(const VectorArgument& amount, Vector3 start) {
    return start + amount.Resolve();
}

}  // namespace

MotionPtr MakeScale(const MotionSettings& settings) {
    Vorlo::Args args = settings.args;
    if (settings.method == "by") return std::make_unique<Scale>(VectorArgument::Amount(args), Multiplied);
    if (settings.method == "add") return std::make_unique<Scale>(VectorArgument::Amount(args), Added);
    if (settings.method != "to") return nullptr;
    if (args.Contains("path")) return MakeScaleOnPath(settings);
    return std::make_unique<Scale>(VectorArgument::Scale(args), Replaced);
}

}  // namespace pyrrin::tween
