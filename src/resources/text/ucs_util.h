#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pyrrin {

/// Numbers and durations as the game shows them.
struct UCSUtil {
    /// The longest result of GetIntString; beyond it, it raises IndexOutOfRange.
    static constexpr int MAX_INT_STRING = 64;

    struct TimeParts {
        std::int64_t day;
        std::int32_t hour;
        std::int32_t minute;
        std::int32_t second;
    };

    /// Digits, plus one for a minus sign. 0 has no digits.
    static int GetIntLen(std::int32_t value);

    /// Writes at `position` and advances it. Only a value that is not negative is padded with zeros to `minLength`.
    static std::span<char> GetIntChars(std::int32_t value, int minLength, std::span<char> buffer, int& position);
    static std::string GetIntString(std::span<const std::int32_t> values, char separator, int minLength);

    /// "00:59", and from one hour on "01:00:00". Each part of a negative time carries its own sign: "-1:-5".
    /// The texts are short enough not to allocate, so these may run every frame.
    static std::string GetFormatTime(std::int64_t seconds);
    static std::string GetFormatTime_(std::int64_t seconds) { return GetFormatTime(seconds); }

    /// Always with hours: "00:00:59".
    static std::string GetFormatTime2(std::int64_t seconds);
    static std::string GetFormatTime2_(std::int64_t seconds) { return GetFormatTime2(seconds); }

    static TimeParts ParseTime(std::int64_t seconds);

    /// Runs of 'd', 'H', 'm' and 's' in the format stand for the units, and two or more of the last three pad to two
    /// digits. `skipZero` drops leading units that are zero, each with the text up to the next unit.
    static std::string FormatCountdown(std::int64_t seconds, bool skipZero, std::string_view format);
    static std::string FormatCountdown(std::int64_t seconds, std::string_view format) {
        return FormatCountdown(seconds, false, format);
    }

    /// As the number format says, but what would have an exponent becomes the nearest integer.
    static std::string QFormat(double value, std::string_view format);

    /// From ten thousand on in units of 万, from a hundred million on in units of 亿.
    static std::string GetFormatNumber(std::int64_t number, std::string_view format);

    /// The localised numerals 0 to 20, and the days from Monday to Sunday.
    static const std::vector<std::string>& chineseNumbers();
    static const std::vector<std::string>& chineseWeekDesc();

    /// The decimal text outside 0 to 20.
    static std::string Convert2ChineseNumber(std::int32_t number);
    static std::string SingleNumToWord(std::int32_t number) { return Convert2ChineseNumber(number); }

    /// 1 is Monday. Empty outside 1 to 7.
    static std::string Convert2ChineseWeekDesc(std::int32_t day);

    /// The smallest power of two that is not below `n`; 0 for 0.
    static std::int64_t NearestPowerOfTwo(std::int64_t n);

    /// One more than the exponent of NearestPowerOfTwo.
    static int GetPowerOfTwo(std::int64_t n);

    /// basic × percent / ratio, exact and cut toward zero. A ratio of 0 gives 0, unless a factor equals it. A result
    /// beyond 64 bits raises Overflow.
    static std::int64_t GetInt64Value(std::int64_t basic, std::int64_t percent, std::int64_t ratio);
};

}  // namespace pyrrin
