/*
 * Checks a timer queue and two tools that measure elapsed time, all on a fake clock so that due
 * moments are exact. In the fixture each callback adds its mark to one string, and After moves the
 * clock, runs Schedule and returns what fired, in order. Moving the clock alone fires nothing. Ids
 * come from a sequence outside the manager, so the ids expected here count on a fresh sequence.
 */
#include "services/time/timer_mgr.h"

#include <thread>

#include "services/time/time_profiler.h"
#include "support/allocations.h"
#include "support/clock.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin::test {
namespace {

using namespace std::chrono_literals;

struct Timers : testing::Test {
    std::int32_t Set(std::int64_t delay, const char* mark) {
        return timers.SetTimer(
            "", delay, [this](const Value& state) { fired += state.ToString(); }, mark);
    }

    std::string After(std::chrono::milliseconds time) {
        clock.Advance(time);
        timers.Schedule();
        // Empties the string too, so that a mark is reported by one pass only.
        return std::exchange(fired, "");
    }

    FakeClock clock{8h};
    TimerMgr timers;
    std::string fired;
};

TEST_F(Timers, FireOnceInDueOrder) {
    Set(20, "c");
    const std::int32_t first = Set(10, "a");
    Set(10, "b");
    // Uses up id 4 although it never fires, which matters for the ids listed below.
    timers.DeleteTimer(Set(10, "deleted"));
    Set(INT64_MAX, "never");
    EXPECT_EQ(After(9ms), "");
    EXPECT_EQ(AllocationsOf([&] { timers.Schedule(); }).count, 0u);
    // Due at 9 + 11 = 20 ms, together with "c", which fires first because it was set first.
    Set(11, "d");
    EXPECT_EQ(After(11ms), "abcd");
    EXPECT_FALSE(timers.GetTimer(first));
    EXPECT_EQ(After(1000h), "");
    Set(2000, "");
    // The endless timer is id 5, and its due time is shown as the last second of the year 9999.
    // The other is due 1000 hours, 20 ms and 2 s after the start, in local time.
    EXPECT_EQ(timers.OutputAllTimer(), "5\tunnamed timer\t99991231235959\n7\tunnamed timer\t20240424120002\n");
    timers.DeleteTimers();
    EXPECT_EQ(timers.GetExistedTimerCount(), 0);
}

TEST_F(Timers, CallbacksMayChangeTheScheduleAndFail) {
    // Captured by reference, since these ids exist only after the first timer is set.
    std::int32_t alsoDue = 0, later = 0;
    timers.SetTimer("", 0, [&](const Value&) {
        timers.DeleteTimer(alsoDue);
        timers.DeleteTimer(later);
        Set(0, "next");
        Raise(ErrorKind::General, "broken");
    });
    alsoDue = Set(0, "due");
    later = Set(1, "later");
    // Deleting a timer that is due in the same pass comes too late to stop it. A timer set without
    // delay inside a callback waits for the next pass, and the error is logged without ending this
    // one.
    EXPECT_EQ(After(0ms), "due");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(After(1ms), "next");
}

TEST_F(Timers, WhatADeletedTimerHeldMayUseTheManager) {
    const auto setHolder = [&] {
        // The deleter runs even for a null pointer, once the last copy of the callback is gone. It
        // then calls back into the manager, which must be ready for that while it deletes.
        const std::shared_ptr<void> held(nullptr, [&](void*) { Set(0, "released"); });
        return timers.SetTimer("", 5, [held](const Value&) {});
    };
    timers.DeleteTimer(setHolder());
    EXPECT_EQ(After(0ms), "released");
    setHolder();
    timers.DeleteTimers();
    // The timer set during the clearing survives it.
    EXPECT_EQ(After(0ms), "released");
}

TEST_F(Timers, IdsWrapAndRefusalsUseNone) {
    EXPECT_RAISES(timers.SetTimer("", -1, nullptr), ErrorKind::InvalidArgument, "_delay >= 0");
    EXPECT_RAISES(timers.SetTimer("", 0, nullptr), ErrorKind::InvalidArgument, "_onTimer != null");
    // The two refused calls took no id.
    EXPECT_EQ(Set(0, "a"), 1);
    TimerMgr::IdSequence::I().curTimerSeq = INT32_MAX;
    // The sequence wraps to 1, which "a" still holds. The refused call uses that number up, so the
    // next one gets 2.
    EXPECT_RAISES(Set(0, "clash"), ErrorKind::InvalidArgument);
    EXPECT_EQ(Set(0, "b"), 2);
    EXPECT_EQ(After(0ms), "ab");
}

TEST_F(Timers, OtherThreadsMaySetTimers) {
    const auto setMany = [&] {
        // Only sets timers. The callbacks run in the thread that calls Schedule, so the string
        // needs no lock.
        for (int i = 0; i < 500; ++i) Set(0, ".");
    };
    {
        // Both threads are joined at the end of this block, so the last pass finds every timer
        // set.
        const std::jthread one(setMany), two(setMany);
        for (int i = 0; i < 500; ++i) timers.Schedule();
    }
    EXPECT_EQ(After(0ms).size(), 1000u);
}

TEST_F(Timers, WarnOfACallbackThatTakesASecond) {
    // The callback moves the clock itself to seem slow; 999 ms is still below the limit.
    timers.SetTimer("quick", 0, [&](const Value&) { clock.Advance(999ms); });
    timers.SetTimer("slow", 0, [&](const Value&) { clock.Advance(1000ms); });
    timers.Schedule();
    const auto warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("[Thread:TimerMgr]Execution time 1000 is too long(native/callback/slow)."),
              std::string::npos);
}

TEST(TimeDebugger, MergesAndRanksItsStatistics) {
    FakeClock clock;
    TimeDebugger::Switches::I().isDetailEnable = true;
    TimeDebugger one("one"), two("two");
    const auto run = [&](TimeDebugger& debugger, const char* method, std::chrono::milliseconds time) {
        debugger.Begin();
        clock.Advance(time);
        // The second end has no Begin of its own and must add nothing.
        for (int ends = 0; ends < 2; ++ends) debugger.EndStat("C", method, std::nullopt, 100);
    };
    run(one, "a", 5ms);
    run(two, "a", 4ms);
    run(two, "b", 7ms);
    // A clock that ran backwards leaves the statistics as they were.
    run(two, "b", -1ms);
    const TimeDebugger merged = TimeDebugger::Merge(std::array<const TimeDebugger*, 2>{&one, &two});
    const std::string title = "max       total     times     aver      key       \n";
    // The two debuggers merge by key: 5 + 4 = 9 over 2 calls gives 4.5.
    const std::string a = "5         9         2         4.500     C.a\n";
    const std::string b = "7         7         1         7.000     C.b\n";
    EXPECT_EQ(merged.GetSimpleDesc(), title + "7         16        3         5.333     g");
    // A limit of 0 lists every key.
    EXPECT_EQ(merged.GetDetailDescByMax(0), title + b + a);
    EXPECT_EQ(merged.GetDetailDescByAver(1), title + b);
    EXPECT_EQ(merged.GetDetailDescByTotal(5), title + a + b);
    EXPECT_EQ(merged.GetDetailDescByTimes(1), title + a);
}

TEST(TimeProfiler, KeepsItsSectionsUntilAReportIsWritten) {
    FakeClock clock;
    const TempFolder folder;
    TimeProfiler::EndProfile("ignored while inactive");
    TimeProfiler::SetActiveFlag(true);
    EXPECT_RAISES(TimeProfiler::EndProfile("never begun"), ErrorKind::KeyNotFound);
    for (const auto time : {2500us, 1000us}) {
        TimeProfiler::BeginProfile("load");
        clock.Advance(time);
        TimeProfiler::EndProfile("load");
    }
    EXPECT_RAISES(TimeProfiler::LogProfileResult(folder / "missing/report"), ErrorKind::Io);
    // The failed report has switched profiling off but kept the sections, so the next one still
    // shows 2.5 + 1 = 3.5 ms. Only a written report clears them.
    EXPECT_FALSE(TimeProfiler::IsActive());
    TimeProfiler::LogProfileResult(folder / "report");
    EXPECT_EQ(folder.Read("report"), "time profile\nname: load, count: 2, time: 3.5, worstTime: 2.5\n");
    EXPECT_EQ(TimeProfiler::LogToConsole(), "time profile\n");
}

}  // namespace
}  // namespace pyrrin::test
