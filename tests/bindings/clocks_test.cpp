/*
 * Runs timers and calendar questions from scripts against a fake clock that moves only when told
 * to, so times can be compared exactly. The first test advances the clock and calls the timer
 * schedule by hand. The others check time zones, day and week limits, shifting and scaling on the
 * game's date manager.
 */
#include "services/time/date_mgr.h"
#include "support/clock.h"
#include "support/console.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

using namespace std::chrono_literals;

TEST(ClockBindings, TimersGetTheirOwnStateBack) {
    FakeClock clock;
    Script lua;
    // Called inside the timer's callback, this makes it seem to take a whole second, which draws
    // the one warning expected below.
    lua.Set("stall", Action([&] { clock.Advance(1s); }));
    // The table passed last comes back to the callback as the same object, so its write shows up
    // in the global state. The deleted timer has error as its callback and would fail if it still
    // ran.
    ASSERT_TRUE(lua.Runs(R"(state = {}
        TimerMgr.I:SetTimer("slow", 10, function(given) given.at = TickMgr.Now; stall() end, state)
        TimerMgr.I:DeleteTimer(TimerMgr.I:SetTimer(nil, 10, error))
        raises("_onTimer != null", TimerMgr.I.SetTimer, TimerMgr.I, "", 0, nil)
        equal(TimerMgr.I:GetMicroSecond(), TickMgr.NowInSecs * 1000))"));
    clock.Advance(10ms);
    TimerMgr::I().Schedule();
    // The callback reads Now before it stalls, so only the 10 ms advance is included.
    EXPECT_EQ(lua.Eval<std::int64_t>("state.at"), 1710331200'010);
    const auto warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    // The warning identifies the callback by script, line and timer name; the function starts on
    // the script's second line.
    EXPECT_NE(warnings[0].find("test.lua/2/slow)"), std::string::npos) << warnings[0];
}

TEST(ClockBindings, TheGameClockAnswersInTheServersZone) {
    const FakeClock clock;
    // Server time 0 in a zone of 28800 seconds reads 08:00 on Thursday 1 January 1970. The local
    // day thus began at -28800, its week on the Monday three days earlier at -288000, and the next
    // day starts at 57600. At the end a shift of 5 and a scale of 2 give 10, and only the shift
    // counts as a change.
    EXPECT_TRUE(Script().Runs(R"(
        assert(DateMgr.Game == DateMgr.Local)
        TimeMgr.I:Init()
        TimeMgr.I:SetServerTimeInfo(0, 28800, 1, 0, 0)
        local game, changes = DateMgr.Game, 0
        equal(game:GetMicroSecond(), 20)
        equal(game:GetTimeDesc("yyyy-MM-dd HH"), "1970-01-01 08")
        equal(game:GetTimeDesc(86400, "dd"), "02")
        equal(game:GetTime("19700102", "yyyyMMdd"), game:GetLocalTimeByDay(1))
        equal(game:GetDayStartTime(), -28800)
        equal(game:GetWeekStartTime(game:GetDate(0)), -288000)
        equal(game:GetDate(0):AddDays(31), DateTime.new(1970, 2, 1, 8))
        equal(DateMgr.FromGameToLocal(game:GetDate()).Hour, 0)
        equal(game:CalcDuration(1, DateMgr.TimeUnitType.Month, 0), 31 * DateMgr.ONE_DAY)
        assert(game:IsSameDay(0, 57599) and not game:IsSameDay(57600))
        game.OnShiftTimeChanged:Add(function() changes = changes + 1 end)
        game:SetShiftTimeValue(5)
        game.TimeScale = 2
        equal(game.Now, 10)
        equal(changes, 1)
        assert(game:GetTimer(game:SetTimer("", 1, print))))"));
}

TEST(ClockBindings, CalendarQuestionsAreAskedOfNowOrOfATime) {
    const FakeClock clock;  // Wednesday 2024-03-13, 12:00 UTC
    // Weeks run from Monday to Sunday, with Sunday as day 7, so one second after the sunday value
    // a new week starts. Scaling by 3 from a point 10 back gives now - 10 + 30, which is now + 20.
    EXPECT_TRUE(Script().Runs(R"(
        DateMgr.Local = DateMgr.new(28800)
        DateMgr.Game = DateMgr.Local
        local game = DateMgr.Game
        local function text(time) return game:GetTimeDesc(time, "MM-dd HH:mm:ss") end
        local sunday = game:GetTime(DateTime.new(2024, 3, 17, 23, 59, 59))
        equal(text(game:GetMonthStartTime()), "03-01 00:00:00")
        equal(text(game:GetWeekStartTime()), "03-11 00:00:00")
        equal(text(game:GetWeekStartTime(sunday + 1)), "03-18 00:00:00")
        equal(text(game:GetDayStartTime(sunday)), "03-17 00:00:00")
        equal(text(game:GetHourStartTime(sunday)), "03-17 23:00:00")
        equal(text(game:GetTodayTime(5, 6, 7)), "03-13 05:06:07")
        equal(game:GetDayOfWeek(), 3)
        equal(game:GetDayOfWeek(sunday), 7)
        equal(game:GetHourOfDay(sunday), 23)
        equal(game:GetLocalDay(sunday) - game:GetLocalDay(), 4)
        equal(game:GetLocalWeek(), 2828)
        assert(game:IsSameWeek(game.Now, sunday) and not game:IsSameWeek(sunday, sunday + 1))

        local now = game.Now
        game:SetTimeScale(3, now - 10)
        equal(game.Now, now + 20)
        game:SetTimer("", 1, print)
        game:DeleteTimers()
        equal(game:GetExistedTimerCount(), 0))"));
}

}  // namespace
}  // namespace pyrrin::test
