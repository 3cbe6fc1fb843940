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

}  // namespace easing

/// The eases that a Tween can be given.
enum class Ease { Linear, OutQuad, InSine, OutSine };

constexpr auto EnumNames(Ease) {
    return std::array{"Linear", "OutQuad", "InSine", "OutSine"};
}

}  // namespace pyrrin::engine
