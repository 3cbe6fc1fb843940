/*
 * Pins calendar arithmetic in a fixed zone and the game clock that follows server times. The
 * fixture stops the system clock and puts the system's zone five hours west but the tested manager
 * eight hours east, so a result in the wrong zone shows. Expected values are mostly local times
 * that At turns into seconds. The last test goes through the shared TimeMgr instead, where each
 * call builds on the state left by the one before.
 */
#include "services/time/time_mgr.h"
#include "support/clock.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

using namespace std::chrono_literals;
using Unit = DateMgr::TimeUnitType;

/// Eight hours east of UTC, where it is Wednesday 2024-03-13 20:00.
struct Calendar : testing::Test {
    std::int64_t At(std::string_view text) const { return east.GetTime(text, "yyyy-MM-dd HH:mm"); }

    // The moment at which FakeClock starts, in seconds, so the two must change together.
    static constexpr std::int64_t NOW = 1710331200;
    // Stands before the manager, which is thus built with the fake clock in place.
    FakeClock clock{-5h};
    DateMgr east{28800};
};

TEST_F(Calendar, FindsStartsAndNumbersInItsOwnZone) {
    // Eight hours east this is already Monday 01:00, so it belongs to the next week.
    const DateTime utcSundayEvening(2024, 3, 10, 17, 0, 0, DateTimeKind::Utc);
    // Zero is a real time here, not a sign for now. Its local day starts at -28800, and as
    // 1970-01-01 was a Thursday, its week starts three days earlier, at -28800 - 3 * 86400 =
    // -288000. A month from 31 January 2023 is cut to 28 February, which is 28 days.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {At("2024-03-13 20:00"), NOW},
        {east.GetDayStartTime(0), -28800},
        {east.GetWeekStartTime(0), -288000},
        {east.GetHourStartTime(NOW + 3599), NOW},
        {east.GetMonthStartTime(), At("2024-03-01 00:00")},
        {east.GetYearStartTime(), At("2024-01-01 00:00")},
        {east.GetWeekStartTime(At("2024-03-17 23:59")), At("2024-03-11 00:00")},
        {east.GetWeekStartTime(utcSundayEvening), At("2024-03-11 00:00")},
        {east.GetDayOfWeek(utcSundayEvening), 1},
        {east.GetDayOfWeek(At("2024-03-17 00:00")), 7},
        {east.GetLocalTimeByDay(east.GetLocalDay()), At("2024-03-13 00:00")},
        {east.GetLocalTimeByWeek(east.GetLocalWeek()), At("2024-03-11 00:00")},
        {east.GetTodayTime(21, 0, 1), NOW + 3601},
        {east.GetRemainTimeOfToday(), 4 * 3600},
        {east.GetMicroSecond(east.GetDate()), NOW * 1000},
        {east.ConvertLocalZone(*DateMgr::Local(), east.GetDate()).Hour(), 7},
        {east.CalcDuration(1, Unit::Month, At("2023-01-31 00:00")), 28 * 86400},
        {east.CalcDuration(1, Unit::Year, At("2024-01-01 00:00")), 366 * 86400},
        {east.CalcDuration(1, 8, NOW), 0},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
    EXPECT_RAISES(east.GetDate(INT64_MAX), ErrorKind::IndexOutOfRange);
}

TEST_F(Calendar, ComparesPeriods) {
    const std::int64_t noon = At("2024-03-13 12:00");
    EXPECT_TRUE(east.IsSameDay(noon - 1));
    EXPECT_FALSE(east.IsSameHalfDay(noon - 1, noon));
    // An offset of 18000 seconds lets the day turn at 05:00, so 04:59 still counts to the day
    // before.
    EXPECT_TRUE(east.IsSameSectionByDay(noon, At("2024-03-14 04:59"), 18000));
    EXPECT_FALSE(east.IsSameSectionByDay(noon, At("2024-03-14 05:00"), 18000));
    EXPECT_FALSE(east.IsSameMonth(noon, At("2023-03-13 12:00")));
    EXPECT_TRUE(east.IsSameWeek(At("2024-12-30 00:00"), At("2025-01-05 23:59")));
    // The end of a period belongs to it.
    EXPECT_TRUE(east.IsDuringPeriod(NOW - 10, 10));
    EXPECT_FALSE(east.IsDuringPeriod(NOW - 11, 10));
}

TEST_F(Calendar, TheFloorIsNeverAfterNow) {
    // The reference moves by whole intervals, forwards or backwards, to the last moment not after
    // 2024-03-13 20:00. Two months from 2024-01-13 20:01 would be a minute too late, so that one
    // stays.
    const struct {
        int interval, unit;
        const char *reference, *floor;
    } cases[] = {
        {1, Unit::Day, "2024-03-12 19:00", "2024-03-13 19:00"},
        {1, Unit::Day, "2024-03-15 20:00", "2024-03-13 20:00"},
        {1, Unit::Month, "2024-01-31 00:00", "2024-02-29 00:00"},
        {2, Unit::Month, "2024-01-13 20:01", "2024-01-13 20:01"},
        {2, Unit::Month, "2024-06-01 00:00", "2024-02-01 00:00"},
        {1, Unit::Year, "2020-06-01 00:00", "2023-06-01 00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(east.CalcFloorTime(c.interval, c.unit, At(c.reference)), At(c.floor)) << c.reference;
    EXPECT_RAISES(east.CalcFloorTime(0, Unit::Day, NOW), ErrorKind::InvalidArgument);
}

TEST_F(Calendar, ShiftAndScaleDriveItsTimers) {
    int fired = 0;
    east.SetTimer("", 70'000, [&](const Value&) { ++fired; });
    east.SetShiftTimeValue(60);
    // Doubles time from the shifted now on: five real seconds give 60 + 5 * 2 = 70, just when the
    // timer is due.
    east.SetTimeScale(2, NOW + 60);
    clock.Advance(5s);
    east.Schedule();
    EXPECT_EQ(east.Now(), NOW + 70);
    EXPECT_EQ(fired, 1);
}

TEST_F(Calendar, TheGameClockFollowsTheServer) {
    TimeMgr& time = TimeMgr::I();
    time.SetServerTimeInfo(5000);
    EXPECT_EQ(DateMgr::Game(), DateMgr::Local());

    time.SetServerTimeInfo(5000, 28800, 1, 0, 0);
    const DateMgrPtr game = DateMgr::Game();
    clock.Advance(100ms);
    time.SetServerTimeInfo(5121);
    // Server times gain 20 ms: 5000 + 20 + 100 is 5120, which 5121 leaves alone, but 5118 sets the
    // clock to 5138.
    EXPECT_EQ(game->GetMicroSecond(), 5120);
    time.SetServerTimeInfo(5118);
    EXPECT_EQ(game->GetMicroSecond(), 5138);

    // 9980 + 20 ms is 10 s, and the shift makes it 3610, where the double speed starts. The zone
    // stays as first set until Init.
    time.SetServerTimeInfo(9980, 0, 2, 3610, 3600);
    clock.Advance(1s);
    EXPECT_EQ(DateMgr::Game()->ZoneOffset, 28800);
    EXPECT_EQ(game->Now(), 3612);

    time.Init();
    time.SetServerTimeInfo(0, 60, 1, 0, 0);
    EXPECT_EQ(DateMgr::Game()->ZoneOffset, 60);
}

}  // namespace
}  // namespace pyrrin::test
