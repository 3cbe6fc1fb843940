#pragma once

#include <concepts>
#include <limits>

#include "base/error.h"

// Integer arithmetic and conversions that are defined for every input.

namespace pyrrin {

template <std::integral T>
constexpr T WrapAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapSub(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapMul(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapNegate(T a) {
    return WrapSub<T>(0, a);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// Truncating division. Raises DivideByZero; the lowest value over -1 wraps.
template <std::signed_integral T>
constexpr T Divide(T a, std::type_identity_t<T> b) {
    if (b == 0) Raise(ErrorKind::DivideByZero, "division by zero");
    return b == -1 ? WrapNegate(a) : a / b;
}

/// The remainder of Divide, with the sign of `a`.
template <std::signed_integral T>
constexpr T Remainder(T a, std::type_identity_t<T> b) {
    if (b == 0) Raise(ErrorKind::DivideByZero, "division by zero");
    return b == -1 ? 0 : a % b;
}

/// Truncates toward zero. Values beyond T's range give its nearest end, NaN gives 0.
template <std::integral T>
constexpr T SaturatingCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<T>(value);
    return value <= 0 ? Limits::min() : 0;
}

/// Truncates toward zero. NaN and values beyond T's range raise Overflow.
template <std::integral T>
constexpr T CheckedCast(double value) {
    using Limits = std::numeric_limits<T>;
    constexpr auto LOWEST = static_cast<double>(Limits::min());
    // For 64 bits the ones are lost in rounding, which leaves exactly the powers of two that bound the range.
    const bool fits = (value > LOWEST - 1 || value == LOWEST) && value < static_cast<double>(Limits::max()) + 1;
    if (!fits) Raise(ErrorKind::Overflow, "{} does not fit the integer type", value);
    return static_cast<T>(value);
}

/// Unlike std::clamp it allows `low` above `high`: the lower bound is tested first. NaN passes through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace pyrrin
