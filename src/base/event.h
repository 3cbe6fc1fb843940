#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"

namespace pyrrin {

/// A list of handlers, called in the order they were added. Not thread-safe; a copy is a cheap snapshot.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    /// An empty handler is ignored; one added twice is called twice.
    void Add(Handler handler) {
        if (!handler) return;
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    /// Removes the handler's latest occurrence, if any.
    void Remove(const Handler& handler) {
        for (std::size_t i = Count(); i-- > 0;) {
            if ((*handlers_)[i] != handler) continue;
            auto next = std::make_shared<List>(*handlers_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            handlers_ = std::move(next);
            return;
        }
    }

    void Clear() { handlers_.reset(); }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    explicit operator bool() const { return Count() != 0; }

    /// Calls the handlers present now, without allocating. They may change or destroy the event.
    /// An exception skips the remaining handlers and reaches the caller.
    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> handlers_;
};

}  // namespace pyrrin
