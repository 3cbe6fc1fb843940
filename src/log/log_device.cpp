#include "log/log_device.h"

#include <algorithm>

#include "log/log_color.h"
#include "platform/console.h"

namespace pyrrin {
namespace {

constexpr std::pair<std::string_view, std::string_view> COLOR_TAGS[] = {{LogColor::RED, "<color=red>"},
                                                                        {LogColor::GREEN, "<color=green>"},
                                                                        {LogColor::BLUE, "<color=blue>"},
                                                                        {LogColor::NOR, "</color>"}};

Severity SeverityOf(LogLevel level) {
    if (level == LogLevel::DEBUG || level == LogLevel::INFO) return Severity::Info;
    return level == LogLevel::WARNING ? Severity::Warning : Severity::Error;
}

std::string InnerText(const std::exception& exception) {
    try {
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        return Describe(inner) + "\n";
    }
    return {};
}

}  // namespace

void ConsoleLogDevice::LogException(std::string_view, const LogSetting& setting, const std::exception& exception) {
    LogException(setting, exception);
}

void ConsoleLogDevice::Log(std::string_view tag, const LogSetting&, LogLevel level, std::string_view text) {
    Console::Write(SeverityOf(level), fmt::format("[{}]{}", tag, ConvertString(text)));
}

void ConsoleLogDevice::LogException(const LogSetting&, const std::exception& exception) {
    const auto* traced = dynamic_cast<const TracedError*>(&exception);
    if (!traced) return Console::LogException(exception);
    const std::string self = traced->thisInfo.empty() ? "" : "this:" + traced->thisInfo + "\n";
    Console::LogError(fmt::format("{}\n{}Local Variables:\n{}\n{}\n{}", traced->message, self, traced->localInfo,
                                  traced->stackTrace, InnerText(exception)));
}

void ConsoleLogDevice::Log(const LogSetting&, LogLevel level, std::string_view text) {
    Console::Write(SeverityOf(level), ConvertString(text));
}

std::string ConsoleLogDevice::ConvertString(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; (at = text.find(LogColor::FLAG)) != std::string_view::npos;) {
        const auto* color = std::find_if(std::begin(COLOR_TAGS), std::end(COLOR_TAGS),
                                         [&](const auto& entry) { return MatchColor4Console(text, at, entry.first); });
        const bool known = color != std::end(COLOR_TAGS);
        result.append(text.substr(0, at)).append(known ? color->second : text.substr(at, 1));
        text.remove_prefix(at + (known ? color->first.size() : 1));
    }
    return result.append(text);
}

}  // namespace pyrrin
