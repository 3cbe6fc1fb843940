#include "host/main_looper.h"

#include <deque>
#include <mutex>

#include "base/scope_exit.h"
#include "log/log_mgr.h"

namespace pyrrin {
namespace {

// Other threads never wait for a drain: an action may well be waiting for one of their locks.
struct State : Singleton<State> {
    std::mutex mutex;
    std::vector<Action> posted;
    std::atomic<bool> hasPosted = false;
    std::deque<Action> draining;
};

thread_local bool isDraining = false;

}  // namespace

void MainLooper::Execute(Action action) {
    if (!action) return;
    State& state = State::I();
    if (isDraining) return state.draining.push_back(std::move(action));
    const std::lock_guard lock(state.mutex);
    state.posted.push_back(std::move(action));
    state.hasPosted = true;
}

void MainLooper::OnFrame() {
    State& state = State::I();
    if (!state.hasPosted) return;
    {
        const std::lock_guard lock(state.mutex);
        std::move(state.posted.begin(), state.posted.end(), std::back_inserter(state.draining));
        state.posted.clear();
        state.hasPosted = false;
    }
    const ScopeExit leave([wasDraining = std::exchange(isDraining, true)] { isDraining = wasDraining; });
    while (!state.draining.empty()) {
        const Action action = std::move(state.draining.front());
        state.draining.pop_front();
        RunLoggingErrors(action);
    }
}

}  // namespace pyrrin
