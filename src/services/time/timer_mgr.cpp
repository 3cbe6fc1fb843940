/*
 * Keeps pending timers in a set sorted by due time, with a map from id to set position so that a
 * timer can be deleted by id without walking the set. Setting, deleting and taking a timer change
 * both containers under one mutex, which keeps them in step. Schedule first moves everything due
 * out of them and only then runs the callbacks, so a callback may itself set or delete timers.
 */
#include "services/time/timer_mgr.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "base/numeric.h"
#include "log/log_mgr.h"
#include "services/time/date_mgr.h"
#include "services/time/tick_mgr.h"

namespace pyrrin {
namespace {

constexpr std::int32_t SLOW_CALLBACK_MS = 1000;

// A timer that is due beyond the calendar is listed at the calendar's end.
std::string DueText(const DateMgr& clock, std::int64_t milliseconds) {
    const std::int64_t last = clock.GetTime(DateTime(9999, 12, 31, 23, 59, 59));
    return clock.GetTimeDesc(std::min(milliseconds / 1000, last), "yyyyMMddHHmmss");
}

}  // namespace

bool TimerMgr::IntComparer::operator()(const IntTimer& x, const IntTimer& y) const {
    // Equal due times are settled by the time of setting, then by id. The id also keeps two timers
    // with equal times distinct; without it the set would refuse the second as a duplicate.
    return std::tie(x.nextTime, x.crTime, x.timerId) < std::tie(y.nextTime, y.crTime, y.timerId);
}

std::int32_t TimerMgr::BuildTimerId() {
    IdSequence& ids = IdSequence::I();
    const std::lock_guard lock(ids.timerIdSync);
    // WrapAdd takes 2147483647 to the most negative number and max lifts that to 1, so
    // INVALID_TIMER is not handed out.
    return ids.curTimerSeq = std::max(WrapAdd(ids.curTimerSeq, 1), 1);
}

std::int64_t TimerMgr::GetMicroSecond() const {
    return clock_ ? clock_() : TickMgr::Now();
}

std::int32_t TimerMgr::SetTimer(std::string_view name, std::int64_t delay, OnTimer onTimer, Value state) {
    if (delay < 0) Raise(ErrorKind::InvalidArgument, "_delay >= 0");
    if (!onTimer) Raise(ErrorKind::InvalidArgument, "_onTimer != null");
    if (name.empty()) name = "unnamed timer";
    const std::int64_t now = GetMicroSecond();
    const std::int32_t id = BuildTimerId();
    // The saturated sum keeps a huge delay in the far future, where a wrapped one would be
    // negative and fire at once.
    IntTimer timer{SaturatingAdd(now, delay), now, id, std::string(name), std::move(onTimer), std::move(state)};

    const std::lock_guard lock(mutex_);
    // After the ids have come round, a long-lived timer may still hold this one. The check stands
    // before either container is changed.
    if (timerDic_.contains(id)) Raise(ErrorKind::InvalidArgument, "timer id {} is still in use", id);
    timerDic_.emplace_hint(timerDic_.end(), id, schedList_.insert(std::move(timer)).first);
    return id;
}

void TimerMgr::DeleteTimer(std::int32_t id) {
    // Declared ahead of the lock, so reverse destruction order releases the mutex before the node
    // dies.
    Timers::node_type deleted;
    const std::lock_guard lock(mutex_);
    if (const auto entry = timerDic_.extract(id)) deleted = schedList_.extract(entry.mapped());
}

void TimerMgr::DeleteTimers() {
    Timers deleted;
    const std::lock_guard lock(mutex_);
    timerDic_.clear();
    deleted.swap(schedList_);
}

void TimerMgr::Schedule() {
    const std::int64_t now = GetMicroSecond();
    std::vector<Timers::node_type> due;
    {
        const std::lock_guard lock(mutex_);
        while (!schedList_.empty() && schedList_.begin()->nextTime <= now) {
            // The map entry goes first, while begin() still names this timer. Extracting the node
            // then moves it out without copying the callback or its state.
            timerDic_.erase(schedList_.begin()->timerId);
            due.push_back(schedList_.extract(schedList_.begin()));
        }
    }
    for (const Timers::node_type& node : due) {
        const IntTimer& timer = node.value();
        timerDebugger_.Begin();
        RunLoggingErrors([&] { timer.onTimer(timer.state); });
        timerDebugger_.End(timer.onTimer, timer.timerName, SLOW_CALLBACK_MS);
    }
}

bool TimerMgr::GetTimer(std::int32_t id) const {
    const std::lock_guard lock(mutex_);
    return timerDic_.contains(id);
}

std::int32_t TimerMgr::GetExistedTimerCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(timerDic_.size());
}

std::string TimerMgr::OutputAllTimer() const {
    const DateMgrPtr local = DateMgr::Local();
    std::string text;
    const std::lock_guard lock(mutex_);
    for (const auto& [id, timer] : timerDic_) {
        text += Format("{0}\t{1}\t{2}\n", id, timer->timerName, DueText(*local, timer->nextTime));
    }
    return text;
}

}  // namespace pyrrin
