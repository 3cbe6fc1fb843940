#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pyrrin {

/// Short texts for numbers. A negative number writes as the empty text; reading wraps at 64 bits and raises on a
/// character outside the alphabet, lower case included.
struct Radix36Util {
    static constexpr std::string_view X36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    /// Without 0, 1, I and O, which people confuse.
    static constexpr std::string_view X32 = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

    static std::string ConvertTo36(std::int64_t val);
    static std::int64_t ConvertTo10(std::string_view text);
    static std::string ConvertTo32(std::int64_t val);
    static std::int64_t Convert32To10(std::string_view text);

    /// The value of one base-36 digit of either case, unchecked.
    static int ChangeDec(std::uint8_t ch);
};

}  // namespace pyrrin
