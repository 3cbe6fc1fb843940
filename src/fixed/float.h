#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace pyrrin {

/// A type that mixes with a Float in arithmetic. A 64-bit integer does not: it would be taken as a raw value.
template <typename T>
concept FloatOperand = std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, double>;

/// A deterministic number: a signed 64-bit integer holding the value times 2^20. Clients must agree bit for bit, so
/// every rounding, every grouping and every constant's last digit is part of the contract. Nothing saturates and no
/// arithmetic raises: results wrap.
class Float {
public:
    static constexpr int FRACTION_BITS = 20;
    static constexpr std::int64_t RAW_UNIT = std::int64_t{1} << FRACTION_BITS;
    static constexpr std::int32_t sizeInBytes = 8;
    /// Default term counts of the series. Fewer terms are faster and coarser.
    static constexpr std::int32_t TERMS = 5;
    static constexpr std::int32_t LOG_TERMS = 30;

    static const Float EPSILON, E, LOG_E_10, DEGS_PER_RAD, RADS_PER_DEG;
    static const Float FAST_SIN_MAGIC_NUMER, FAST_SIN_MAGIC_B, FAST_SIN_MAGIC_C;
    static const Float PI, SQUARD_PI, Half_PI, Two_PI, Inv_Two_Pi;
    static const Float unit, maximum, minimum;
    static const Float inverse_1_2, inverse_1_3, inverse_1_4, inverse_1_5;
    static const Float inverse_1_6, inverse_1_7, inverse_1_8, inverse_1_9;
    static const Float DECIMAL_DOT_1, DECIMAL_DOT_2, DECIMAL_DOT_3, DECIMAL_DOT_4;

    /// Raw 0 unless a script has assigned it. The functions that answer zero answer this value.
    static const Float& zero;
    /// Call only while no other thread computes. ResetSingletons undoes it.
    static void SetZero(Float value);

    /// The raw value.
    std::int64_t internal_value = 0;

    constexpr Float() = default;

    static constexpr Float New(std::int32_t high) { return New(high * RAW_UNIT); }
    /// Takes the raw value, unscaled.
    static constexpr Float New(std::int64_t value) {
        Float result;
        result.internal_value = value;
        return result;
    }
    /// Scales in the argument's precision and truncates. A finite product out of range gives the nearest limit,
    /// either infinity the lowest raw value, NaN 0.
    static Float New(float value);
    static Float New(double value);
    /// `high` plus the decimal fraction `low`, which has `decimalUnitPos` digits (0: as many as it is written with).
    /// The fraction is added whatever the sign of `high`, and one that is exact in binary comes out one unit low.
    static constexpr Float New(std::int32_t high, std::int32_t low, std::int32_t decimalUnitPos = 0);
    /// Reads up to six decimals, skipping the letters D and F. An empty text is `zero`; any other character than
    /// digits, '-' and '.' raises.
    static Float New(std::string_view desc);

    float flt_value() const { return static_cast<float>(internal_value) / RAW_UNIT; }
    double db_value() const { return static_cast<double>(internal_value) / RAW_UNIT; }
    /// Truncates toward zero.
    constexpr std::int32_t int_value() const { return static_cast<std::int32_t>(internal_value / RAW_UNIT); }
    void set_flt_value(float value) { *this = New(value); }
    void set_db_value(double value) { *this = New(value); }
    void set_int_value(std::int32_t value) { *this = New(value); }

    constexpr bool Equals(Float other) const { return *this == other; }
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(Bits() ^ (Bits() >> 32)); }
    /// The text of `flt_value`.
    std::string ToString() const;

    /// Eight bytes, least significant first. Running off the buffer raises, leaving the earlier bytes transferred and
    /// `offset` one past the failing position.
    static void Serialize(Float f, std::span<std::uint8_t> buf, std::int32_t& offset);
    static Float Deserialize(std::span<const std::uint8_t> buf, std::int32_t& offset);

    friend constexpr Float operator-(Float a) { return FromBits(0 - a.Bits()); }
    friend constexpr Float operator+(Float a, Float b) { return FromBits(a.Bits() + b.Bits()); }
    friend constexpr Float operator-(Float a, Float b) { return FromBits(a.Bits() - b.Bits()); }
    /// Rounds toward minus infinity.
    friend constexpr Float operator*(Float a, Float b) {
        // Nearly every product fits 64 bits, where multiplying and shifting are cheaper.
        std::int64_t product = 0;
        if (!__builtin_mul_overflow(a.internal_value, b.internal_value, &product)) [[likely]] {
            return New(product >> FRACTION_BITS);
        }
        __extension__ using Wide = __int128;
        return FromBits(static_cast<std::uint64_t>(Wide{a.internal_value} * b.internal_value >> FRACTION_BITS));
    }
    /// Truncates toward zero. Anything divided by zero is 999999.
    friend Float operator/(Float a, Float b);
    /// Has the sign of `a`, and is `a` itself when `b` is zero.
    friend Float operator%(Float a, Float b);

    constexpr Float& operator+=(Float other) { return *this = *this + other; }

    friend constexpr bool operator==(Float, Float) = default;
    friend constexpr auto operator<=>(Float, Float) = default;  // NOLINT(modernize-use-nullptr): a false alarm
    template <std::same_as<std::int32_t> T>
    friend constexpr auto operator<=>(Float a, T b) {
        return a <=> New(b);
    }

    /// Has only 10 significant fraction bits; `zero` for a negative argument.
    static Float Sqrt(Float f);
    /// 9999999 above 20 and `zero` from -21 down.
    static Float Exp(Float n, std::int32_t times = TERMS);
    /// The bare series, for 0 <= n < 1.
    static Float ExpLow(Float n, std::int32_t times);
    /// -99999 for a negative argument. `times` counts only below 1.
    static Float LogE(Float x, std::int32_t times = LOG_TERMS);
    /// The bare series, for x < 1.
    static Float LogELow(Float x, std::int32_t times = LOG_TERMS);
    /// For x > 1.
    static Float LogEHigh(Float x);
    /// The logarithm of `y` to the base `x`.
    static Float Log(Float x, Float y, std::int32_t times = LOG_TERMS);
    static Float Log10(Float x, std::int32_t times = LOG_TERMS);
    static Float Pow(Float x, Float y);

    static Float DEGS_2_RADS(Float angles);
    static Float RADS_2_DEGS(Float rads);
    /// Folds degrees into -180 to 180, both included.
    static Float ClipAngle(Float angle);
    /// These six take degrees. The tangents are 999999 at 90 and at -90.
    static Float Sin(Float angles, std::int32_t times = TERMS);
    static Float Cos(Float angles, std::int32_t times = TERMS);
    static Float Tan(Float angles, std::int32_t times = TERMS);
    /// Without `clip` the angle must already be folded.
    static Float FastSin(Float angles, bool clip = true);
    static Float FastCos(Float angles);
    static Float FastTan(Float angles);
    /// These three give radians.
    static Float Asin(Float sval, std::int32_t times = TERMS);
    static Float Acos(Float cval, std::int32_t times = TERMS);
    static Float Atan(Float tval, std::int32_t times = TERMS);

    /// Holds at `from` for a negative `t`, but extrapolates above 1.
    static Float Lerp(Float from, Float to, Float t);
    static constexpr Float Abs(Float f) { return f < 0 ? -f : f; }
    static constexpr Float Floor(Float f) { return New(f.internal_value & -RAW_UNIT); }
    static constexpr Float Ceil(Float f) { return Floor(f) == f ? f : Floor(f) + New(1); }
    /// Keeps the sign of `f`.
    static constexpr Float Frac(Float f) { return New(f.internal_value % RAW_UNIT); }
    /// The upper bound comes first; `low` wins when the two cross.
    static constexpr Float Clamp(Float f, Float high, Float low) { return Max(Min(f, high), low); }
    static constexpr Float Max(Float lhs, Float rhs) { return lhs > rhs ? lhs : rhs; }
    static constexpr Float Min(Float lhs, Float rhs) { return lhs < rhs ? lhs : rhs; }

private:
    constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(internal_value); }
    static constexpr Float FromBits(std::uint64_t bits) { return New(static_cast<std::int64_t>(bits)); }
};

#define PYRRIN_MIXED_OPERATOR(op)               \
    template <FloatOperand T>                   \
    constexpr Float operator op(Float a, T b) { \
        return a op Float::New(b);              \
    }                                           \
    template <FloatOperand T>                   \
    constexpr Float operator op(T a, Float b) { \
        return Float::New(a) op b;              \
    }
PYRRIN_MIXED_OPERATOR(+)
PYRRIN_MIXED_OPERATOR(-)
PYRRIN_MIXED_OPERATOR(*)
PYRRIN_MIXED_OPERATOR(/)
PYRRIN_MIXED_OPERATOR(%)
#undef PYRRIN_MIXED_OPERATOR

constexpr Float Float::New(std::int32_t high, std::int32_t low, std::int32_t decimalUnitPos) {
    std::int64_t divisor = 1;
    // A stated digit count wraps in 32 bits, where every power from the 32nd on is 0.
    for (int i = 0; i < decimalUnitPos && divisor != 0; ++i) {
        divisor = static_cast<std::int32_t>(divisor * 10);
    }
    while (decimalUnitPos < 1 && divisor <= low) {
        divisor *= 10;
    }

    Float result = New(high);
    std::int32_t rest = low;
    for (std::int64_t bit = RAW_UNIT / 2; bit != 0; bit /= 2) {
        rest = static_cast<std::int32_t>(std::int64_t{rest} * 2);
        if (rest <= 0) {
            break;
        }
        if (rest > divisor) {
            result.internal_value |= bit;
            rest = static_cast<std::int32_t>(rest - divisor);
        }
    }
    return result;
}

inline constexpr Float Float::EPSILON = New(0, 1, 3);
inline constexpr Float Float::E = New(2, 7182818);
inline constexpr Float Float::LOG_E_10 = New(2, 3025851);
inline constexpr Float Float::DEGS_PER_RAD = New(57, 2957796);
inline constexpr Float Float::RADS_PER_DEG = New(0, 1745329, 8);
// 0.225 would fit the sine better, but every client computes with 0.255.
inline constexpr Float Float::FAST_SIN_MAGIC_NUMER = New(0, 255);
inline constexpr Float Float::FAST_SIN_MAGIC_B = New(1, 2732395);
inline constexpr Float Float::FAST_SIN_MAGIC_C = -New(0, 4052847);
inline constexpr Float Float::PI = New(3, 1415926);
inline constexpr Float Float::SQUARD_PI = New(9, 8696044);
inline constexpr Float Float::Half_PI = New(1, 5707963);
inline constexpr Float Float::Two_PI = New(6, 2831853);
inline constexpr Float Float::Inv_Two_Pi = New(0, 1591550);
inline constexpr Float Float::unit = New(1);
inline constexpr Float Float::maximum = New(std::numeric_limits<std::int64_t>::max());
inline constexpr Float Float::minimum = -maximum;
inline constexpr Float Float::inverse_1_2 = New(0, 5);
inline constexpr Float Float::inverse_1_3 = New(0, 3333333);
inline constexpr Float Float::inverse_1_4 = New(0, 25);
inline constexpr Float Float::inverse_1_5 = New(0, 2);
inline constexpr Float Float::inverse_1_6 = New(0, 1666667);
inline constexpr Float Float::inverse_1_7 = New(0, 1428571);
inline constexpr Float Float::inverse_1_8 = New(0, 125);
inline constexpr Float Float::inverse_1_9 = New(0, 1111111);
inline constexpr Float Float::DECIMAL_DOT_1 = New(0, 1);
inline constexpr Float Float::DECIMAL_DOT_2 = New(0, 1, 2);
inline constexpr Float Float::DECIMAL_DOT_3 = New(0, 1, 3);
inline constexpr Float Float::DECIMAL_DOT_4 = New(0, 1, 4);

}  // namespace pyrrin
