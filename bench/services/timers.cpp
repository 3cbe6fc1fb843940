/*
 * Shows how the cost of TimerMgr grows from 100 pending timers to 100,000, both when nothing is
 * due and when one timer is set and fired. The manager's clock stands still at 0, so the passing
 * of time brings no pending timer closer.
 */
#include "bench/support/ratio.h"
#include "services/random48.h"
#include "services/time/timer_mgr.h"

namespace pyrrin::bench {
namespace {

constexpr int FEW = 100;
constexpr int MANY = 100'000;

enum class Work { Idle, SetAndFire };

Body WithPending(int count, Work work) {
    return [=](benchmark::State& state) {
        TimerMgr timers([] { return std::int64_t{0}; });
        const TimerMgr::OnTimer nothing = [](const Value&) {};
        Random48 random(1);
        // Adding 1 keeps a draw of 0 from giving the same delay as the "due" timer.
        for (int i = 0; i < count; ++i) timers.SetTimer("pending", 1 + random.Random(1'000'000), nothing);
        for (auto _ : state) {
            if (work == Work::SetAndFire) timers.SetTimer("due", 0, nothing);
            timers.Schedule();
        }
    };
}

const Ratio idle("idle Schedule, 100,000 pending timers / 100", WithPending(MANY, Work::Idle),
                 WithPending(FEW, Work::Idle), AtMost(1.2));

// The logarithms of the two counts are as 2.5 to 1.
const Ratio busy("set and fire a timer, 100,000 pending / 100", WithPending(MANY, Work::SetAndFire),
                 WithPending(FEW, Work::SetAndFire), AtMost(2.5));

}  // namespace
}  // namespace pyrrin::bench
