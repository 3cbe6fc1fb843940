/*
 * Passes each message to the installed sink, or to the standard streams when there is none. The
 * sink and the error count live in State, which all threads share.
 */
#include "platform/console.h"

#include <cstdio>
#include <mutex>

#include "base/singleton.h"

namespace pyrrin {
namespace {

struct State : Singleton<State, ShutdownPhase::Foundation> {
    std::mutex mutex;
    Console::Sink sink;
    std::atomic<int> errorCount = 0;
};

// Returns a copy, so that the sink runs unlocked and may itself write or call SetSink without a
// deadlock.
Console::Sink CurrentSink() {
    State& state = State::I();
    const std::lock_guard lock(state.mutex);
    return state.sink;
}

void WriteToStandardStreams(Severity severity, std::string_view text) {
    const char* label = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
    const std::string line = fmt::format("{}{}\n", label, text);
    std::FILE* stream = severity == Severity::Info ? stdout : stderr;
    // A single call for the whole line keeps the lines of different threads from mixing.
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

void Console::Write(Severity severity, std::string_view text) {
    if (severity == Severity::Error) ++State::I().errorCount;
    if (const Sink sink = CurrentSink()) {
        sink(severity, text);
    } else {
        WriteToStandardStreams(severity, text);
    }
}

void Console::SetSink(Sink sink) {
    State& state = State::I();
    const std::lock_guard lock(state.mutex);
    // The old sink ends up in the parameter, which is destroyed after the lock is released.
    std::swap(state.sink, sink);
}

int Console::ErrorCount() {
    return State::I().errorCount;
}

}  // namespace pyrrin
