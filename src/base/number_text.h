#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back. Nothing here looks at the locale: the point is '.', groups are split by ','.
//
// A number format is a letter in either case with an optional precision of up to 99, or a picture:
//   (none), G, R  the shortest digits that read back; from 1E+15 and below 0.0001 with an exponent
//   G4            that many significant digits
//   F2, N2, P2    that many decimals (default 2); N adds group separators, P also scales to per cent
//   E3            scientific, with that many decimals (default 6)
//   D5, X4, x4    integers only: decimal or hexadecimal, padded with zeros
//   0.#, #,##0%   '0' is a digit that always shows and '#' one that shows when needed; ',' asks for groups and
//                 '%' for per cent; other characters, and the one after a backslash, are copied
// Halves round away from zero. An unknown letter raises a format error.

namespace pyrrin {

/// A finite number as 0.`digits` times ten to the power `point`. Lets any decimal type use the number formats.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

void AppendNumber(std::string& out, DecimalDigits number, std::string_view format);
void AppendNumber(std::string& out, double value, std::string_view format);
void AppendNumber(std::string& out, float value, std::string_view format);

namespace detail {
void AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bits,
                   std::string_view format);
}

/// Hexadecimal formats show a negative value in two's complement, as wide as its type.
template <std::integral T>
void AppendNumber(std::string& out, T value, std::string_view format) {
    const auto wide = static_cast<std::uint64_t>(value);  // NOLINT(bugprone-signed-char-misuse): the sign must extend
    const bool negative = std::is_signed_v<T> && static_cast<std::int64_t>(wide) < 0;
    detail::AppendInteger(out, negative, negative ? 0 - wide : wide, static_cast<std::make_unsigned_t<T>>(value),
                          format);
}

/// Values that are not finite read "NaN", "Infinity" and "-Infinity" in every format.
template <typename T>
std::string NumberText(T value, std::string_view format = {}) {
    std::string text;
    AppendNumber(text, value, format);
    return text;
}

/// Reads a whole text as a decimal number, allowing a sign and surrounding ASCII white space. `T` is a fixed-width
/// integer, `float` or `double`; the last two also take a fraction, an exponent and the three words above.
/// Gives nothing for a malformed text or a value too large for `T`.
template <typename T>
std::optional<T> TryParseNumber(std::string_view text);

/// Like TryParseNumber, but raises a format error or an overflow error.
template <typename T>
T ParseNumber(std::string_view text);

/// Reads "true" or "false" in any letter case, allowing surrounding white space.
std::optional<bool> TryParseBool(std::string_view text);

/// Like TryParseBool, but raises a format error.
bool ParseBool(std::string_view text);

}  // namespace pyrrin
