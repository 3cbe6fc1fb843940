/*
 * Converts fixed-point numbers from and to floating point, text and bytes, and implements division
 * and remainder. It also owns the assignable zero, which `Float::zero` refers to and which empty
 * text and a zero dividend return.
 */
#include "fixed/float.h"

#include <cmath>

#include "base/number_text.h"
#include "base/numeric.h"
#include "base/singleton.h"

namespace pyrrin {
namespace {

constexpr Float QUOTIENT_BY_ZERO = Float::New(999999);

// Not inside the singleton, so that reading it in the middle of arithmetic is a single load.
constinit Float currentZero;

struct ZeroRestorer : Singleton<ZeroRestorer, ShutdownPhase::Foundation> {
    ~ZeroRestorer() { currentZero = {}; }
};

Float FromScaled(double scaled) {
    return Float::New(std::isinf(scaled) ? std::numeric_limits<std::int64_t>::min()
                                         : SaturatingCast<std::int64_t>(scaled));
}

// The lowest raw value has no positive counterpart and Abs wraps it to itself, but the unsigned
// cast still yields its true magnitude, 2^63.
std::uint64_t Magnitude(Float f) {
    return static_cast<std::uint64_t>(Float::Abs(f).internal_value);
}

std::size_t TakeIndex(std::int32_t& offset, std::size_t size) {
    const std::int32_t index = offset;
    offset = WrapAdd(offset, 1);
    return CheckIndex(index, size);
}

}  // namespace

constinit const Float& Float::zero = currentZero;

void Float::SetZero(Float value) {
    // Creates the singleton, whose destructor puts raw 0 back.
    ZeroRestorer::I();
    currentZero = value;
}

Float Float::New(float value) {
    return FromScaled(value * static_cast<float>(RAW_UNIT));
}

Float Float::New(double value) {
    return FromScaled(value * static_cast<double>(RAW_UNIT));
}

Float Float::New(std::string_view desc) {
    if (desc.empty()) return zero;

    bool negative = false;
    bool inFraction = false;
    std::int64_t weight = RAW_UNIT;
    Float result;
    for (const char c : desc) {
        const std::int32_t digit = c - '0';
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            inFraction = true;
        } else if (digit >= 0 && digit <= 9) {
            // The weight truncates at each digit: 104857, 10485 and so on down to 1, then 0 from
            // the seventh decimal. So "1.5" becomes 1048576 + 5 * 104857 = 1572861, three raw
            // units below 1.5.
            if (inFraction) weight /= 10;
            result = (inFraction ? result : result * 10) + New(digit * weight);
        } else if (std::string_view("DFdf").find(c) == std::string_view::npos) {
            Raise(ErrorKind::NumberFormat, "Float construction exception! {} is not a float!", desc);
        }
    }
    return negative ? -result : result;
}

std::string Float::ToString() const {
    return NumberText(flt_value());
}

void Float::Serialize(Float f, std::span<std::uint8_t> buf, std::int32_t& offset) {
    for (int i = 0; i < sizeInBytes; ++i) {
        buf[TakeIndex(offset, buf.size())] = static_cast<std::uint8_t>(f.Bits() >> (8 * i));
    }
}

Float Float::Deserialize(std::span<const std::uint8_t> buf, std::int32_t& offset) {
    std::uint64_t bits = 0;
    for (int i = 0; i < sizeInBytes; ++i) bits |= std::uint64_t{buf[TakeIndex(offset, buf.size())]} << (8 * i);
    return FromBits(bits);
}

Float operator/(Float a, Float b) {
    // Tested before the dividend, so 0 / 0 is 999999 too.
    if (b.internal_value == 0) return QUOTIENT_BY_ZERO;
    if (a.internal_value == 0) return Float::zero;

    __extension__ using Wide = unsigned __int128;
    // The shifted dividend can need 84 bits. Dividing magnitudes and restoring the sign afterwards
    // truncates toward zero: -1 / 3 gives raw -349525.
    const Float quotient =
        Float::FromBits(static_cast<std::uint64_t>((Wide{Magnitude(a)} << Float::FRACTION_BITS) / Magnitude(b)));
    return (a < 0) != (b < 0) ? -quotient : quotient;
}

Float operator%(Float a, Float b) {
    // Both raw values share one scale, so their remainder needs no rescaling: 7.5 % 2 is 1.5.
    return b.internal_value == 0 ? a : Float::New(Remainder(a.internal_value, b.internal_value));
}

}  // namespace pyrrin
