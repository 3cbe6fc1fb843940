#pragma once

#include "script/binder.h"
#include "tween/vorlo_dictionary.h"

namespace pyrrin::script {

/// A native object becomes its own type. Anything else is carried as it is, so a callback gets back exactly the
/// parameter that the script gave.
template <>
struct Convert<VorloValue> {
    static constexpr Type TYPE = Convert<Value>::TYPE;

    static VorloValue Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const VorloValue& value, Lender);
};

/// The script's own map, which a launch changes, or a copy of a table.
template <>
struct Convert<VorloArgs> : Convert<VorloDictionary> {};

/// A script's value that waits on the stack, during one call, for the key that says how to read it.
struct TweenArgument {
    lua_State* lua;
    int index;

    VorloValue For(std::string_view key) const;
};

template <>
struct Convert<TweenArgument> {
    static constexpr Type TYPE = Convert<Value>::TYPE;

    static TweenArgument Read(lua_State* lua, int index) { return {lua, index}; }
};

}  // namespace pyrrin::script
