#include "base/date_time.h"

#include <algorithm>
#include <chrono>

#include "base/error.h"

namespace pyrrin {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr std::int64_t END_TICKS =
    (chrono::sys_days(chrono::year(LAST_YEAR + 1) / 1 / 1) - FIRST_DAY).count() * DateTime::TICKS_PER_DAY;

void CheckInCalendar(bool inside) {
    if (!inside) Raise(ErrorKind::IndexOutOfRange, "the date is outside the years 1 to {}", LAST_YEAR);
}

chrono::year_month_day Fields(std::int64_t ticks) {
    return FIRST_DAY + chrono::days(ticks / DateTime::TICKS_PER_DAY);
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool Within(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    CheckInCalendar(Within(ticks, 0, END_TICKS - 1));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    if (!Within(year, 1, LAST_YEAR) || !Within(month, 1, 12) || !Within(day, 1, DaysInMonth(year, month)) ||
        !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        Raise(ErrorKind::IndexOutOfRange, "there is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour,
              minute, second);
    }
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FIRST_DAY;
    ticks_ = days.count() * TICKS_PER_DAY + (hour * 3600 + minute * 60 + second) * TICKS_PER_SECOND;
}

DateTime DateTime::FromEpochSeconds(std::int64_t seconds, DateTimeKind kind) {
    return DateTime(EPOCH_SECONDS * TICKS_PER_SECOND, kind).AddSeconds(seconds);
}

int DateTime::Year() const {
    return static_cast<int>(Fields(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Fields(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Fields(ticks_).day()));
}

int DateTime::DayOfYear() const {
    return static_cast<int>((ticks_ - DateTime(Year(), 1, 1).ticks_) / TICKS_PER_DAY) + 1;
}

DateTime DateTime::Add(std::int64_t count, std::int64_t ticksEach) const {
    const std::int64_t most = END_TICKS / ticksEach;
    CheckInCalendar(Within(count, -most, most));
    return DateTime(ticks_ + count * ticksEach, kind_);
}

DateTime DateTime::AddMonths(std::int64_t months) const {
    const int current = Year() * 12 + Month() - 1;
    CheckInCalendar(Within(months, 12 - current, LAST_YEAR * 12 + 11 - current));
    const int target = current + static_cast<int>(months);
    const int year = target / 12;
    const int month = target % 12 + 1;
    const DateTime day(year, month, std::min(Day(), DaysInMonth(year, month)));
    return DateTime(day.ticks_ + ticks_ % TICKS_PER_DAY, kind_);
}

}  // namespace pyrrin
