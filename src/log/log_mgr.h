#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "base/format.h"
#include "base/singleton.h"
#include "log/log_setting.h"

namespace pyrrin {

/// The simple name of the type that an entry is about.
struct LogTag {
    std::string_view name;
};

/// Any thread may log and change the settings. An entry that is not recorded costs no formatting and no allocation.
///
///     LogMgr::I().Info(anything);
///     LogMgr::I().Warning("{0} took {1} ms", name, time);
///     LogMgr::I().Error(LogTag{"Shop"}, "no item {0}", id);
///
/// A message without arguments is never taken as a format, so text from outside is safe there and as an argument.
class LogMgr : public Singleton<LogMgr, ShutdownPhase::Foundation> {
public:
    LogMgr();

    template <class... Args>
    [[gnu::always_inline]] void Debug(const Args&... args) {
        Dispatch(LogLevel::DEBUG, args...);
    }
    template <class... Args>
    [[gnu::always_inline]] void Info(const Args&... args) {
        Dispatch(LogLevel::INFO, args...);
    }
    template <class... Args>
    [[gnu::always_inline]] void Warning(const Args&... args) {
        Dispatch(LogLevel::WARNING, args...);
    }
    template <class... Args>
    [[gnu::always_inline]] void Error(const Args&... args) {
        Dispatch(LogLevel::ERROR, args...);
    }
    void Exception(const std::exception& exception);
    void Exception(LogTag type, const std::exception& exception);

    /// Gives the stack of a caller that is no native code, such as a script, one frame a line.
    using CallerStack = std::function<std::string()>;

    /// What the four above come to. With `args`, `message` is their format. A marked entry's stack starts at the
    /// caller: its native frames, or what `callerStack` gives.
    void Write(LogLevel level, const FormatArg& message, FormatArgs args = {}, const CallerStack& callerStack = {});
    /// A tagged entry is never marked. Given `args`, even none, `message` is their format.
    void Write(LogLevel level, LogTag type, const FormatArg& message, std::optional<FormatArgs> args = {});

    const LogSettingPtr& GSetting() const { return gSetting_; }
    LogSettingPtr GetRegisteredSettingOfType(std::string_view typeName) const;
    /// The registered setting, or else the global one.
    LogSettingPtr GetSettingOfType(std::string_view typeName) const;
    void RegisterSettingOfType(std::string_view typeName, LogSettingPtr setting);
    void UnregisterSettingOfType(std::string_view typeName) { RegisterSettingOfType(typeName, nullptr); }

    static bool IsLevelEnabled(const LogSetting& setting, LogLevel level) { return level >= setting.Level(); }
    static bool IsLogNeedRecord(const LogSetting& setting, LogLevel level) {
        return IsLevelEnabled(setting, level) && setting.IsEnabled() && setting.HasDevice();
    }
    static bool IsLogNeedRecord(std::string_view, const LogSetting& setting, LogLevel level) {
        return IsLogNeedRecord(setting, level);
    }

    /// These go to the setting's devices whatever its level is.
    static void Log(const LogSetting& setting, LogLevel level, const FormatArg& message);
    static void Log(std::string_view typeName, const LogSetting& setting, LogLevel level, const FormatArg& message);
    static void LogException(const LogSetting& setting, const std::exception& exception);
    static void LogException(std::string_view typeName, const LogSetting& setting, const std::exception& exception);

    /// To those global devices only that call themselves file or console loggers.
    [[gnu::always_inline]] void LogFile(LogLevel level, const FormatArg& message) const {
        LogTo(&ILogDevice::IsFileLogger, level, message);
    }
    [[gnu::always_inline]] void LogConsole(LogLevel level, const FormatArg& message) const {
        LogTo(&ILogDevice::IsConsoleLogger, level, message);
    }

    /// Disposes the global devices.
    void Dispose() const;

private:
    // Inlined, so that the caller of Write is whoever logs.
    template <class Message, class... Args>
    [[gnu::always_inline]] void Dispatch(LogLevel level, const Message& message, const Args&... args) {
        if (IsLevelEnabled(*gSetting_, level))
            Write(level, message, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }

    template <class Message, class... Args>
    void Dispatch(LogLevel level, const LogTag& type, const Message& message, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        Write(level, type, message, list.empty() ? std::nullopt : std::optional<FormatArgs>(list));
    }

    void LogTo(bool (ILogDevice::*wants)() const, LogLevel level, const FormatArg& message) const;

    /// Where a marked entry's stack starts.
    struct Caller {
        const void* returnAddress;
        const CallerStack* stack = nullptr;
    };
    static void Deliver(const LogSetting& setting, LogLevel level, const FormatArg& message, Caller caller);

    const LogSettingPtr gSetting_ = std::make_shared<LogSetting>();
    mutable std::mutex mutex_;
    std::map<std::string, LogSettingPtr, std::less<>> typeSettings_;
};

/// Runs `action`; an exception is logged and goes no further. False when there was one.
template <class Function>
bool RunLoggingErrors(Function&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        LogMgr::I().Exception(exception);
        return false;
    }
}

/// States a precondition for the reader. Scripts rely on it never stopping them, so it checks nothing.
struct AssertX {
    static void CheckCondition(bool, std::string_view = {}) {}
};

}  // namespace pyrrin
