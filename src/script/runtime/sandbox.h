#pragma once

struct lua_State;

namespace pyrrin::script {

/// Opens the safe part of Lua's library and adds `class`, `require`, `print` and `IsAlive`. Leaves a table of the
/// functions and lists that the Domain works with.
void OpenSandbox(lua_State* lua);

}  // namespace pyrrin::script
