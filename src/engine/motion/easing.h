#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace pyrrin::engine {

/// Each maps progress (0 at the start, 1 at the end) to the share of the way covered. None clamps.
namespace easing {

constexpr float Linear(float t) {
    return t;
}

constexpr float OutQuad(float t) {
    return t * (2 - t);
}

inline float InSine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

inline float OutSine(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2);
}

template <int DEGREE>
constexpr float InPower(float t) {
    float result = t;
    for (int i = 1; i < DEGREE; ++i) result *= t;
    return result;
}

/// Starts at 1/1024, not at 0.
inline float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}

inline float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

/// The overshoot that backs up by a tenth of the way.
constexpr float BACK_OVERSHOOT = 1.70158f;

constexpr float InBackBy(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

constexpr float InBack(float t) {
    return InBackBy(t, BACK_OVERSHOOT);
}

inline float InElastic(float t) {
    constexpr float PERIOD = 0.3f;
    if (t == 0 || t == 1) return t;
    return InExpo(t) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / PERIOD);
}

constexpr float OutBounce(float t) {
    const auto hop = [t](float middle, float top) { return 7.5625f * InPower<2>(t - middle / 2.75f) + top; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// Turns an "in" curve into its "out" curve, and the other way round.
template <float (*CURVE)(float)>
constexpr float Mirrored(float t) {
    return 1 - CURVE(1 - t);
}

/// An "in" curve up to the middle, and its mirror image from there.
template <float (*CURVE)(float)>
constexpr float InOut(float t) {
    return t < 0.5f ? CURVE(2 * t) / 2 : 1 - CURVE(2 - 2 * t) / 2;
}

}  // namespace easing

/// The eases that a Tween can be given.
enum class Ease { Linear, OutQuad, InSine, OutSine };

constexpr auto EnumNames(Ease) {
    return std::array{"Linear", "OutQuad", "InSine", "OutSine"};
}

}  // namespace pyrrin::engine
