#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/error.h"

namespace pyrrin {

class LogSetting;

enum class LogLevel : int { ALL = 0, DEBUG = 1, INFO = 2, WARNING = 3, ERROR = 4, OFF = 255 };

/// An error that was raised inside a script, with what the interpreter knew of the place. Its `what` is the
/// message and the stack trace.
class TracedError : public Error {
public:
    TracedError(std::string text, std::string trace)
        : Error(ErrorKind::Script, text + "\n" + trace), message(std::move(text)), stackTrace(std::move(trace)) {}

    std::string message;
    std::string stackTrace;
    std::string thisInfo;   ///< The object whose method failed.
    std::string localInfo;  ///< That method's local variables.
};

/// Where log entries go. It is called from any thread.
class ILogDevice {
public:
    explicit ILogDevice(bool newLine) : isInsertNewLine_(newLine) {}
    virtual ~ILogDevice() = default;

    /// A request to end each entry with a line break.
    virtual bool IsInsertNewLine() const { return isInsertNewLine_; }
    virtual void SetIsInsertNewLine(bool newLine) { isInsertNewLine_ = newLine; }

    virtual void LogException(std::string_view tag, const LogSetting& setting, const std::exception& exception) = 0;
    virtual void Log(std::string_view tag, const LogSetting& setting, LogLevel level, std::string_view text) = 0;
    virtual void LogException(const LogSetting& setting, const std::exception& exception) = 0;
    virtual void Log(const LogSetting& setting, LogLevel level, std::string_view text) = 0;

    virtual bool IsFileLogger() const { return false; }
    virtual bool IsConsoleLogger() const { return false; }
    virtual void Dispose() {}

private:
    bool isInsertNewLine_;
};

/// Writes to the Console, with colour escapes turned into tags.
class ConsoleLogDevice : public ILogDevice {
public:
    using ILogDevice::ILogDevice;

    void LogException(std::string_view tag, const LogSetting& setting, const std::exception& exception) override;
    void Log(std::string_view tag, const LogSetting& setting, LogLevel level, std::string_view text) override;
    void LogException(const LogSetting& setting, const std::exception& exception) override;
    void Log(const LogSetting& setting, LogLevel level, std::string_view text) override;

    /// Red, green, blue and normal become tags; other escapes stay.
    static std::string ConvertString(std::string_view text);
    static bool MatchColor4Console(std::string_view text, std::size_t offset, std::string_view escape) {
        return offset <= text.size() && text.substr(offset).starts_with(escape);
    }
};

}  // namespace pyrrin
