#pragma once

#include <string>

#include "base/error.h"
#include "script/runtime/state.h"

namespace pyrrin::script {

constexpr int NO_MATCH = 1 << 20;

/// How far the value at `index` is from `type`: 0 for a perfect fit, NO_MATCH when it cannot be read as one.
int Cost(lua_State* lua, int index, const Type& type, bool mayConvert = true);

/// The conversion that makes an instance of `native` from the value at `index`; null when there is none.
const Overload* FindConversion(lua_State* lua, int index, const std::type_info& native);

/// False unless the value is a whole number, character or enumerator within the range of `type`.
bool ToInteger(lua_State* lua, int index, const Type& type, std::int64_t& result);
bool ToNumber(lua_State* lua, int index, double& result);
bool ToText(lua_State* lua, int index, std::string_view& result);

/// A table whose keys run from 1, or a native array or list.
bool ToLength(lua_State* lua, int index, std::size_t& result);

/// A table, a dictionary or a record.
bool HasEntries(lua_State* lua, int index);

/// "string", "Dbase", "destroyed Image", "number 1.5".
std::string DescribeValue(lua_State* lua, int index);

/// "expected int32, got string"
std::string DescribeMismatch(lua_State* lua, int index, const Type& type);

/// A value that is not of the type that was asked for. The dispatcher adds which argument of which member it was.
class Mismatch : public Error {
public:
    Mismatch(lua_State* lua, int index, const Type& type)
        : Error(ErrorKind::InvalidCast, DescribeMismatch(lua, index, type)), index(index) {}

    const int index;
};

}  // namespace pyrrin::script
