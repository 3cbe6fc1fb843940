#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/event.h"
#include "services/time/timer_mgr.h"

namespace pyrrin {

class DateMgr;
using DateMgrPtr = std::shared_ptr<DateMgr>;

/// A clock with a time zone of its own, the game's calendar arithmetic, and timers that run on this clock.
///
/// A time is seconds since 1970-01-01 UTC, and "MicroSecond" means milliseconds. A date is read in this clock's zone
/// unless its kind is UTC. Weeks start on Monday. Shift, scale and the event belong to the main thread.
class DateMgr : public TimerMgr {
public:
    static constexpr std::int32_t ONE_SEC = 1;
    static constexpr std::int32_t ONE_MIN = 60;
    static constexpr std::int32_t ONE_HOUR = 3600;
    static constexpr std::int32_t ONE_DAY = 86400;
    static constexpr std::int32_t ONE_WEEK = 604800;

    /// Plain numbers, since they come from configuration tables.
    struct TimeUnitType {
        enum : std::int32_t { Second = 1, Minute, Hour, Day, Week, Month, Year };
    };

    /// An argument that may be a time, a date, or left out for now.
    class Moment {
    public:
        Moment() {}
        Moment(std::int64_t time) : time_(time) {}
        Moment(DateTime date) : date_(date) {}

    private:
        friend class DateMgr;

        std::optional<std::int64_t> time_;
        std::optional<DateTime> date_;
    };

    /// The callbacks, where given, replace the clock entirely, shift and scale included.
    explicit DateMgr(std::int32_t zoneOffset, Clock getTime = nullptr, Clock getMicroSecond = nullptr);

    /// In the device's zone.
    static DateMgrPtr Local();
    static void SetLocal(DateMgrPtr clock);
    /// The local clock until TimeMgr learns the server's time.
    static DateMgrPtr Game();
    static void SetGame(DateMgrPtr clock);
    /// The game clock's milliseconds. Raises NullValue when a script has taken the clock away.
    static std::int64_t GameClockNow();

    /// Seconds and milliseconds east of UTC.
    std::int32_t ZoneOffset;
    std::int32_t ZoneOffsetMS;
    /// Seconds added to the clock.
    std::int32_t ShiftTimeValue = 0;
    /// After StartTimeOfSetScale the clock runs TimeScale times as fast. A scale below 2 has no effect.
    std::int64_t StartTimeOfSetScale = 0;
    std::int32_t TimeScale = 1;
    /// Raised by the two setters.
    Event<> OnShiftTimeChanged;

    void SetShiftTimeValue(std::int32_t seconds);
    void SetTimeScale(std::int32_t scale, std::int64_t startTime);
    /// Applies shift and scale to a reading that counts `unitsPerSecond` to the second.
    std::int64_t ShiftAndScale(std::int64_t reading, std::int64_t unitsPerSecond) const;

    std::int64_t GetMicroSecond() const override;
    virtual std::int64_t GetMicroSecond(DateTime date) const;
    virtual std::int64_t GetTime() const;
    std::int64_t GetTime(DateTime date) const;
    /// See DateTime for the patterns.
    std::int64_t GetTime(std::string_view text, std::string_view pattern) const;
    std::int64_t Now() const { return GetTime(); }

    /// The local date. A UTC date is moved into the zone but keeps its kind; any other date stays as it is.
    DateTime GetDate(Moment moment = {}) const;
    DateTime GetDate(std::string_view text, std::string_view pattern) const { return GetDate(GetTime(text, pattern)); }
    std::string GetTimeDesc(std::string_view pattern) const { return GetDate().ToString(pattern); }
    std::string GetTimeDesc(Moment moment, std::string_view pattern) const { return GetDate(moment).ToString(pattern); }

    /// Since the year 1, in no zone.
    static std::int64_t CalcTotalSeconds(DateTime date) { return date.Ticks() / DateTime::TICKS_PER_SECOND; }
    static std::int64_t CalcTotalMicroSeconds(DateTime date) { return date.Ticks() / DateTime::TICKS_PER_MILLISECOND; }

    /// A time has no zone, so it comes back unchanged.
    DateTime ConvertLocalZone(const DateMgr& target, DateTime date) const { return target.GetDate(GetTime(date)); }
    std::int64_t ConvertLocalZone(const DateMgr&, std::int64_t time) const { return time; }
    static DateTime FromGameToLocal(DateTime date) { return Game()->ConvertLocalZone(*Local(), date); }
    static DateTime FromLocalToGame(DateTime date) { return Local()->ConvertLocalZone(*Game(), date); }
    static std::int64_t FromGameToLocal(std::int64_t time) { return time; }
    static std::int64_t FromLocalToGame(std::int64_t time) { return time; }

    /// The ByLocalDate forms take the date's fields as they stand, whatever its kind.
    static DateTime GetHourStartDateByLocalDate(DateTime date);
    static DateTime GetDayStartDateByLocalDate(DateTime date);
    static DateTime GetWeekStartDateByLocalDate(DateTime date);
    static DateTime GetMonthStartDateByLocalDate(DateTime date);
    static DateTime GetYearStartDateByLocalDate(DateTime date);

    std::int64_t GetHourStartTimeByLocalDate(DateTime d) const { return LocalTime(GetHourStartDateByLocalDate(d)); }
    std::int64_t GetDayStartTimeByLocalDate(DateTime d) const { return LocalTime(GetDayStartDateByLocalDate(d)); }
    std::int64_t GetWeekStartTimeByLocalDate(DateTime d) const { return LocalTime(GetWeekStartDateByLocalDate(d)); }
    std::int64_t GetMonthStartTimeByLocalDate(DateTime d) const { return LocalTime(GetMonthStartDateByLocalDate(d)); }
    std::int64_t GetYearStartTimeByLocalDate(DateTime d) const { return LocalTime(GetYearStartDateByLocalDate(d)); }

    DateTime GetHourStartDate(Moment at = {}) const { return GetHourStartDateByLocalDate(GetDate(at)); }
    DateTime GetDayStartDate(Moment at = {}) const { return GetDayStartDateByLocalDate(GetDate(at)); }
    DateTime GetWeekStartDate(Moment at = {}) const { return GetWeekStartDateByLocalDate(GetDate(at)); }
    DateTime GetMonthStartDate(Moment at = {}) const { return GetMonthStartDateByLocalDate(GetDate(at)); }
    DateTime GetYearStartDate(Moment at = {}) const { return GetYearStartDateByLocalDate(GetDate(at)); }

    std::int64_t GetHourStartTime(Moment at = {}) const { return LocalTime(GetHourStartDate(at)); }
    std::int64_t GetDayStartTime(Moment at = {}) const { return LocalTime(GetDayStartDate(at)); }
    std::int64_t GetWeekStartTime(Moment at = {}) const { return LocalTime(GetWeekStartDate(at)); }
    std::int64_t GetMonthStartTime(Moment at = {}) const { return LocalTime(GetMonthStartDate(at)); }
    std::int64_t GetYearStartTime(Moment at = {}) const { return LocalTime(GetYearStartDate(at)); }

    /// Monday is 1 and Sunday 7.
    static std::int32_t GetDayOfWeekByLocalDate(DateTime date) { return (date.DayOfWeek() + 6) % 7 + 1; }
    static std::int32_t GetHourOfDayByLocalDate(DateTime date) { return date.Hour(); }
    std::int32_t GetDayOfWeek(Moment at = {}) const { return GetDayOfWeekByLocalDate(GetDate(at)); }
    std::int32_t GetHourOfDay(Moment at = {}) const { return GetHourOfDayByLocalDate(GetDate(at)); }

    bool IsSameDay(Moment a, Moment b = {}) const { return GetDayStartDate(a) == GetDayStartDate(b); }
    bool IsSameHalfDay(Moment a, Moment b) const;
    /// For days that begin `boundary` seconds after midnight.
    bool IsSameSectionByDay(Moment a, Moment b, std::int32_t boundary) const;
    bool IsSameWeek(Moment a, Moment b) const { return GetWeekStartDate(a) == GetWeekStartDate(b); }
    bool IsSameMonth(Moment a, Moment b) const { return GetMonthStartDate(a) == GetMonthStartDate(b); }
    bool IsSameYear(Moment a, Moment b) const { return GetYearStartDate(a) == GetYearStartDate(b); }

    /// Days and weeks are numbered from the one that holds 1970-01-01; the ByDay and ByWeek forms give their start.
    std::int32_t GetLocalDay(Moment at = {}) const;
    std::int32_t GetLocalWeek(Moment at = {}) const;
    std::int64_t GetLocalTimeByDay(std::int32_t days) const { return std::int64_t{days} * ONE_DAY - ZoneOffset; }
    std::int64_t GetLocalTimeByWeek(std::int32_t weeks) const { return weekOffset_ + std::int64_t{weeks} * ONE_WEEK; }

    std::int64_t GetTodayTime(std::int32_t hour, std::int32_t minute, std::int32_t second) const;
    std::int32_t GetRemainTimeOfToday() const;
    /// Both ends are included.
    bool IsDuringPeriod(std::int64_t start, std::int32_t period) const;

    /// The seconds in `interval` units; months and years are those that follow `refTime`. An unknown unit gives 0.
    std::int32_t CalcDuration(std::int32_t interval, std::int32_t unit, std::int64_t refTime) const;

    /// The start of the period that holds now, where periods of `interval` units are laid out both ways from
    /// `refTime`. An unknown unit gives now; an interval below 1 raises InvalidArgument.
    std::int64_t CalcFloorTime(std::int32_t interval, std::int32_t unit, std::int64_t refTime) const;

private:
    std::int64_t TimeOf(Moment moment) const;
    /// The time of a date in this zone, whatever its kind says.
    std::int64_t LocalTime(DateTime date) const;

    const std::int64_t weekOffset_;
    const Clock getTimeCallback_;
    const Clock getMicroSecondCallback_;
};

}  // namespace pyrrin
