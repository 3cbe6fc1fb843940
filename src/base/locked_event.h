#pragma once

#include <mutex>

#include "base/event.h"

namespace pyrrin {

/// An Event that any thread may change, test and raise. Handlers run with no lock held.
template <class... Args>
class LockedEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    void Add(Handler handler) {
        const std::lock_guard lock(mutex_);
        event_.Add(std::move(handler));
    }

    void Remove(const Handler& handler) {
        const std::lock_guard lock(mutex_);
        event_.Remove(handler);
    }

    explicit operator bool() const {
        const std::lock_guard lock(mutex_);
        return static_cast<bool>(event_);
    }

    void operator()(Args... args) const { Snapshot()(args...); }

private:
    Event<Args...> Snapshot() const {
        const std::lock_guard lock(mutex_);
        return event_;
    }

    mutable std::mutex mutex_;
    Event<Args...> event_;
};

}  // namespace pyrrin
