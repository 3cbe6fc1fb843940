/*
 * Accumulates monotonic time for named sections and turns the totals into a text report.
 * BeginProfile restarts a section's stopwatch and EndProfile stops it and adds the reading to the
 * totals; both do nothing while the shared state is inactive. The two report methods share
 * FinishReport and differ in the writer they hand it.
 */
#include "services/time/time_profiler.h"

#include "base/file.h"
#include "base/numeric.h"
#include "base/ordered_map.h"
#include "log/log_mgr.h"
#include "platform/console.h"
#include "platform/system_clock.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    OrderedMap<std::string, ProfileData> sections;
    bool active = false;
};

template <class Writer>
std::string FinishReport(Writer write) {
    State& state = State::I();
    state.active = false;
    std::string text = "time profile\n";
    for (const auto& [name, data] : state.sections) {
        text +=
            Format("name: {0}, count: {1}, time: {2}, worstTime: {3}\n", name, data.count, data.time, data.worstTime);
    }
    // The sections are cleared only once the writer has returned, so an exception from it leaves
    // them in place, although the profiler is already off by then.
    write(text);
    state.sections.Clear();
    return text;
}

}  // namespace

void QueryPerformance::Start(bool reset) {
    // Elapsed must be read before the start mark is overwritten: without a reset, a watch that is
    // still running banks its current stretch here.
    counted_ = reset ? std::chrono::nanoseconds() : Elapsed();
    runningSince_ = SystemClock::I().MonotonicTime();
}

void QueryPerformance::Stop() {
    // A second Stop finds no start mark and leaves the total as it is.
    counted_ = Elapsed();
    runningSince_.reset();
}

std::chrono::nanoseconds QueryPerformance::Elapsed() const {
    return runningSince_ ? counted_ + (SystemClock::I().MonotonicTime() - *runningSince_) : counted_;
}

double QueryPerformance::TasteTime() const {
    return std::chrono::duration<double, std::milli>(Elapsed()).count();
}

void TimeProfiler::SetActiveFlag(bool active) {
    State::I().active = active;
}

bool TimeProfiler::IsActive() {
    return State::I().active;
}

void TimeProfiler::BeginProfile(std::string_view name) {
    if (IsActive()) State::I().sections[name].timer.Start();
}

void TimeProfiler::EndProfile(std::string_view name) {
    if (!IsActive()) return;
    ProfileData* data = State::I().sections.Find(name);
    if (!data) Raise(ErrorKind::KeyNotFound, "the section {} was never begun", name);
    data->timer.Stop();
    const auto time = static_cast<float>(data->timer.TasteTime());
    data->time += time;
    data->count = WrapAdd(data->count, 1);
    // worstTime starts at -1, so even a first run of 0 ms replaces it.
    if (time > data->worstTime) data->worstTime = time;
}

std::string TimeProfiler::LogProfileResult(std::string_view fileName) {
    return FinishReport([&](std::string_view text) {
        WriteFileAtomically(fileName, AsBytes(text));
        LogMgr::I().Debug("finish profile!");
    });
}

std::string TimeProfiler::LogToConsole() {
    return FinishReport(Console::Log);
}

}  // namespace pyrrin
