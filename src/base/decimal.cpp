#include "base/decimal.h"

#include <fmt/compile.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/error.h"

namespace pyrrin {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr int MAX_PLACES = 28;
constexpr int DOUBLE_DIGITS = 15;

struct Scientific {
    std::int64_t digits = 0;
    int exponent = 0;
};

/// The magnitude of `value` as `digits` * 10^`exponent`, rounded to `count` digits.
Scientific Round(double value, int count) {
    std::string text = fmt::format("{:.{}e}", std::fabs(value), count - 1);
    std::erase(text, '.');
    const std::size_t marker = text.find('e');
    return {std::stoll(text.substr(0, marker)), std::stoi(text.substr(marker + 1)) - (count - 1)};
}

}  // namespace

Decimal::Decimal(std::int64_t digits, int places) : negative_(digits < 0) {
    if (places < 0 || places > MAX_PLACES) {
        Raise(ErrorKind::InvalidArgument, "a decimal cannot have {} places", places);
    }
    for (; places > 0 && digits % 10 == 0; --places) {
        digits /= 10;
    }
    low_ = negative_ ? 0 - static_cast<std::uint64_t>(digits) : static_cast<std::uint64_t>(digits);
    places_ = static_cast<std::uint8_t>(places);
}

Decimal Decimal::FromDouble(double value) {
    if (!(std::fabs(value) < 0x1p96)) Raise(ErrorKind::Overflow, "{} does not fit a decimal", value);
    Scientific number = Round(value, DOUBLE_DIGITS);
    if (const int excess = -number.exponent - MAX_PLACES; excess >= DOUBLE_DIGITS) {
        return Decimal(std::llround(value * 1e28), MAX_PLACES);
    } else if (excess > 0) {
        number = Round(value, DOUBLE_DIGITS - excess);
    }

    Decimal result(value < 0 ? -number.digits : number.digits, std::max(-number.exponent, 0));
    Uint128 digits = result.low_;
    for (int i = 0; i < number.exponent; ++i) digits *= 10;
    result.low_ = static_cast<std::uint64_t>(digits);
    result.high_ = static_cast<std::uint32_t>(digits >> 64);
    return result;
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int Decimal::SignificantDigits() const {
    char text[32];
    const char* end = fmt::format_to(text, FMT_COMPILE("{}"), Uint128{high_} << 64 | low_);
    return static_cast<int>(std::string_view(text, end).find_last_not_of('0') + 1);
}

std::string Decimal::ToString() const {
    std::string text = fmt::format("{:0{}}", Uint128{high_} << 64 | low_, places_ + 1);
    if (places_ > 0) text.insert(text.size() - places_, 1, '.');
    return negative_ ? '-' + text : text;
}

}  // namespace pyrrin
