#pragma once

#include "script/object.h"
#include "script/runtime/state.h"

namespace pyrrin::script {

/// The kind that a type is stored under; Any when there is no single one.
ValueKind KindOf(const Type& type);

bool IsBytes(const Value& value);

/// As stack::ReadValue, but a table without a metatable is copied: a sequence to an array, string keys to a record,
/// other integer keys to a dictionary.
Value ReadData(lua_State* lua, int index);

/// The argument as a value of that kind. Raises when it does not fit.
Value ReadAs(lua_State* lua, int index, KindRef kind);

/// Pushes the value so that reading it back gives the same kind.
void PushMarked(lua_State* lua, Value value);

/// Replaces a marked record, dictionary, array or list at `index` by the native one that it holds, which has kept
/// its kind, so that it serves wherever that does.
void UnmarkContainer(lua_State* lua, int index);

/// Whether a value of the type may be a native record, dictionary, array or list.
bool TakesContainer(const Type& type);

}  // namespace pyrrin::script
