/*
 * Computes roots, exponentials, logarithms and trigonometry using only fixed-point and integer
 * arithmetic. Most functions first reduce the argument, by folding an angle, splitting off a
 * tabulated power or dividing by ten, and then sum a short series through SumSeries. Exact cases
 * are answered before the series, which would only come close to them.
 */
#include <array>
#include <optional>

#include "base/numeric.h"
#include "fixed/float.h"

// Each product and quotient rounds, so regrouping an expression here changes what clients compute.

namespace pyrrin {
namespace {

constexpr Float DEGREES_90 = Float::New(90);
constexpr Float DEGREES_180 = Float::New(180);
constexpr Float EXP_CAP = Float::New(9999999);
constexpr Float LOG_OF_NEGATIVE = Float::New(-99999);

/// The arctangents of 1 to 10, then of 100.
constexpr std::array ATAN_TABLE = {
    Float::New(0, 7853982), Float::New(1, 1071487), Float::New(1, 2490458), Float::New(1, 3258177),
    Float::New(1, 3734008), Float::New(1, 4056476), Float::New(1, 4288993), Float::New(1, 4464413),
    Float::New(1, 4601391), Float::New(1, 4711277), Float::New(1, 5607967),
};

/// The first ten powers of e.
constexpr std::array EXP_TABLE = {
    Float::E,
    Float::New(7, 3890561),
    Float::New(20, 855369, 7),
    Float::New(54, 5981500),
    Float::New(148, 4131591),
    Float::New(403, 4287935),
    Float::New(1096, 6331584),
    Float::New(2980, 9579870),
    Float::New(8103, 839276, 7),
    Float::New(22026, 4657948),
};

// Terms that have not vanished by then never will, and summing billions of them would freeze the game.
constexpr std::int32_t MAX_TERMS = 1'000'000;

/// Sums `terms` terms, but at least the first. `next` makes a term from the one before and its index, from 1, by
/// scaling it: after a zero there are only zeros.
template <class Next>
Float SumSeries(Float first, std::int64_t terms, Next next) {
    Float sum = first;
    Float term = first;
    // `first` counts as a term, so 5 terms run `i` from 1 to 4.
    for (std::int32_t i = 1; i < terms && term != Float::zero; ++i) {
        if (i == MAX_TERMS) Raise(ErrorKind::Overflow, "the series does not converge in {} terms", i);
        term = next(term, i);
        sum += term;
    }
    return sum;
}

/// 2i + 1.
std::int32_t Odd(std::int32_t i) {
    return WrapAdd(WrapMul(i, 2), 1);
}

/// The sine of a folded angle that lies on an axis.
std::optional<Float> ExactSin(Float angle) {
    // Sin and FastSin pass their folded angle and Cos passes 90 - |angle|, so a cosine at 180
    // arrives as -90 and gives exactly -1.
    if (angle == DEGREES_90) return Float::unit;
    if (angle == -DEGREES_90) return -Float::unit;
    if (angle.internal_value == 0 || Float::Abs(angle) == DEGREES_180) return Float::zero;
    return std::nullopt;
}

/// Euler's series, for magnitudes below 1.
Float AtanSeries(Float tval, std::int32_t times) {
    // Each term is the one before times 2i / (2i + 1) * t^2 / (1 + t^2). For 0.5, y and z are both
    // 0.4, and the terms run 0.4, 0.0533, 0.0085.
    const Float y = tval / (tval * tval + 1);
    const Float z = 2 * y * tval;
    return SumSeries(y, times, [z](Float term, std::int32_t i) { return term / Odd(i) * i * z; });
}

/// For 1 and above.
Float AtanByTable(Float t) {
    if (t <= 10) {
        // 2.5 lands halfway between the entries for 2 and 3. Exactly 10 reads the last two entries
        // with a fraction of 0, which gives the entry for 10.
        const auto whole = static_cast<std::size_t>(t.int_value());
        return Float::Lerp(ATAN_TABLE[whole - 1], ATAN_TABLE[whole], Float::Frac(t));
    }
    if (t <= 100) return Float::Lerp(ATAN_TABLE[9], ATAN_TABLE[10], (t - 10) / 90);
    // d / (1 + d) climbs toward 1 as t grows, so the result approaches a quarter turn: 101 is
    // halfway there from the entry for 100.
    return Float::Lerp(ATAN_TABLE[10], Float::Half_PI, (t - 100) / (1 + (t - 100)));
}

}  // namespace

Float Float::Sqrt(Float f) {
    if (f.internal_value < 1) return zero;

    std::uint64_t rest = f.Bits();
    std::uint64_t root = 0;
    // Finds the integer root of the raw value digit by digit in base 4, starting from the largest
    // power of four that fits.
    std::uint64_t bit = std::uint64_t{1} << 62;
    while (bit > rest) bit /= 4;
    for (; bit != 0; bit /= 4) {
        const bool fits = rest >= root + bit;
        if (fits) rest -= root + bit;
        root = root / 2 + (fits ? bit : 0);
    }
    // The root of a value scaled by 2^20 is scaled by 2^10, so ten more bits restore the scale.
    // For 2, raw 2097152 has the root 1448, which becomes 1.4140625.
    return FromBits(root << (FRACTION_BITS / 2));
}

Float Float::Exp(Float n, std::int32_t times) {
    if (n == unit) return E;
    if (n == zero) return unit;
    if (n > 20) return EXP_CAP;
    // The result would be raw 0 from about -14 down anyway. The bound also keeps `rest` below 11
    // after the subtraction, and so the table index within 9.
    if (n <= -21) return zero;

    // Works on the magnitude and inverts at the end. 12.5 becomes e^10 from the table, times e^2
    // from the table, times the series for 0.5.
    Float rest = Abs(n);
    Float power = unit;
    if (rest > 10) {
        power = EXP_TABLE.back();
        rest = rest - 10;
    }
    if (rest >= 1) power = power * EXP_TABLE[static_cast<std::size_t>(rest.int_value() - 1)];
    if (Frac(rest) > 0) power = power * ExpLow(Frac(rest), times);
    return n < 0 ? 1 / power : power;
}

Float Float::ExpLow(Float n, std::int32_t times) {
    // Term i is n^i / i!. With 5 terms, 0.5 gives about 1.6484.
    return SumSeries(unit, times, [n](Float term, std::int32_t i) { return term / i * n; });
}

Float Float::LogE(Float x, std::int32_t times) {
    // Zero passes this test and goes to LogELow, whose default term count makes it about -3.96.
    if (x < 0) return LOG_OF_NEGATIVE;
    if (x == unit) return zero;
    return x < 1 ? LogELow(x, times) : LogEHigh(x);
}

Float Float::LogELow(Float x, std::int32_t times) {
    const Float d = x - 1;
    // Sums d - d^2/2 + d^3/3 and so on: for 0.5 the terms start -0.5, -0.125, -0.0417. One term
    // fewer than `times` is summed, and the subtraction is done in 64 bits so that the lowest
    // count cannot overflow.
    return SumSeries(d, std::int64_t{times} - 1, [d](Float term, std::int32_t i) { return -term * i / (i + 1) * d; });
}

Float Float::LogEHigh(Float x) {
    Float sum = zero;
    // Takes out factors of ten: 50 goes to 5 and then 0.5, giving 2 * ln 10 + ln 0.5, about 3.912.
    for (; x > 1; x = x / 10) sum += LOG_E_10;
    return x == zero ? sum : sum + LogELow(x);
}

Float Float::Log(Float x, Float y, std::int32_t times) {
    // A base of 1 has the logarithm `zero`, so while that is raw 0 the quotient is 999999.
    return LogE(y, times) / LogE(x, times);
}

Float Float::Log10(Float x, std::int32_t times) {
    return LogE(x, times) / LOG_E_10;
}

Float Float::Pow(Float x, Float y) {
    // Takes on the limits of both functions: a power whose exponent of e exceeds 20 is capped, and
    // a negative `x` with a `y` of 1 or 2 gives `zero`.
    return Exp(y * LogE(x));
}

Float Float::DEGS_2_RADS(Float angles) {
    return angles * RADS_PER_DEG;
}

Float Float::RADS_2_DEGS(Float rads) {
    return rads * DEGS_PER_RAD;
}

Float Float::ClipAngle(Float angle) {
    // The remainder has the sign of the angle, so one turn either way is enough: 270 becomes -90
    // and -270 becomes 90.
    const Float rest = angle % 360;
    return rest > 180 ? rest - 360 : rest < -180 ? rest + 360 : rest;
}

Float Float::Sin(Float angles, std::int32_t times) {
    const Float angle = ClipAngle(angles);
    if (const auto exact = ExactSin(angle)) return *exact;

    const Float x = DEGS_2_RADS(angle);
    // The divisor is 2i(2i + 1): 6, 20, 42.
    return SumSeries(x, times,
                     [x2 = x * x](Float term, std::int32_t i) { return -term / WrapMul(Odd(i), Odd(i) - 1) * x2; });
}

Float Float::Cos(Float angles, std::int32_t times) {
    const Float angle = ClipAngle(angles);
    if (const auto exact = ExactSin(90 - Abs(angle))) return *exact;

    const Float x = DEGS_2_RADS(angle);
    // The divisor is (2i - 1)2i: 2, 12, 30.
    return SumSeries(unit, times,
                     [x2 = x * x](Float term, std::int32_t i) { return -term / WrapMul(Odd(i - 1), Odd(i) - 1) * x2; });
}

Float Float::Tan(Float angles, std::int32_t times) {
    // At 90 and -90 Cos returns `zero` itself. If that is raw 0, the division answers 999999
    // without looking at the sign of the sine.
    return Sin(angles, times) / Cos(angles, times);
}

Float Float::FastSin(Float angles, bool clip) {
    const Float angle = clip ? ClipAngle(angles) : angles;
    if (const auto exact = ExactSin(angle)) return *exact;

    const Float x = DEGS_2_RADS(angle);
    // A parabola through the sine's zeros and peaks, which the next line bends toward the curve.
    // At 30 degrees `y` is about 0.5556 and the result about 0.4926.
    const Float y = FAST_SIN_MAGIC_B * x + FAST_SIN_MAGIC_C * x * Abs(x);
    return FAST_SIN_MAGIC_NUMER * (y * Abs(y) - y) + y;
}

Float Float::FastCos(Float angles) {
    return FastSin(angles + 90);
}

Float Float::FastTan(Float angles) {
    return FastSin(angles) / FastCos(angles);
}

Float Float::Asin(Float sval, std::int32_t times) {
    if (sval >= 1) return Half_PI;
    if (sval <= -1) return -Half_PI;
    if (sval.internal_value == 0) return zero;

    const Float h = sval * sval * inverse_1_2;
    return SumSeries(sval, times, [h](Float term, std::int32_t i) {
        // With `h` as half the square, the first steps multiply by x^2 * 1/6 and x^2 * 9/20.
        return term * h * WrapMul(Odd(i - 1), Odd(i - 1)) / WrapMul(Odd(i), i);
    });
}

Float Float::Acos(Float cval, std::int32_t times) {
    return Half_PI - Asin(cval, times);
}

Float Float::Atan(Float tval, std::int32_t times) {
    if (Abs(tval) < 1) return AtanSeries(tval, times);
    // The table covers positive arguments only, so the sign is taken off and put back.
    return tval < 0 ? -AtanByTable(-tval) : AtanByTable(tval);
}

Float Float::Lerp(Float from, Float to, Float t) {
    // At 1 the first product vanishes and the result is exactly `to`.
    return t <= 0 ? from : (unit - t) * from + t * to;
}

}  // namespace pyrrin
