/*
 * Turns integers, durations and large amounts into display text, and does some integer arithmetic.
 * Clock texts start in ClockParts, which splits the seconds with ParseTime, and go on to
 * GetIntString, where GetIntChars writes each part into a fixed buffer on the stack.
 * FormatCountdown also uses ParseTime but walks a format string. GetFormatNumber scales the amount
 * before QFormat writes it. Numerals and weekdays are localised once and kept in Words.
 */
#include "resources/text/ucs_util.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "base/format.h"
#include "base/numeric.h"
#include "base/singleton.h"
#include "resources/text/localize.h"

namespace pyrrin {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;

std::vector<std::string> Localised(std::initializer_list<std::string_view> texts) {
    std::vector<std::string> result;
    for (const std::string_view text : texts) result.push_back(Localize::GetString(text));
    return result;
}

// Convert2ChineseNumber and Convert2ChineseWeekDesc look up by position, so order and count
// matter: numbers[0] is zero and numbers[20] is twenty. Translations loaded after Words is
// constructed do not reach these lists.
struct Words : Singleton<Words> {
    std::vector<std::string> numbers =
        Localised({"零",   "一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",  "十",
                   "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"});
    std::vector<std::string> weekDays = Localised({"一", "二", "三", "四", "五", "六", "日"});
};

// The hours are the whole total, not the hour of the day: 90000 seconds give 25, 0 and 0.
std::array<std::int32_t, 3> ClockParts(std::int64_t seconds) {
    const UCSUtil::TimeParts parts = UCSUtil::ParseTime(seconds);
    return {static_cast<std::int32_t>(seconds / HOUR), parts.minute, parts.second};
}

}  // namespace

int UCSUtil::GetIntLen(std::int32_t value) {
    // Division cuts toward zero, so negative values need no negation, which would overflow for the
    // smallest one. -15 counts one for the sign and two for the digits.
    int length = value < 0 ? 1 : 0;
    for (; value != 0; value /= 10) ++length;
    return length;
}

std::span<char> UCSUtil::GetIntChars(std::int32_t value, int minLength, std::span<char> buffer, int& position) {
    const int ownLength = GetIntLen(value);
    const int length = value < 0 ? ownLength : std::max(ownLength, minLength);
    CheckRange(position, length, buffer.size());
    // For 5 with a minLength of 2, one '0' goes before the digit. A value of 0 has an own length
    // of 0, so the padding alone writes it as "00" and to_chars would have no room.
    char* const digits = std::fill_n(buffer.data() + position, length - ownLength, '0');
    if (value != 0) std::to_chars(digits, digits + ownLength, value);
    position += length;
    return buffer;
}

std::string UCSUtil::GetIntString(std::span<const std::int32_t> values, char separator, int minLength) {
    std::array<char, MAX_INT_STRING> buffer{};
    int position = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) buffer[CheckIndex(position++, buffer.size())] = separator;
        GetIntChars(values[i], minLength, buffer, position);
    }
    return {buffer.data(), static_cast<std::size_t>(position)};
}

std::string UCSUtil::GetFormatTime(std::int64_t seconds) {
    const auto parts = ClockParts(seconds);
    return GetIntString(std::span(parts).subspan(parts[0] == 0 ? 1 : 0), ':', 2);
}

std::string UCSUtil::GetFormatTime2(std::int64_t seconds) {
    return GetIntString(ClockParts(seconds), ':', 2);
}

UCSUtil::TimeParts UCSUtil::ParseTime(std::int64_t seconds) {
    return {seconds / DAY, static_cast<std::int32_t>(seconds % DAY / HOUR),
            static_cast<std::int32_t>(seconds % HOUR / MINUTE), static_cast<std::int32_t>(seconds % MINUTE)};
}

std::string UCSUtil::FormatCountdown(std::int64_t seconds, bool skipZero, std::string_view format) {
    constexpr std::string_view UNITS = "dHms";
    const TimeParts parts = ParseTime(std::max<std::int64_t>(seconds, 0));
    const std::array<std::int64_t, UNITS.size()> amounts{parts.day, parts.hour, parts.minute, parts.second};

    std::string text;
    for (std::size_t position = 0; position < format.size();) {
        const char letter = format[position];
        const std::size_t unit = UNITS.find(letter);
        if (unit == std::string_view::npos) {
            text += format[position++];
        } else if (skipZero && letter != 's' && amounts[unit] == 0) {
            // Jumps to the next unit's letter and drops the text between. The format must
            // therefore name its units in the order of UNITS; if the next one is missing, find
            // gives npos and the loop ends. With 65 seconds, "d:HH:mm:ss" loses "d:" and "HH:" and
            // gives "01:05".
            position = format.find(UNITS[unit + 1], position);
        } else {
            const std::size_t end = std::min(format.find_first_not_of(letter, position), format.size());
            if (letter != 'd' && end - position > 1 && amounts[unit] < 10) text += '0';
            text += std::to_string(amounts[unit]);
            // The first unit shown ends the skipping, so later zeros stay: 3600 seconds in that
            // format give "01:00:00".
            skipZero = skipZero && letter == 's';
            position = end;
        }
    }
    return text;
}

std::string UCSUtil::QFormat(double value, std::string_view format) {
    std::string text = NumberText(value, format);
    if (text.find('E') == std::string::npos) return text;
    // The letter may also be a literal of the format.
    const std::optional<double> shown = TryParseNumber<double>(text);
    // The shown text is parsed rather than `value`, so the rounding of the format stays: "1.2E+05"
    // becomes "120000".
    return shown ? std::to_string(CheckedCast<std::int64_t>(std::nearbyint(*shown))) : text;
}

std::string UCSUtil::GetFormatNumber(std::int64_t number, std::string_view format) {
    constexpr std::int64_t WAN = 10'000;
    constexpr std::int64_t YI = 100'000'000;
    if (number < WAN) return std::to_string(number);
    const double amount = static_cast<double>(number) / static_cast<double>(number < YI ? WAN : YI);
    return Format(Localize::GetString(number < YI ? "{0}万" : "{0}亿"), QFormat(amount, format));
}

const std::vector<std::string>& UCSUtil::chineseNumbers() {
    return Words::I().numbers;
}

const std::vector<std::string>& UCSUtil::chineseWeekDesc() {
    return Words::I().weekDays;
}

std::string UCSUtil::Convert2ChineseNumber(std::int32_t number) {
    // A negative number turns into a huge index and so fails the range test below.
    const auto index = static_cast<std::size_t>(number);
    return index < chineseNumbers().size() ? chineseNumbers()[index] : std::to_string(number);
}

std::string UCSUtil::Convert2ChineseWeekDesc(std::int32_t day) {
    const std::size_t index = static_cast<std::size_t>(day) - 1;
    return index < chineseWeekDesc().size() ? chineseWeekDesc()[index] : "";
}

std::int64_t UCSUtil::NearestPowerOfTwo(std::int64_t n) {
    return n < 1 ? 0 : static_cast<std::int64_t>(std::bit_ceil(static_cast<std::uint64_t>(n)));
}

int UCSUtil::GetPowerOfTwo(std::int64_t n) {
    // A power of two less one has as many set bits as its exponent: 5 goes up to 8, 7 has three
    // set bits, and the result is 4.
    return 1 + std::popcount(static_cast<std::uint64_t>(NearestPowerOfTwo(n)) - 1);
}

std::int64_t UCSUtil::GetInt64Value(std::int64_t basic, std::int64_t percent, std::int64_t ratio) {
    if (basic == ratio) return percent;
    if (percent == ratio) return basic;
    if (ratio == 0) return 0;
    // The product of two 64-bit numbers fits 128 bits, so only the quotient can be too large;
    // narrowing it and comparing reveals that. -7 * 50 / 100 gives -3.
    __extension__ const __int128 quotient = static_cast<__int128>(basic) * percent / ratio;
    const auto result = static_cast<std::int64_t>(quotient);
    if (result != quotient) Raise(ErrorKind::Overflow, "{} * {} / {} does not fit 64 bits", basic, percent, ratio);
    return result;
}

}  // namespace pyrrin
