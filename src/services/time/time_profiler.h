#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pyrrin {

/// A stopwatch on the monotonic clock.
class QueryPerformance {
public:
    /// Ticks in a second.
    static constexpr std::int64_t Frequency() { return std::nano::den; }

    /// Without `reset` it goes on from the time already counted.
    void Start(bool reset = true);
    void Stop();
    /// Milliseconds so far, whether it runs or not.
    double TasteTime() const;

private:
    std::chrono::nanoseconds Elapsed() const;

    std::chrono::nanoseconds counted_{};
    std::optional<std::chrono::nanoseconds> runningSince_;
};

/// Times are milliseconds.
struct ProfileData {
    float worstTime = -1;
    float time = 0;
    std::int32_t count = 0;
    QueryPerformance timer;
};

/// Measures named sections while it is switched on, on one thread.
struct TimeProfiler {
    static void SetActiveFlag(bool active);
    static bool IsActive();

    static void BeginProfile(std::string_view name);
    /// Raises KeyNotFound for a name that was never begun.
    static void EndProfile(std::string_view name);

    /// Both switch the profiler off, write the report, forget the sections and give the report back.
    /// When the file cannot be written the sections are kept.
    static std::string LogProfileResult(std::string_view fileName);
    static std::string LogToConsole();
};

}  // namespace pyrrin
