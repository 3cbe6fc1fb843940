#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "data/value.h"
#include "services/time/time_debugger.h"

namespace pyrrin {

/// One-shot timers on a pluggable millisecond clock. Any thread may set or delete a timer;
/// callbacks run on the thread that calls Schedule, with no lock held.
class TimerMgr : public Singleton<TimerMgr> {
public:
    using Clock = Callback<std::int64_t()>;
    using OnTimer = Callback<void(const Value&)>;

    static constexpr std::int32_t INVALID_TIMER = 0;

    /// The source of ids, which all managers share.
    struct IdSequence : Singleton<IdSequence> {
        std::mutex timerIdSync;
        std::int32_t curTimerSeq = 0;
    };

    /// Without a clock, time is TickMgr::Now.
    explicit TimerMgr(Clock clock = nullptr) : TimerMgr(std::move(clock), "TimerMgr") {}
    virtual ~TimerMgr() = default;

    /// The clock's reading, in milliseconds despite the name.
    virtual std::int64_t GetMicroSecond() const;

    /// Gives the timer's id. `delay` is in milliseconds; with 0 the timer fires at the next Schedule.
    std::int32_t SetTimer(std::string_view name, std::int64_t delay, OnTimer onTimer, Value state = {});

    /// An unknown id is ignored. A timer that the running Schedule has already taken as due still fires.
    void DeleteTimer(std::int32_t id);
    void DeleteTimers();

    /// Fires what is due, earliest first. A timer set by a callback waits for the next call.
    /// A callback's error is logged and stops nothing. The caller keeps the manager alive.
    void Schedule();

    /// Whether that timer is pending.
    bool GetTimer(std::int32_t id) const;
    std::int32_t GetExistedTimerCount() const;
    /// A line for each timer: its id, its name, and its due time as a local date.
    std::string OutputAllTimer() const;

    /// From 1 to the largest 32-bit number, and round again.
    static std::int32_t BuildTimerId();

protected:
    /// `className` heads the warnings about slow callbacks.
    TimerMgr(Clock clock, std::string className) : clock_(std::move(clock)), timerDebugger_(std::move(className)) {}

private:
    struct IntTimer {
        std::int64_t nextTime;
        std::int64_t crTime;
        std::int32_t timerId;
        std::string timerName;
        OnTimer onTimer;
        Value state;
    };

    struct IntComparer {
        bool operator()(const IntTimer& x, const IntTimer& y) const;
    };

    using Timers = std::set<IntTimer, IntComparer>;

    const Clock clock_;
    TimeDebugger timerDebugger_;
    // Timers are destroyed only after this is released: what they hold may call back into the manager as it goes.
    mutable std::mutex mutex_;
    Timers schedList_;
    std::map<std::int32_t, Timers::iterator> timerDic_;
};

using TimerMgrPtr = std::shared_ptr<TimerMgr>;

}  // namespace pyrrin
