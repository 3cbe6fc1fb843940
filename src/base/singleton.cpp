#include "base/singleton.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace pyrrin {
namespace {

struct Entry {
    ShutdownPhase phase;
    detail::SingletonSlot* slot;
    std::shared_ptr<void> instance;
};

struct Registry {
    std::recursive_mutex mutex;  // A constructor may use other singletons.
    std::vector<Entry> entries;  // Oldest first, replaced instances included.
};

// Never destroyed: shutdown is ResetSingletons' job, not that of static destruction in an unknown order.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

std::optional<Entry> TakeNextToShutDown() {
    auto& [mutex, entries] = TheRegistry();
    const std::lock_guard lock(mutex);
    if (entries.empty()) return std::nullopt;
    const auto next = std::min_element(entries.rbegin(), entries.rend(),
                                       [](const Entry& a, const Entry& b) { return a.phase < b.phase; });
    Entry entry = std::move(*next);
    entries.erase(std::prev(next.base()));
    return entry;
}

}  // namespace

std::shared_ptr<void> detail::SingletonSlot::Obtain(ShutdownPhase phase, Factory make) {
    auto& [mutex, entries] = TheRegistry();
    const std::lock_guard lock(mutex);
    if (!Peek()) Install(phase, make());
    for (const Entry& entry : entries) {
        if (entry.instance.get() == Peek()) return entry.instance;
    }
    // Asked from inside the instance's destructor, when nobody can own it any more.
    return {std::shared_ptr<void>(), Peek()};
}

void detail::SingletonSlot::Install(ShutdownPhase phase, std::shared_ptr<void> instance) {
    auto& [mutex, entries] = TheRegistry();
    const std::lock_guard lock(mutex);
    void* const address = instance.get();
    entries.push_back({phase, this, std::move(instance)});
    current_.store(address, std::memory_order_release);
}

void ResetSingletons() {
    // Destructors run without the lock: they join threads that may be asking for a singleton.
    while (std::optional<Entry> entry = TakeNextToShutDown()) {
        void* address = entry->instance.get();
        entry->instance.reset();
        entry->slot->current_.compare_exchange_strong(address, nullptr);
    }
}

}  // namespace pyrrin
