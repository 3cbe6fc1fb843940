/*
 * Holds the table that turns an ease into a curve, and the formulas that do not fit it. An ease's
 * number is its index in CURVES and in easeTypes, so both must keep the order of the enumerators.
 * GetEasingFunction hands out the curve alone; start, end and progress come in when the result is
 * called.
 */
#include "tween/vorlo_easing.h"

#include <algorithm>

#include "engine/motion/easing.h"
#include "tween/vorlo.h"

namespace pyrrin {
namespace {

using namespace engine::easing;

constexpr float PI = std::numbers::pi_v<float>;

float Spring(float progress) {
    const float t = Clamp01(progress);
    // The clamp above matters here: past 1 the base 1 - t would be negative, and a fractional
    // power of that is not a number. At 0.5 the function returns about 1.05, so the goal is
    // already passed halfway.
    const float swing = std::sin(t * PI * (0.2f + 2.5f * InPower<3>(t))) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

// Each half covers half the way, so it backs up further to overshoot by the same tenth.
float InBackHalf(float t) {
    return InBackBy(t, BACK_OVERSHOOT * 1.525f);
}

// clang-format off
constexpr std::array<float (*)(float), EASE_COUNT> CURVES = {
    InPower<2>,          OutQuad,              InOut<InPower<2>>,
    InPower<3>,          Mirrored<InPower<3>>, InOut<InPower<3>>,
    InPower<4>,          Mirrored<InPower<4>>, InOut<InPower<4>>,
    InPower<5>,          Mirrored<InPower<5>>, InOut<InPower<5>>,
    InSine,              OutSine,              InOut<InSine>,
    InExpo,              Mirrored<InExpo>,     InOut<InExpo>,
    InCirc,              Mirrored<InCirc>,     InOut<InCirc>,
    Clamp01,             Spring,
    Mirrored<OutBounce>, OutBounce,            InOut<Mirrored<OutBounce>>,
    InBack,              Mirrored<InBack>,     InOut<InBackHalf>,
    InElastic,           Mirrored<InElastic>,  InOut<InElastic>,
};
// clang-format on

}  // namespace

constinit const std::array<std::string_view, EASE_COUNT> VorloX::easeTypes = [] {
    std::array<std::string_view, EASE_COUNT> names;
    // Copies the first 32 of the 33 names, which leaves out punch.
    std::copy_n(EnumNames(VorloEaseType{}).begin(), EASE_COUNT, names.begin());
    return names;
}();

std::string_view VorloX::Ease(EaseType type) {
    return easeTypes[CheckIndex(static_cast<int>(type), EASE_COUNT)];
}

Vorlo::EasingFunction Vorlo::GetEasingFunction(EaseType type) {
    // Punch has index 32, one past the last curve.
    return {CURVES[CheckIndex(static_cast<int>(type), EASE_COUNT)]};
}

float Vorlo::punch(float amplitude, float value) {
    // The decay is still 1/1024 at 1, so the end has to be set to 0.
    if (value == 0 || value == 1) return 0;
    return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * PI / 0.3f);
}

float Vorlo::clerp(float start, float end, float value) {
    const float turn = end - start;
    // From 350 to 10 the turn is -340, which becomes 20. Halfway that gives 360, as the result is
    // not wrapped.
    return start + (turn < -180 ? turn + 360 : turn > 180 ? turn - 360 : turn) * value;
}

}  // namespace pyrrin
