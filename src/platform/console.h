#pragma once

#include <exception>
#include <string_view>

#include "base/callback.h"

namespace pyrrin {

enum class Severity { Info, Warning, Error };

/// Where every message of the process ends up, the log's included. Any thread may write.
/// By default information goes to standard output and the rest to standard error.
struct Console {
    using Sink = Callback<void(Severity, std::string_view)>;

    static void Write(Severity severity, std::string_view text);
    static void Log(std::string_view text) { Write(Severity::Info, text); }
    static void LogWarning(std::string_view text) { Write(Severity::Warning, text); }
    static void LogError(std::string_view text) { Write(Severity::Error, text); }
    static void LogException(const std::exception& exception) { LogError(Describe(exception)); }

    /// The sink is called on the writer's thread with no lock held. An empty one restores the default.
    static void SetSink(Sink sink);

    static int ErrorCount();
};

/// Runs `action`; an exception is written to the console and goes no further. False when there was one.
template <class Function>
bool RunReportingErrors(Function&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Console::LogException(exception);
        return false;
    }
}

}  // namespace pyrrin
