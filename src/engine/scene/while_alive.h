#pragma once

#include <functional>

#include "engine/scene/handle.h"

namespace pyrrin::engine {

/// A listener that may outlive `entity`: it calls `function(entity, arguments...)` until that is destroyed, and does
/// nothing afterwards. The function, which may be a member, is free to take the entity alone.
template <class T, class Function>
class WhileAlive {
public:
    WhileAlive(T& entity, Function function) : entity_(entity), function_(std::move(function)) {}

    template <class... Args>
    void operator()([[maybe_unused]] const Args&... arguments) const {
        if (!entity_) return;
        if constexpr (std::is_invocable_v<const Function&, T&, const Args&...>) {
            std::invoke(function_, *entity_, arguments...);
        } else {
            std::invoke(function_, *entity_);
        }
    }

private:
    Handle<T> entity_;
    Function function_;
};

}  // namespace pyrrin::engine
