#pragma once

#include <functional>

#include "engine/scene/handle.h"

namespace pyrrin::engine {

/// A listener that may outlive `entity`: it calls `function(entity, arguments...)` until that is destroyed, and does
/// nothing afterwards. The function, which may be a member, is free to take the entity alone.
template <class T, class Function>
auto WhileAlive(T& entity, Function function) {
    return [handle = Handle<T>(entity), function = std::move(function)]([[maybe_unused]] const auto&... arguments) {
        if (!handle) return;
        if constexpr (std::is_invocable_v<const Function&, T&, decltype(arguments)...>) {
            std::invoke(function, *handle, arguments...);
        } else {
            std::invoke(function, *handle);
        }
    };
}

}  // namespace pyrrin::engine
