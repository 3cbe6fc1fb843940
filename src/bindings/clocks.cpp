/*
 * Registers the date type, the zone-aware clocks, the timers and the profiler with the script
 * binder. BindClocks is the entry point and first runs BindDates and BindDateMgr. Many clock
 * methods accept a time in seconds or a DateTime, and small templates turn one C++ method into
 * several script overloads of the same name. Units differ between the classes: DateMgr counts in
 * seconds, while TimerMgr delays and the server time are in milliseconds.
 */
#include "script/binder.h"
#include "services/time/tick_mgr.h"
#include "services/time/time_mgr.h"
#include "services/time/time_profiler.h"

namespace pyrrin {
namespace {

using script::Pick;
using Text = std::string_view;
using Time = std::int64_t;
using Unit = DateMgr::TimeUnitType;

// The constructor's four defaults belong to its last four parameters: hour, minute, second and
// kind. DateTime(2024, 1, 31) is therefore midnight on that day with an unspecified kind. The
// Ticks, Kind and calendar parts have getters only, so a script changes a date by taking the
// result of a method such as AddDays.
void BindDates(script::Binder& lua) {
    lua.Enum<DateTimeKind>(
        "DateTimeKind",
        {{"Unspecified", DateTimeKind::Unspecified}, {"Utc", DateTimeKind::Utc}, {"Local", DateTimeKind::Local}});
    // clang-format off
    lua.Struct<DateTime>("DateTime")
        .Constructor<int, int, int, int, int, int, DateTimeKind>().Defaults(0, 0, 0, DateTimeKind::Unspecified)
        .Args("year, month, day, hour, minute, second, kind")
        .Property<&DateTime::Ticks>("Ticks")
        .Property<&DateTime::Kind>("Kind")
        .Property<&DateTime::Year>("Year")
        .Property<&DateTime::Month>("Month")
        .Property<&DateTime::Day>("Day")
        .Property<&DateTime::DayOfWeek>("DayOfWeek").Note("Sunday is 0.")
        .Property<&DateTime::DayOfYear>("DayOfYear")
        .Property<&DateTime::Hour>("Hour")
        .Property<&DateTime::Minute>("Minute")
        .Property<&DateTime::Second>("Second")
        .Property<&DateTime::Millisecond>("Millisecond")
        .Property<&DateTime::Date>("Date")
        .Method<&DateTime::AddSeconds>("AddSeconds").Args("seconds")
        .Method<&DateTime::AddDays>("AddDays").Args("days")
        .Method<&DateTime::AddMonths>("AddMonths").Args("months")
        .Method<&DateTime::AddYears>("AddYears").Args("years")
        .Method<&DateTime::ToString>("ToString").Defaults(Text()).Args("pattern");
    // clang-format on
}

/// The forms for now, for a time and for a date.
template <auto METHOD>
void AddForMoment(script::ClassBinder<DateMgr> clock, Text name) {
    // The braces value-initialise the method's parameter, and that empty moment is what stands for
    // now. The clock arrives by value, so this relies on the copied binder still adding to the
    // caller's class.
    clock.Method(name, [](const DateMgr& self) { return (self.*METHOD)({}); });
    // Time converts to the method's parameter type here, just as DateTime does below, so one C++
    // method serves the three script forms.
    clock.Method(name, [](const DateMgr& self, Time time) { return (self.*METHOD)(time); }).Args("time");
    clock.Method(name, [](const DateMgr& self, DateTime date) { return (self.*METHOD)(date); }).Args("date");
}

// Adds a form for two times and a form for two dates. There is no mixed form, so a script that
// holds one of each has to convert first. METHOD is a single member pointer, and both lambdas rely
// on its parameters accepting either kind.
template <auto METHOD>
void AddForPair(script::ClassBinder<DateMgr> clock, Text name) {
    clock.Method(name, [](const DateMgr& self, Time a, Time b) { return (self.*METHOD)(a, b); }).Args("a, b");
    clock.Method(name, [](const DateMgr& self, DateTime a, DateTime b) { return (self.*METHOD)(a, b); }).Args("a, b");
}

// Run once for Time and once for DateTime, which gives each name below an overload per kind. The
// zone conversions return the kind they were given: seconds in, seconds out, and a date in, a date
// out. Pick is needed there because both versions share one C++ name.
template <class When>
void AddTaking(script::ClassBinder<DateMgr> clock) {
    // clang-format off
    clock.Method("GetTimeDesc", [](const DateMgr& self, When at, Text pattern) { return self.GetTimeDesc(at, pattern); })
        .Args("at, pattern")
        .Method("IsSameSectionByDay", [](const DateMgr& self, When a, When b, int boundary) {
            // The boundary is handed on unchanged, and a script must supply it, since no default
            // is registered.
            return self.IsSameSectionByDay(a, b, boundary);
        }).Args("a, b, boundary")
        .Method("ConvertLocalZone", Pick<When(const DateMgr&, When) const>(&DateMgr::ConvertLocalZone)).Args("target, at")
        .Function("FromGameToLocal", Pick<When(When)>(&DateMgr::FromGameToLocal)).Args("at")
        .Function("FromLocalToGame", Pick<When(When)>(&DateMgr::FromLocalToGame)).Args("at");
    // clang-format on
}

void BindDateMgr(script::Binder& lua) {
    // TimerMgr is named as the base here but gets its own members later, in BindClocks, so this
    // order relies on the binder accepting a base before those are registered. A clock made by a
    // script inherits the timer calls. GetTime has three forms, told apart by their arguments:
    // none, a date, or a text with its pattern. The binder is kept in a variable so that the
    // templates below can add to the same class.
    auto clock = lua.Class<DateMgr, TimerMgr>("DateMgr");
    // clang-format off
    clock.Note("A time is seconds since 1970-01-01 UTC. Weeks start on Monday.")
        .Constructor<int>().Args("zoneOffset")
        .StaticProperty<&DateMgr::Game, &DateMgr::SetGame>("Game")
        .StaticProperty<&DateMgr::Local, &DateMgr::SetLocal>("Local")
        .Constant("ONE_SEC", DateMgr::ONE_SEC)
        .Constant("ONE_MIN", DateMgr::ONE_MIN)
        .Constant("ONE_HOUR", DateMgr::ONE_HOUR)
        .Constant("ONE_DAY", DateMgr::ONE_DAY)
        .Constant("ONE_WEEK", DateMgr::ONE_WEEK)
        .Property<&DateMgr::Now>("Now")
        .ReadOnly<&DateMgr::ZoneOffset>("ZoneOffset")
        .ReadOnly<&DateMgr::ZoneOffsetMS>("ZoneOffsetMS")
        .ReadOnly<&DateMgr::ShiftTimeValue>("ShiftTimeValue")
        .ReadOnly<&DateMgr::StartTimeOfSetScale>("StartTimeOfSetScale")
        .Field<&DateMgr::TimeScale>("TimeScale")
        .Field<&DateMgr::OnShiftTimeChanged>("OnShiftTimeChanged")
        .Method<&DateMgr::SetShiftTimeValue>("SetShiftTimeValue").Args("seconds")
        .Method<&DateMgr::SetTimeScale>("SetTimeScale").Args("scale, startTime")
        .Method("GetMicroSecond", Pick<Time(DateTime) const>(&DateMgr::GetMicroSecond)).Args("date")
        .Method("GetTime", Pick<Time() const>(&DateMgr::GetTime))
        .Method("GetTime", Pick<Time(DateTime) const>(&DateMgr::GetTime)).Args("date")
        .Method("GetTime", Pick<Time(Text, Text) const>(&DateMgr::GetTime)).Args("text, pattern")
        .Method("GetDate", Pick<DateTime(Text, Text) const>(&DateMgr::GetDate)).Args("text, pattern")
        .Method("GetTimeDesc", Pick<std::string(Text) const>(&DateMgr::GetTimeDesc)).Args("pattern")
        .Method("IsSameDay", [](const DateMgr& self, Time time) { return self.IsSameDay(time); }).Args("time")
        .Method<&DateMgr::GetLocalTimeByDay>("GetLocalTimeByDay").Args("days")
        .Method<&DateMgr::GetLocalTimeByWeek>("GetLocalTimeByWeek").Args("weeks")
        .Method<&DateMgr::GetTodayTime>("GetTodayTime").Args("hour, minute, second")
        .Method<&DateMgr::GetRemainTimeOfToday>("GetRemainTimeOfToday")
        .Method<&DateMgr::IsDuringPeriod>("IsDuringPeriod").Args("start, period")
        .Method<&DateMgr::CalcDuration>("CalcDuration").Args("interval, unit, refTime")
        .Method<&DateMgr::CalcFloorTime>("CalcFloorTime").Args("interval, unit, refTime");
    // clang-format on
    AddTaking<Time>(clock);
    AddTaking<DateTime>(clock);
    // GetDate also has the form that parses text, bound above, so Pick has to choose the one
    // taking a Moment. The methods below are passed by bare address; if one of them gained an
    // overload, its template argument could no longer be deduced and it would need Pick as well.
    AddForMoment<Pick<DateTime(DateMgr::Moment) const>(&DateMgr::GetDate)>(clock, "GetDate");
    AddForMoment<&DateMgr::GetHourStartTime>(clock, "GetHourStartTime");
    AddForMoment<&DateMgr::GetDayStartTime>(clock, "GetDayStartTime");
    AddForMoment<&DateMgr::GetWeekStartTime>(clock, "GetWeekStartTime");
    AddForMoment<&DateMgr::GetMonthStartTime>(clock, "GetMonthStartTime");
    AddForMoment<&DateMgr::GetYearStartTime>(clock, "GetYearStartTime");
    AddForMoment<&DateMgr::GetHourStartDate>(clock, "GetHourStartDate");
    AddForMoment<&DateMgr::GetDayStartDate>(clock, "GetDayStartDate");
    AddForMoment<&DateMgr::GetWeekStartDate>(clock, "GetWeekStartDate");
    AddForMoment<&DateMgr::GetMonthStartDate>(clock, "GetMonthStartDate");
    AddForMoment<&DateMgr::GetYearStartDate>(clock, "GetYearStartDate");
    AddForMoment<&DateMgr::GetDayOfWeek>(clock, "GetDayOfWeek");
    AddForMoment<&DateMgr::GetHourOfDay>(clock, "GetHourOfDay");
    AddForMoment<&DateMgr::GetLocalDay>(clock, "GetLocalDay");
    AddForMoment<&DateMgr::GetLocalWeek>(clock, "GetLocalWeek");
    AddForPair<&DateMgr::IsSameHalfDay>(clock, "IsSameHalfDay");
    // Together with the single-time form bound above, IsSameDay ends up with three script
    // overloads: one time, two times, or two dates.
    AddForPair<&DateMgr::IsSameDay>(clock, "IsSameDay");
    AddForPair<&DateMgr::IsSameWeek>(clock, "IsSameWeek");
    AddForPair<&DateMgr::IsSameMonth>(clock, "IsSameMonth");
    AddForPair<&DateMgr::IsSameYear>(clock, "IsSameYear");

    // The units are a table of int constants and not a bound enum, so scripts see plain numbers.
    // They are meant for the unit argument of CalcDuration and CalcFloorTime.
    lua.Static("DateMgr.TimeUnitType")
        .Constant<int>("Second", Unit::Second)
        .Constant<int>("Minute", Unit::Minute)
        .Constant<int>("Hour", Unit::Hour)
        .Constant<int>("Day", Unit::Day)
        .Constant<int>("Week", Unit::Week)
        .Constant<int>("Month", Unit::Month)
        .Constant<int>("Year", Unit::Year);
}

// Adapts TimerMgr::SetTimer so that a script may pass nil as the name, which is handed on as an
// empty string. The manager is the first parameter, which lets this free function be bound as a
// method. The callback and state are moved, because they were already taken by value.
std::int32_t SetTimer(TimerMgr& timers, std::optional<Text> name, Time delay, TimerMgr::OnTimer onTimer, Value state) {
    return timers.SetTimer(name.value_or(""), delay, std::move(onTimer), std::move(state));
}

}  // namespace

void BindClocks(script::Binder& lua) {
    BindDates(lua);
    BindDateMgr(lua);
    // clang-format off
    lua.Static("TickMgr")
        .StaticProperty<&TickMgr::Now>("Now").Note("Milliseconds since 1970-01-01 UTC.")
        .StaticProperty<&TickMgr::NowInSecs>("NowInSecs");
    // SetTimer returns a 32-bit id, the kind of value DeleteTimer and GetTimer take. Its state
    // argument may be left out: SetTimer("x", 500, f) fires after half a second and passes f a
    // null state.
    lua.Class<TimerMgr>("TimerMgr")
        .Singleton()
        .Constant("INVALID_TIMER", TimerMgr::INVALID_TIMER)
        .Method<&TimerMgr::GetMicroSecond>("GetMicroSecond").Note("Milliseconds, despite the name.")
        .Method<&SetTimer>("SetTimer").Defaults(nullptr).Args("name, delay, onTimer, state")
        .Note("Calls onTimer(state) once, after that many milliseconds. Timers fire in the game stage only.")
        .Method<&TimerMgr::DeleteTimer>("DeleteTimer").Args("id")
        .Method<&TimerMgr::DeleteTimers>("DeleteTimers")
        .Method<&TimerMgr::GetTimer>("GetTimer").Args("id")
        .Method<&TimerMgr::GetExistedTimerCount>("GetExistedTimerCount")
        .Method<&TimerMgr::OutputAllTimer>("OutputAllTimer");
    // The short form of SetServerTimeInfo takes the server time alone. In the long form the units
    // are mixed, so a zone eight hours ahead is 28800 beside a server time in milliseconds.
    lua.Class<TimeMgr>("TimeMgr")
        .Singleton()
        .Method<&TimeMgr::Init>("Init")
        .Method<&TimeMgr::GetTime>("GetTime")
        .Method<&TimeMgr::GetMicroSecond>("GetMicroSecond")
        .Method("SetServerTimeInfo", Pick<void(Time)>(&TimeMgr::SetServerTimeInfo)).Args("serverTime")
        .Method("SetServerTimeInfo", Pick<void(Time, int, int, Time, int)>(&TimeMgr::SetServerTimeInfo))
        .Args("serverTime, zoneOffset, timeScale, startTimeOfSetScale, shift")
        .Note("The server time is in milliseconds, the others in seconds.");
    // BeginProfile and EndProfile are matched by name, so both calls need the same string.
    lua.Static("TimeProfiler")
        .Function<&TimeProfiler::SetActiveFlag>("SetActiveFlag").Args("active")
        .Function<&TimeProfiler::IsActive>("IsActive")
        .Function<&TimeProfiler::BeginProfile>("BeginProfile").Args("name")
        .Function<&TimeProfiler::EndProfile>("EndProfile").Args("name")
        .Function<&TimeProfiler::LogProfileResult>("LogProfileResult").Args("fileName")
        .Function<&TimeProfiler::LogToConsole>("LogToConsole");
    // clang-format on
}

}  // namespace pyrrin
