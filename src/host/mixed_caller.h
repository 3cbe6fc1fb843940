#pragma once

#include <string_view>
#include <vector>

#include "data/value.h"
#include "engine/scene/built_in_components.h"

namespace pyrrin {

/// Calls by name, be the class native or a script's. Overloads are chosen by the arguments, as in a script.
struct MixedCaller {
    /// For a class that is not native it verifies and loads the game's assembly into a new domain, on every call.
    static Value CallStatic(std::string_view className, std::string_view method, std::vector<Value> arguments);
    /// Null for a null object, and when there is no such method.
    static Value Call(const Value& object, std::string_view method, std::vector<Value> arguments);
};

/// Naming the engine's classes here keeps a linker from dropping those that only content uses.
struct AotStripGuard {
    static std::vector<const engine::ComponentType*> GetAllType() { return engine::BuiltInComponentTypes(); }
};

struct RuntimeInitializeUtils {
    /// The engine collects no analytics.
    static void DisableAnalytics() {}
};

}  // namespace pyrrin
