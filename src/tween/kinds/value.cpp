#include "tween/kinds/motion.h"

namespace pyrrin::tween {
namespace {

template <class T>
class ValueMotion final : public Motion {
public:
    explicit ValueMotion(Vorlo::Args args)
        : from_(args.Required<T>("from")), to_(args.Required<T>("to")), current_(from_) {}

    Plan SetUp(engine::Transform&) override {
        if constexpr (std::is_same_v<T, float>) {
            return {std::abs(to_ - from_)};
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
            return {Distance(from_, to_)};
        } else {
            return {};
        }
    }

    void Apply(engine::Transform&, Progress progress) override {
        if constexpr (std::is_same_v<T, Rect>) {
            const Vector2 corner = progress.Between(from_.Min(), to_.Min());
            const Vector2 size = progress.Between(from_.Size(), to_.Size());
            current_ = Rect{corner.x, corner.y, size.x, size.y};
        } else {
            current_ = progress.Between(from_, to_);
        }
    }

    const VorloValue* CurrentValue() const override { return &current_; }

private:
    T from_;
    T to_;
    VorloValue current_;
};

class Waiting final : public Motion {
public:
    Plan SetUp(engine::Transform&) override { return {}; }
    void Apply(engine::Transform&, Progress) override {}
};

}  // namespace

MotionPtr MakeValue(const MotionSettings& settings) {
    if (settings.method == "float") return std::make_unique<ValueMotion<float>>(settings.args);
    if (settings.method == "vector2") return std::make_unique<ValueMotion<Vector2>>(settings.args);
    if (settings.method == "vector3") return std::make_unique<ValueMotion<Vector3>>(settings.args);
    if (settings.method == "color") return std::make_unique<ValueMotion<Color>>(settings.args);
    if (settings.method == "rect") return std::make_unique<ValueMotion<Rect>>(settings.args);
    return nullptr;
}

MotionPtr MakeCallback(const MotionSettings& /*settings*/) {
    return std::make_unique<Waiting>();
}

}  // namespace pyrrin::tween
