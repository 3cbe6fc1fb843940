#pragma once

#include "script/runtime/state.h"

namespace pyrrin::script {

/// Makes a global of every declared class.
void OpenClasses(lua_State* lua);

/// Pushes the value that scripts know by the class's name.
void PushClass(lua_State* lua, const ClassInfo& info);

/// Pushes the metatable of the instances, made on first use.
void PushMetatable(lua_State* lua, const ClassInfo& info);

}  // namespace pyrrin::script
