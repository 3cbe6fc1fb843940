#include "log/log_mgr.h"

#include "log/log_color.h"
#include "platform/call_stack.h"

namespace pyrrin {
namespace {

std::string TextOf(const FormatArg& message) {
    return message.IsNull() ? "(null)" : message.ToString();
}

std::string EntryText(const LogSetting& setting, LogLevel level, const FormatArg& message, const void* returnAddress,
                      const LogMgr::CallerStack* callerStack = nullptr) {
    if (level < setting.MarkedLevel()) return TextOf(message);
    const std::string stack = callerStack && *callerStack ? (*callerStack)() : CallStackTextFrom(returnAddress);
    return fmt::format("{}{}{}\r\n{}", LogColor::RED, TextOf(message), LogColor::NOR, stack);
}

template <class Use>
void ForEachDevice(const LogSetting& setting, Use use) {
    for (const LogDevicePtr& device : setting.Devices()) {
        if (device) use(*device);
    }
}

}  // namespace

LogMgr::LogMgr() {
    gSetting_->BindDevice(0, std::make_shared<ConsoleLogDevice>(false));
}

void LogMgr::Write(LogLevel level, const FormatArg& message, FormatArgs args, const CallerStack& callerStack) {
    if (!IsLogNeedRecord(*gSetting_, level)) return;
    const Caller caller{__builtin_return_address(0), &callerStack};
    if (args.empty() || message.IsNull()) return Deliver(*gSetting_, level, message, caller);
    Deliver(*gSetting_, level, FormatWith(message.ToString(), args), caller);
}

void LogMgr::Write(LogLevel level, LogTag type, const FormatArg& message, std::optional<FormatArgs> args) {
    const LogSettingPtr setting = GetSettingOfType(type.name);
    if (!IsLogNeedRecord(*setting, level)) return;
    if (!args) return Log(type.name, *setting, level, message);
    if (message.IsNull()) Raise(ErrorKind::NullValue, "the format is null");
    Log(type.name, *setting, level, FormatWith(message.ToString(), *args));
}

void LogMgr::Exception(const std::exception& exception) {
    if (IsLogNeedRecord(*gSetting_, LogLevel::ERROR)) LogException(*gSetting_, exception);
}

void LogMgr::Exception(LogTag type, const std::exception& exception) {
    const LogSettingPtr setting = GetSettingOfType(type.name);
    if (IsLogNeedRecord(*setting, LogLevel::ERROR)) LogException(type.name, *setting, exception);
}

LogSettingPtr LogMgr::GetRegisteredSettingOfType(std::string_view typeName) const {
    const std::lock_guard lock(mutex_);
    const auto found = typeSettings_.find(typeName);
    return found == typeSettings_.end() ? nullptr : found->second;
}

LogSettingPtr LogMgr::GetSettingOfType(std::string_view typeName) const {
    const LogSettingPtr registered = GetRegisteredSettingOfType(typeName);
    return registered ? registered : gSetting_;
}

void LogMgr::RegisterSettingOfType(std::string_view typeName, LogSettingPtr setting) {
    const std::lock_guard lock(mutex_);
    typeSettings_[std::string(typeName)].swap(setting);
}

void LogMgr::Log(const LogSetting& setting, LogLevel level, const FormatArg& message) {
    Deliver(setting, level, message, {__builtin_return_address(0)});
}

void LogMgr::Deliver(const LogSetting& setting, LogLevel level, const FormatArg& message, Caller caller) {
    const std::string text = EntryText(setting, level, message, caller.returnAddress, caller.stack);
    ForEachDevice(setting, [&](ILogDevice& device) { device.Log(setting, level, text); });
}

void LogMgr::Log(std::string_view typeName, const LogSetting& setting, LogLevel level, const FormatArg& message) {
    const std::string text = TextOf(message);
    ForEachDevice(setting, [&](ILogDevice& device) { device.Log(typeName, setting, level, text); });
}

void LogMgr::LogException(const LogSetting& setting, const std::exception& exception) {
    ForEachDevice(setting, [&](ILogDevice& device) { device.LogException(setting, exception); });
}

void LogMgr::LogException(std::string_view typeName, const LogSetting& setting, const std::exception& exception) {
    ForEachDevice(setting, [&](ILogDevice& device) { device.LogException(typeName, setting, exception); });
}

void LogMgr::LogTo(bool (ILogDevice::*wants)() const, LogLevel level, const FormatArg& message) const {
    const std::string text = EntryText(*gSetting_, level, message, __builtin_return_address(0));
    ForEachDevice(*gSetting_, [&](ILogDevice& device) {
        if ((device.*wants)()) device.Log(*gSetting_, level, text);
    });
}

void LogMgr::Dispose() const {
    ForEachDevice(*gSetting_, [](ILogDevice& device) { device.Dispose(); });
}

}  // namespace pyrrin
