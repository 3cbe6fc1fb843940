#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pyrrin {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment of the Gregorian calendar from the year 1 to 9999, in ticks of 100 nanoseconds. The kind is only a label:
/// no operation applies a time zone, and comparisons ignore it. Leaving the range raises IndexOutOfRange.
///
/// A pattern is made of these letters; other characters, quoted text and the one after a backslash are literal:
///   yy, yyyy      year             M, MM  month    MMM, MMMM  its English name
///   d, dd         day of month     ddd, dddd       English name of the weekday
///   H, HH, h, hh  hour of 24, 12   t, tt  A or P, AM or PM
///   m, mm, s, ss  minute, second   f to fffffff    fraction of the second
/// One letter alone names a standard pattern (d, D, f, F, g, G, m, M, r, R, s, t, T, u, y, Y); "%d" is the letter.
class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    /// From the first tick to 1970-01-01.
    static constexpr std::int64_t EPOCH_SECONDS = 62'135'596'800;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// `seconds` after 1970-01-01 00:00.
    static DateTime FromEpochSeconds(std::int64_t seconds, DateTimeKind kind);

    /// Raises NumberFormat unless the whole text fits the pattern and names a real date. What the pattern leaves out
    /// of the date comes from `today`, down to the first field that it has; below that, fields start at their first.
    static DateTime ParseExact(std::string_view text, std::string_view pattern, DateTime today);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TICKS_PER_DAY + 1) % 7); }
    int DayOfYear() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    int Millisecond() const { return static_cast<int>(ticks_ / TICKS_PER_MILLISECOND % 1000); }
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TICKS_PER_DAY, kind_); }

    DateTime AddSeconds(std::int64_t seconds) const { return Add(seconds, TICKS_PER_SECOND); }
    DateTime AddDays(std::int64_t days) const { return Add(days, TICKS_PER_DAY); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(std::int64_t months) const;
    DateTime AddYears(std::int32_t years) const { return AddMonths(std::int64_t{years} * 12); }

    /// An empty pattern gives "MM/dd/yyyy HH:mm:ss". A malformed one raises NumberFormat.
    std::string ToString(std::string_view pattern = {}) const;

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    bool operator<(const DateTime& other) const { return ticks_ < other.ticks_; }
    bool operator<=(const DateTime& other) const { return ticks_ <= other.ticks_; }

private:
    int SecondOfDay() const { return static_cast<int>(ticks_ % TICKS_PER_DAY / TICKS_PER_SECOND); }
    DateTime Add(std::int64_t count, std::int64_t ticksEach) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// Lets composite formatting apply a pattern: "{0:HH:mm}".
inline void AppendFormatted(std::string& out, const DateTime& date, std::string_view pattern) {
    out += date.ToString(pattern);
}

}  // namespace pyrrin
