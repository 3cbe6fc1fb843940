#include "script/runtime/failure.h"

#include "log/log_device.h"
#include "script/runtime/match.h"

namespace pyrrin::script {
namespace {

constexpr std::string_view TRACEBACK_START = "\nstack traceback:";

/// Its address is the registry key of the error that State::lastFailure belongs to.
constexpr char LAST_ERROR = 0;

/// An error that has been through native code and back already carries its traceback.
bool HasTraceback(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TSTRING && ToView(lua, index).find(TRACEBACK_START) != std::string_view::npos;
}

void AddVariables(lua_State* lua, lua_State* thread, const lua_Debug& frame, FailureSite& site) {
    if (!lua_checkstack(thread, 1)) return;
    for (int number = 1; const char* found = lua_getlocal(thread, &frame, number); ++number) {
        const std::string_view name = found;
        // An unnamed slot may still hold what a native call left there, such as a light userdata, which is no Box.
        if (name.starts_with('(')) {
            lua_pop(thread, 1);
            continue;
        }
        lua_xmove(thread, lua, 1);
        const std::string value = DescribeValue(lua, lua_gettop(lua));
        lua_pop(lua, 1);
        if (name == "self") {
            site.self = value;
        } else {
            site.locals += fmt::format("{}{}: {}", site.locals.empty() ? "" : "\n", name, value);
        }
    }
}

/// The variables are those of the innermost script function.
FailureSite SiteOf(lua_State* lua, lua_State* thread) {
    // The running thread's first frame is whoever asks.
    int level = thread == lua ? 1 : 0;
    FailureSite site;
    luaL_traceback(lua, thread, nullptr, level);
    site.traceback = ToView(lua, -1);
    lua_pop(lua, 1);
    for (lua_Debug frame; lua_getstack(thread, level, &frame); ++level) {
        lua_getinfo(thread, "S", &frame);
        if (std::string_view(frame.what) == "C") continue;
        AddVariables(lua, thread, frame, site);
        break;
    }
    return site;
}

/// Of the error on top of the stack.
void NoteSite(lua_State* lua, lua_State* thread) {
    State::Of(lua).lastFailure = SiteOf(lua, thread);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &LAST_ERROR);
}

TracedError Traced(std::string_view message, const FailureSite& site) {
    TracedError error(std::string(message), site.traceback);
    error.thisInfo = site.self;
    error.localInfo = site.locals;
    return error;
}

TracedError FromTracedText(lua_State* lua, std::string_view text) {
    const std::size_t end = text.find(TRACEBACK_START);
    const std::string traceback(text.substr(end + 1));
    const FailureSite& last = State::Of(lua).lastFailure;
    return Traced(text.substr(0, end), last.traceback == traceback ? last : FailureSite{traceback, "", ""});
}

}  // namespace

int NoteFailure(lua_State* lua) {
    if (!HasTraceback(lua, 1)) NoteSite(lua, lua);
    return 1;
}

int AddTraceback(lua_State* lua) {
    AddTracebackOf(lua, lua);
    return 1;
}

void AddTracebackOf(lua_State* lua, lua_State* coroutine) {
    luaL_tolstring(lua, lua_gettop(lua), nullptr);
    if (HasTraceback(lua, -1)) return;
    NoteSite(lua, coroutine);
    lua_pushfstring(lua, "\n%s", State::Of(lua).lastFailure.traceback.c_str());
    lua_concat(lua, 2);
}

void RaiseTraced(lua_State* lua, std::string_view text) {
    if (text.find(TRACEBACK_START) == std::string_view::npos) Raise(ErrorKind::Script, "{}", text);
    throw FromTracedText(lua, text);
}

TracedError ReadError(lua_State* lua, int index) {
    if (HasTraceback(lua, index)) return FromTracedText(lua, ToView(lua, index));
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &LAST_ERROR);
    const bool isLast = !lua_isnil(lua, -1) && lua_rawequal(lua, -1, index);
    const FailureSite site = isLast ? State::Of(lua).lastFailure : SiteOf(lua, lua);
    luaL_tolstring(lua, index, nullptr);
    TracedError error = Traced(ToView(lua, -1), site);
    lua_pop(lua, 2);
    return error;
}

std::string CallerStackText(lua_State* lua) {
    std::string text;
    lua_Debug frame;
    // Level 0 is the native function itself.
    for (int level = 1; lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sln", &frame);
        if (std::string_view(frame.what) == "C") continue;
        text += fmt::format("{}  at {}:{}", text.empty() ? "" : "\n", frame.short_src, frame.currentline);
        if (frame.name) text += fmt::format(" in {}", frame.name);
    }
    return text;
}

}  // namespace pyrrin::script
