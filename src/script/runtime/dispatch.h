#pragma once

#include <span>

#include "script/runtime/state.h"

namespace pyrrin::script {

/// Calls the overload that fits the arguments on the stack best, and gives the number of results. This is where
/// native exceptions become Lua errors.
int Dispatch(lua_State* lua, const Member& member, std::span<const Overload> overloads);

/// Null when none fits.
const Overload* ChooseOverload(lua_State* lua, std::span<const Overload> overloads);

/// Replaces the value at `index` by the result of a conversion to `target`.
void ApplyConversion(lua_State* lua, int index, const Overload& conversion, const ClassInfo& target);

/// Raises a Lua error that starts with the script's module and line.
int RaiseInScript(lua_State* lua, std::string_view message);

}  // namespace pyrrin::script
