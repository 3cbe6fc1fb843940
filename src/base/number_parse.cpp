#include <algorithm>
#include <charconv>
#include <limits>

#include "base/error.h"
#include "base/number_text.h"

namespace pyrrin {
namespace {

std::string_view TrimAscii(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

/// Removes a leading sign and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative;
}

template <typename T>
std::errc ReadAll(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    return stop == end ? status : std::errc::invalid_argument;
}

template <std::integral T>
std::errc Read(std::string_view text, T& value) {
    const bool negative = TakeSign(text);
    std::uint64_t magnitude = 0;
    if (const std::errc status = ReadAll(text, magnitude); status != std::errc{}) {
        return status;
    }
    const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(std::numeric_limits<T>::min())
                                         : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    value = static_cast<T>(negative ? 0 - magnitude : magnitude);
    return magnitude > limit ? std::errc::result_out_of_range : std::errc{};
}

/// Whether a well-formed, unsigned text that is out of range is too small rather than too large.
bool IsUnderflow(std::string_view text) {
    const std::size_t marker = std::min(text.find_first_of("eE"), text.size());
    const auto point = static_cast<std::int64_t>(std::min(text.find('.'), marker));
    const auto firstDigit = static_cast<std::int64_t>(text.find_first_of("123456789"));
    std::int32_t exponent = 0;
    if (marker < text.size() && Read(text.substr(marker + 1), exponent) != std::errc{}) {
        return text[marker + 1] == '-';
    }
    return point - firstDigit + exponent < 0;
}

template <std::floating_point T>
std::errc Read(std::string_view text, T& value) {
    const bool negative = TakeSign(text);
    std::errc status{};
    if (text == "NaN") {
        value = std::numeric_limits<T>::quiet_NaN();
    } else if (text == "Infinity") {
        value = std::numeric_limits<T>::infinity();
    } else if (text.find_first_of("0123456789.") != 0) {
        status = std::errc::invalid_argument;
    } else if (status = ReadAll(text, value); status == std::errc::result_out_of_range && IsUnderflow(text)) {
        value = 0;
        status = {};
    }
    value = negative ? -value : value;
    return status;
}

}  // namespace

template <typename T>
std::optional<T> TryParseNumber(std::string_view text) {
    T value{};
    return Read(TrimAscii(text), value) == std::errc{} ? std::optional(value) : std::nullopt;
}

template <typename T>
T ParseNumber(std::string_view text) {
    T value{};
    const std::errc status = Read(TrimAscii(text), value);
    if (status == std::errc::result_out_of_range) {
        Raise(ErrorKind::Overflow, "the number {} is out of range", text);
    }
    if (status != std::errc{}) {
        Raise(ErrorKind::NumberFormat, "\"{}\" is not a valid number", text);
    }
    return value;
}

#define PYRRIN_PARSE(T)                                            \
    template std::optional<T> TryParseNumber<T>(std::string_view); \
    template T ParseNumber<T>(std::string_view)
PYRRIN_PARSE(std::int8_t);
PYRRIN_PARSE(std::uint8_t);
PYRRIN_PARSE(std::int16_t);
PYRRIN_PARSE(std::uint16_t);
PYRRIN_PARSE(std::int32_t);
PYRRIN_PARSE(std::uint32_t);
PYRRIN_PARSE(std::int64_t);
PYRRIN_PARSE(std::uint64_t);
PYRRIN_PARSE(float);
PYRRIN_PARSE(double);
#undef PYRRIN_PARSE

std::optional<bool> TryParseBool(std::string_view text) {
    text = TrimAscii(text);
    const auto is = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; });
    };
    if (is("true") || is("false")) {
        return is("true");
    }
    return std::nullopt;
}

bool ParseBool(std::string_view text) {
    const std::optional<bool> value = TryParseBool(text);
    if (!value) {
        Raise(ErrorKind::NumberFormat, "\"{}\" is neither true nor false", text);
    }
    return *value;
}

}  // namespace pyrrin
