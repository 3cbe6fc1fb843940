/*
 * Hands out numbers from an atomic counter and, while enabled, keeps a tally by class that
 * constructors raise and destructors lower. A mutex guards the tally, while the counter and the
 * flag are atomics read without it. Output copies the tally under the lock, then sorts and logs
 * the copy.
 */
#include "services/unique_id_stat.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

#include "base/singleton.h"
#include "base/text.h"
#include "log/log_mgr.h"
#include "platform/call_stack.h"

namespace pyrrin {
namespace {

struct State : Singleton<State, ShutdownPhase::Foundation> {
    std::atomic<std::int32_t> nextId = 0;
    std::atomic<bool> enabled = false;
    std::mutex mutex;
    std::map<std::type_index, int> counts;
};

}  // namespace

UniqueIdStat::UniqueIdStat(const std::type_info& concreteClass)
    : uniqueId_(gUniqueID()++), concreteClass_(concreteClass) {
    State& state = State::I();
    if (!state.enabled) return;
    const std::lock_guard lock(state.mutex);
    ++state.counts[concreteClass_];
}

UniqueIdStat::~UniqueIdStat() {
    State* state = State::Existing();
    if (!state || !state->enabled) return;
    const std::lock_guard lock(state->mutex);
    // A class without an entry gets none here, so destroying objects built while counting was off
    // adds no row of its own.
    if (const auto found = state->counts.find(concreteClass_); found != state->counts.end()) --found->second;
}

std::atomic<std::int32_t>& UniqueIdStat::gUniqueID() {
    return State::I().nextId;
}

std::atomic<bool>& UniqueIdStatUtil::IsEnabled() {
    return State::I().enabled;
}

void UniqueIdStatUtil::Output(std::string_view) {
    State& state = State::I();
    std::vector<std::pair<int, std::string>> rows;
    {
        const std::lock_guard lock(state.mutex);
        for (const auto& [type, count] : state.counts)
            rows.emplace_back(count, ReplaceAll(Demangle(type.name()), "::", "."));
    }
    // Pairs compare by count and then by name, so classes with equal counts are listed in name
    // order.
    std::sort(rows.begin(), rows.end());
    for (const auto& [count, name] : rows) LogMgr::I().Info("{0} {1}", name, count);
}

}  // namespace pyrrin
