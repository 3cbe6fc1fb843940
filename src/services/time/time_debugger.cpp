#include "services/time/time_debugger.h"

#include <algorithm>
#include <functional>

#include "log/log_mgr.h"
#include "services/time/tick_mgr.h"

namespace pyrrin {
namespace {

constexpr std::size_t DEFAULT_TOP = 10;

}  // namespace

void TimeDebugger::StatInfo::Add(const StatInfo& other) {
    max = std::max(max, other.max);
    times += other.times;
    total += other.total;
    key = other.key;
}

std::string TimeDebugger::StatInfo::GetTitle() {
    return Format("{0,-10}{1,-10}{2,-10}{3,-10}{4,-10}", "max", "total", "times", "aver", "key");
}

std::string TimeDebugger::StatInfo::ToString() const {
    return Format("{0,-10}{1,-10}{2,-10}{3,-10:f3}{4}", max, total, times, Aver(), key);
}

TimeDebugger TimeDebugger::Merge(std::span<const TimeDebugger* const> debuggers) {
    TimeDebugger merged("tmp");
    for (const TimeDebugger* debugger : debuggers) {
        merged.statInfo_.Add(Require(debugger, "debugger").statInfo_);
        for (const auto& [key, detail] : debugger->details_) merged.details_[key].Add(detail);
    }
    return merged;
}

void TimeDebugger::Begin() {
    if (Switches::I().isEnable) start_ = TickMgr::Now();
}

void TimeDebugger::EndFor(const CallbackTarget* target, CustomName customName, std::int32_t threshold) {
    if (!Switches::I().isEnable) start_.reset();
    if (!start_) return;
    // A script function is named "chunk:line", which stand in for class and method. Native code has no name.
    const std::string place = target ? target->Name() : std::string();
    const std::string_view name = place.empty() ? std::string_view("native") : place;
    const std::size_t colon = name.rfind(':');
    EndStat(name.substr(0, colon), colon == name.npos ? "callback" : name.substr(colon + 1), customName, threshold);
}

void TimeDebugger::EndStat(std::string_view className, std::string_view methodName, CustomName customName,
                           std::int32_t threshold) {
    if (!start_) return;
    const std::int64_t elapsed = TickMgr::Now() - *start_;
    start_.reset();
    if (elapsed < 0) return;

    statInfo_.Add({elapsed, 1, elapsed, statInfo_.key});
    if (elapsed >= threshold) {
        LogMgr::I().Warning(customName ? "[Thread:{0}]Execution time {1} is too long({2}/{3}/{4})."
                                       : "[Thread:{0}]Execution time {1} is too long({2}/{3}).",
                            name_, elapsed, className, methodName, customName);
    }
    if (Switches::I().isDetailEnable) {
        const std::string key = fmt::format("{}.{}", className, methodName);
        details_[key].Add({elapsed, 1, elapsed, key});
    }
}

std::string TimeDebugger::GetSimpleDesc() const {
    return StatInfo::GetTitle() + "\n" + statInfo_.ToString();
}

template <class Column>
std::string TimeDebugger::DetailDescBy(Column column, std::int32_t top) const {
    std::vector<StatInfo> entries;
    for (const auto& [key, detail] : details_) entries.push_back(detail);
    std::sort(entries.begin(), entries.end(),
              [&](const StatInfo& a, const StatInfo& b) { return std::invoke(column, a) > std::invoke(column, b); });
    return BuildDetailDesc(entries, top);
}

std::string TimeDebugger::GetDetailDescByAver(std::int32_t top) const {
    return DetailDescBy(&StatInfo::Aver, top);
}

std::string TimeDebugger::GetDetailDescByTimes(std::int32_t top) const {
    return DetailDescBy(&StatInfo::times, top);
}

std::string TimeDebugger::GetDetailDescByTotal(std::int32_t top) const {
    return DetailDescBy(&StatInfo::total, top);
}

std::string TimeDebugger::GetDetailDescByMax(std::int32_t top) const {
    return DetailDescBy(&StatInfo::max, top);
}

std::string TimeDebugger::BuildDetailDesc(std::span<const StatInfo> entries, std::int32_t top) {
    const std::size_t count = std::min(entries.size(), top > 0 ? static_cast<std::size_t>(top) : DEFAULT_TOP);
    std::string text = StatInfo::GetTitle() + "\n";
    for (const StatInfo& entry : entries.first(count)) text += entry.ToString() + "\n";
    return text;
}

}  // namespace pyrrin
