#include "services/time/date_mgr.h"

#include "base/numeric.h"
#include "services/time/tick_mgr.h"

namespace pyrrin {
namespace {

using Unit = DateMgr::TimeUnitType;

constexpr std::int64_t MS_PER_SECOND = 1000;

std::chrono::seconds WallSeconds() {
    return std::chrono::floor<std::chrono::seconds>(SystemClock::I().WallTime());
}

struct Clocks : Singleton<Clocks> {
    DateMgrPtr Get(const DateMgrPtr& slot) {
        const std::lock_guard lock(mutex);
        return slot;
    }

    void Set(DateMgrPtr& slot, DateMgrPtr clock) {
        Require(clock, "clock");
        const std::lock_guard lock(mutex);
        slot.swap(clock);
    }

    std::mutex mutex;
    DateMgrPtr local =
        std::make_shared<DateMgr>(static_cast<std::int32_t>(SystemClock::I().ZoneOffset(WallSeconds()).count()));
    DateMgrPtr game = local;
};

/// 0 for the units whose length varies, and for unknown ones.
std::int32_t SecondsIn(std::int32_t unit) {
    switch (unit) {
    case Unit::Second: return DateMgr::ONE_SEC;
    case Unit::Minute: return DateMgr::ONE_MIN;
    case Unit::Hour: return DateMgr::ONE_HOUR;
    case Unit::Day: return DateMgr::ONE_DAY;
    case Unit::Week: return DateMgr::ONE_WEEK;
    default: return 0;
    }
}

/// 0 for the other units.
std::int64_t MonthsIn(std::int32_t unit) {
    return unit == Unit::Month ? 1 : unit == Unit::Year ? 12 : 0;
}

/// How far `value` lies above the multiple of `step` below it, for negative values too.
std::int64_t Excess(std::int64_t value, std::int64_t step) {
    return (value % step + step) % step;
}

}  // namespace

DateMgr::DateMgr(std::int32_t zoneOffset, Clock getTime, Clock getMicroSecond)
    : TimerMgr(nullptr, "DateMgr"),
      ZoneOffset(zoneOffset),
      ZoneOffsetMS(WrapMul(zoneOffset, 1000)),
      weekOffset_(GetWeekStartTime(0)),
      getTimeCallback_(std::move(getTime)),
      getMicroSecondCallback_(std::move(getMicroSecond)) {}

DateMgrPtr DateMgr::Local() {
    return Clocks::I().Get(Clocks::I().local);
}

void DateMgr::SetLocal(DateMgrPtr clock) {
    Clocks::I().Set(Clocks::I().local, std::move(clock));
}

DateMgrPtr DateMgr::Game() {
    return Clocks::I().Get(Clocks::I().game);
}

void DateMgr::SetGame(DateMgrPtr clock) {
    Clocks::I().Set(Clocks::I().game, std::move(clock));
}

std::int64_t DateMgr::GameClockNow() {
    return Require(Game(), "the game clock").GetMicroSecond();
}

void DateMgr::SetShiftTimeValue(std::int32_t seconds) {
    ShiftTimeValue = seconds;
    OnShiftTimeChanged();
}

void DateMgr::SetTimeScale(std::int32_t scale, std::int64_t startTime) {
    TimeScale = scale;
    StartTimeOfSetScale = startTime;
    OnShiftTimeChanged();
}

std::int64_t DateMgr::ShiftAndScale(std::int64_t reading, std::int64_t unitsPerSecond) const {
    const std::int64_t shifted = WrapAdd(reading, ShiftTimeValue * unitsPerSecond);
    const std::int64_t start = WrapMul(StartTimeOfSetScale, unitsPerSecond);
    return TimeScale > 1 && start < shifted ? WrapAdd(start, WrapMul(WrapSub(shifted, start), TimeScale)) : shifted;
}

std::int64_t DateMgr::GetMicroSecond() const {
    return getMicroSecondCallback_ ? getMicroSecondCallback_() : ShiftAndScale(TickMgr::Now(), MS_PER_SECOND);
}

std::int64_t DateMgr::GetMicroSecond(DateTime date) const {
    const std::int32_t zone = date.Kind() == DateTimeKind::Utc ? 0 : ZoneOffsetMS;
    return CalcTotalMicroSeconds(date) - zone - DateTime::EPOCH_SECONDS * MS_PER_SECOND;
}

std::int64_t DateMgr::GetTime() const {
    return getTimeCallback_ ? getTimeCallback_() : ShiftAndScale(WallSeconds().count(), 1);
}

std::int64_t DateMgr::GetTime(DateTime date) const {
    return LocalTime(date) + (date.Kind() == DateTimeKind::Utc ? ZoneOffset : 0);
}

std::int64_t DateMgr::GetTime(std::string_view text, std::string_view pattern) const {
    return GetTime(DateTime::ParseExact(text, pattern, GetDate()));
}

std::int64_t DateMgr::LocalTime(DateTime date) const {
    return CalcTotalSeconds(date) - ZoneOffset - DateTime::EPOCH_SECONDS;
}

std::int64_t DateMgr::TimeOf(Moment moment) const {
    return moment.date_ ? GetTime(*moment.date_) : moment.time_ ? *moment.time_ : GetTime();
}

DateTime DateMgr::GetDate(Moment moment) const {
    if (const auto& date = moment.date_) return date->AddSeconds(date->Kind() == DateTimeKind::Utc ? ZoneOffset : 0);
    return DateTime::FromEpochSeconds(SaturatingAdd(TimeOf(moment), ZoneOffset), DateTimeKind::Local);
}

DateTime DateMgr::GetHourStartDateByLocalDate(DateTime date) {
    return GetDayStartDateByLocalDate(date).AddSeconds(std::int64_t{date.Hour()} * ONE_HOUR);
}

DateTime DateMgr::GetDayStartDateByLocalDate(DateTime date) {
    return DateTime(date.Date().Ticks());
}

DateTime DateMgr::GetWeekStartDateByLocalDate(DateTime date) {
    return date.Date().AddDays(1 - GetDayOfWeekByLocalDate(date));
}

DateTime DateMgr::GetMonthStartDateByLocalDate(DateTime date) {
    return DateTime(date.Year(), date.Month(), 1);
}

DateTime DateMgr::GetYearStartDateByLocalDate(DateTime date) {
    return DateTime(date.Year(), 1, 1);
}

bool DateMgr::IsSameHalfDay(Moment a, Moment b) const {
    return IsSameDay(a, b) && (GetHourOfDay(a) < 12) == (GetHourOfDay(b) < 12);
}

bool DateMgr::IsSameSectionByDay(Moment a, Moment b, std::int32_t boundary) const {
    return IsSameDay(WrapSub(TimeOf(a), boundary), WrapSub(TimeOf(b), boundary));
}

std::int32_t DateMgr::GetLocalDay(Moment at) const {
    return static_cast<std::int32_t>(WrapAdd(TimeOf(at), ZoneOffset) / ONE_DAY);
}

std::int32_t DateMgr::GetLocalWeek(Moment at) const {
    return static_cast<std::int32_t>((GetWeekStartTime(at) - weekOffset_) / ONE_WEEK);
}

std::int64_t DateMgr::GetTodayTime(std::int32_t hour, std::int32_t minute, std::int32_t second) const {
    const DateTime today = GetDate();
    return GetTime(DateTime(today.Year(), today.Month(), today.Day(), hour, minute, second));
}

std::int32_t DateMgr::GetRemainTimeOfToday() const {
    // One reading, since midnight could fall between two.
    const std::int64_t now = GetTime();
    return static_cast<std::int32_t>(GetDayStartTime(now) - now + ONE_DAY);
}

bool DateMgr::IsDuringPeriod(std::int64_t start, std::int32_t period) const {
    const std::int64_t now = GetTime();
    return start <= now && now <= SaturatingAdd(start, period);
}

std::int32_t DateMgr::CalcDuration(std::int32_t interval, std::int32_t unit, std::int64_t refTime) const {
    if (MonthsIn(unit) == 0) return WrapMul(interval, SecondsIn(unit));
    return static_cast<std::int32_t>(GetTime(GetDate(refTime).AddMonths(interval * MonthsIn(unit))) - refTime);
}

std::int64_t DateMgr::CalcFloorTime(std::int32_t interval, std::int32_t unit, std::int64_t refTime) const {
    if (interval < 1) Raise(ErrorKind::InvalidArgument, "the interval must be positive, not {}", interval);
    const std::int64_t now = GetTime();
    if (const std::int64_t seconds = std::int64_t{interval} * SecondsIn(unit)) {
        return WrapSub(now, Excess(WrapSub(now, refTime), seconds));
    }
    const std::int64_t step = interval * MonthsIn(unit);
    if (step == 0) return now;

    const DateTime from = GetDate(refTime);
    const DateTime today = GetDate(now);
    std::int64_t months = (today.Year() - from.Year()) * 12 + today.Month() - from.Month();
    // The present month counts only once it has reached the reference's day and hour.
    if (today < from.AddMonths(months)) --months;
    return GetTime(from.AddMonths(months - Excess(months, step)));
}

}  // namespace pyrrin
