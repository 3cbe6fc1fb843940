#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace pyrrin {
class TracedError;
}

namespace pyrrin::script {

/// Where a script was when it raised. Of the variables only numbers show their value, since a text may be a secret.
struct FailureSite {
    std::string traceback;
    std::string self;
    std::string locals;
};

/// The message handler of `pcall`: notes the site and leaves the error as it is.
int NoteFailure(lua_State* lua);

/// The message handler of an error that leaves Lua: notes the site and gives the error's text with its traceback.
int AddTraceback(lua_State* lua);
/// The same for the error on top of the stack, which has ended `coroutine`.
void AddTracebackOf(lua_State* lua, lua_State* coroutine);

/// What a script gives as an error, with the site where `pcall` last caught it, or else with the caller's own.
TracedError ReadError(lua_State* lua, int index);

/// From the text that AddTraceback gave; without a traceback in it, a plain Script error.
[[noreturn]] void RaiseTraced(lua_State* lua, std::string_view text);

/// The module and line of each frame of the script that called the native function running on `lua`, innermost
/// first, one a line.
std::string CallerStackText(lua_State* lua);

}  // namespace pyrrin::script
