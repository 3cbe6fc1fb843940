#pragma once

#include <cstdint>

#include "base/numeric.h"

namespace pyrrin {

/// Channels run from 0 to 1; alpha is not multiplied in. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

/// A colour as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBBAA.
    static constexpr Color32 FromRgba(std::uint32_t rgba) {
        const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    constexpr bool operator==(const Color32&) const = default;
};

/// Rounds to nearest and clamps.
constexpr Color32 ToColor32(Color c) {
    constexpr auto toByte = [](float channel) { return SaturatingCast<std::uint8_t>(channel * 255.0f + 0.5f); };
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

constexpr Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace pyrrin
