#pragma once

#include <array>

#include "base/vector.h"

namespace pyrrin::engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

constexpr auto EnumNames(Alignment) {
    return std::array{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

/// The share of the spare room that goes to the left of and above what is aligned: 0, 0.5 or 1.
constexpr Vector2 SpareShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {column * 0.5f, row * 0.5f};
}

}  // namespace pyrrin::engine
