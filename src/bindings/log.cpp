/*
 * Gives Lua the log manager, its settings and its levels. Each of the four message levels gets one
 * plain form and two tagged forms, where the tag comes from a class reference or from an object's
 * `Name`. Plain messages go through `Write`, which also offers the script's call stack, and tagged
 * ones through `WriteTagged`. Exceptions follow the same split into one plain and two tagged
 * forms.
 */
#include "data/value.h"
#include "log/log_mgr.h"
#include "script/binder.h"
#include "script/runtime/builtins.h"
#include "script/runtime/failure.h"

namespace pyrrin {

/// A script's exception is whatever `pcall` gave it.
template <>
struct script::Convert<TracedError> {
    // Declares the same type as a plain `Value`, since Lua's `error` can raise a value of any
    // type, not just a string.
    static constexpr Type TYPE = Convert<Value>::TYPE;

    static TracedError Read(lua_State* lua, int index) { return ReadError(lua, index); }
};

namespace {

using script::ClassRef;
using script::Object;
using script::Rest;

std::string TagOf(const ClassRef& type) {
    // Keeps the part after the last dot: in `Game.UI.Shop` the dot is at 7, so the tag starts at 8
    // and is `Shop`. Without a dot, `npos + 1` wraps to 0 and the whole name stays.
    return type.Name().substr(type.Name().rfind('.') + 1);
}

std::string TagOf(const Object& type) {
    // An empty object and a missing `Name` both reach `Require` as `nullopt`. The name is used
    // whole, with no cut at a dot.
    const auto name = type ? type.Get<std::optional<std::string>>("Name") : std::nullopt;
    return Require(name, "the name of the class");
}

/// A marked entry shows where the script stands, which the message's slot tells.
template <LogLevel LEVEL>
void Write(LogMgr& log, script::Slot<Value> message, const Rest<>& args) {
    // Leaving early spares a disabled level the message conversion and the copy of the arguments.
    if (!LogMgr::IsLevelEnabled(*log.GSetting(), LEVEL)) return;
    log.Write(LEVEL, script::Convert<Value>::Read(message.lua, message.index),
              std::vector<FormatArg>(args.begin(), args.end()),
              [lua = message.lua] { return script::CallerStackText(lua); });
}

template <LogLevel LEVEL, class Type>
void WriteTagged(LogMgr& log, const Type& type, const Value& message, const Rest<>& args) {
    const std::vector<FormatArg> list(args.begin(), args.end());
    // An empty argument list becomes `nullopt`, so a message without arguments can be told apart
    // from a format.
    log.Write(LEVEL, LogTag{TagOf(type)}, message, list.empty() ? std::nullopt : std::optional<FormatArgs>(list));
}

template <LogLevel LEVEL>
void AddLevel(script::ClassBinder<LogMgr> log, std::string_view name) {
    log.Method(name, &Write<LEVEL>).Args("message, args");
    log.Method(name, &WriteTagged<LEVEL, Object>).Args("type, message, args");
    log.Method(name, &WriteTagged<LEVEL, ClassRef>).Args("type, message, args");
}

template <class Type>
void TaggedException(LogMgr& log, const Type& type, const TracedError& exception) {
    log.Exception(LogTag{TagOf(type)}, exception);
}

}  // namespace

void BindLog(script::Binder& lua) {
    lua.Enum<LogLevel>("LogLevel", {{"ALL", LogLevel::ALL},
                                    {"DEBUG", LogLevel::DEBUG},
                                    {"INFO", LogLevel::INFO},
                                    {"WARNING", LogLevel::WARNING},
                                    {"ERROR", LogLevel::ERROR},
                                    {"OFF", LogLevel::OFF}});

    lua.Class<LogSetting>("LogSetting")
        .Property<&LogSetting::Level, &LogSetting::SetLevel>("Level")
        .Property<&LogSetting::MarkedLevel, &LogSetting::SetMarkedLevel>("MarkedLevel")
        .Property<&LogSetting::IsEnabled, &LogSetting::SetIsEnabled>("IsEnabled");

    auto log = lua.Class<LogMgr>("LogMgr");
    log.Note("A message is a composite format only when arguments follow it. A class before it becomes its tag.")
        .Singleton()
        .Property<&LogMgr::GSetting>("GSetting");
    AddLevel<LogLevel::DEBUG>(log, "Debug");
    AddLevel<LogLevel::INFO>(log, "Info");
    AddLevel<LogLevel::WARNING>(log, "Warning");
    AddLevel<LogLevel::ERROR>(log, "Error");
    log.Method("Exception", [](LogMgr& self, const TracedError& exception) { self.Exception(exception); })
        .Args("exception");
    log.Method("Exception", &TaggedException<Object>).Args("type, exception");
    log.Method("Exception", &TaggedException<ClassRef>).Args("type, exception");

    lua.Static("AssertX")
        .Function("CheckCondition", [](const Value&, const std::optional<std::string>&) {})
        .Args("condition, message")
        .Note("States a precondition for the reader; checks nothing.");
}

}  // namespace pyrrin
