/*
 * Checks formatting, exact parsing and calendar arithmetic of dates. The C library supplies the
 * expected text over a long span of years, and tables of single cases cover patterns, refusals and
 * the ends of the range.
 */
#include "base/date_time.h"

#include <ctime>

#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(DateTime, AgreesWithTheCLibraryAcrossTheCalendar) {
    constexpr std::string_view PATTERN = "ddd, d MMMM yyyy hh:mm:ss tt";
    // Runs from the eleventh century to the end of the year 9999. A step is 4629 days and
    // 15:06:43, so weekday and time of day change as well.
    for (std::time_t time = -30'000'000'000; time < 253'402'300'800; time += 400'000'003) {
        std::tm fields{};
        char expected[64];
        std::strftime(expected, sizeof expected, "%a, %-d %B %Y %I:%M:%S %p", ::gmtime_r(&time, &fields));
        const DateTime date = DateTime::FromEpochSeconds(time, DateTimeKind::Utc);
        ASSERT_EQ(date.ToString(PATTERN), expected);
        // The C library counts the days of the year from zero.
        ASSERT_EQ(date.DayOfYear(), fields.tm_yday + 1);
        ASSERT_EQ(DateTime::ParseExact(expected, PATTERN, {}).Ticks(), date.Ticks());
    }
}

TEST(DateTime, WritesPatterns) {
    // Adds 0.1234567 seconds, of which `fff` shows 123 without rounding.
    const DateTime date(DateTime(2024, 3, 5, 0, 7, 9).Ticks() + 1'234'567);
    // A lone letter names a standard pattern, and `%` turns it into a custom one. Quoted or
    // escaped letters are copied, and midnight is 12 on the `h` clock.
    const std::pair<const char*, const char*> cases[] = {
        {"", "03/05/2024 00:07:09"},   {"s", "2024-03-05T00:07:09"}, {"yy年M月d日", "24年3月5日"}, {"%d", "5"},
        {"'day' d\\h h", "day 5h 12"}, {"ss.fff", "09.123"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(date.ToString(pattern), text);
    for (const char* bad : {"q", "'open", "d\\", "ffffffff"})
        EXPECT_RAISES(date.ToString(bad), ErrorKind::NumberFormat);
}

TEST(DateTime, ParsesExactly) {
    const DateTime today(2024, 3, 13);
    EXPECT_EQ(DateTime::ParseExact("05:30", "HH:mm", today), DateTime(2024, 3, 13, 5, 30));
    // Today fills in the date only when the text has no date part. Here the missing day becomes 1,
    // not 13.
    EXPECT_EQ(DateTime::ParseExact("99-7", "yy-M", today), DateTime(1999, 7, 1));
    // Refused are days that do not exist, too few digits, spare characters, hours off the clock,
    // empty text and a weekday that contradicts the date.
    const std::pair<const char*, const char*> refused[] = {
        {"20230229", "yyyyMMdd"}, {"2024-3-05", "yyyy-MM-dd"}, {"12:00 ", "HH:mm"},
        {"24:00", "HH:mm"},       {"13 AM", "hh tt"},          {"", "yyyy"},
        {"Monday 13", "dddd dd"},
    };
    for (const auto& entry : refused) {
        EXPECT_RAISES(DateTime::ParseExact(entry.first, entry.second, today), ErrorKind::NumberFormat) << entry.first;
    }
}

TEST(DateTime, ArithmeticClampsTheDayAndStaysInTheCalendar) {
    EXPECT_EQ(DateTime(2023, 1, 31, 8).AddMonths(1), DateTime(2023, 2, 28, 8));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    EXPECT_RAISES(DateTime().AddSeconds(-1), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(DateTime(9999, 12, 31).AddDays(1), ErrorKind::IndexOutOfRange);
    // Extreme amounts must raise an error and not wrap around into a valid date.
    EXPECT_RAISES(DateTime().AddDays(INT64_MAX), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(DateTime().AddMonths(INT64_MIN), ErrorKind::IndexOutOfRange);
}

}  // namespace
}  // namespace pyrrin
