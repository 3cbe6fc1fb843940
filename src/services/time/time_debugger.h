#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/singleton.h"

namespace pyrrin {

/// Measures callbacks on the wall clock, one at a time: warns of slow ones and keeps statistics in milliseconds.
class TimeDebugger {
public:
    /// Shared by all debuggers.
    struct Switches : Singleton<Switches> {
        std::atomic<bool> isEnable = true;
        /// Whether statistics are also kept per callback.
        std::atomic<bool> isDetailEnable = false;
    };

    struct StatInfo {
        std::int64_t max = 0;
        std::int64_t times = 0;
        std::int64_t total = 0;
        std::string key;

        double Aver() const { return times == 0 ? 0 : static_cast<double>(total) / static_cast<double>(times); }
        void Add(const StatInfo& other);

        static std::string GetTitle();
        std::string ToString() const;
    };

    using CustomName = std::optional<std::string_view>;

    explicit TimeDebugger(std::string name) : name_(std::move(name)) {}

    static TimeDebugger Merge(std::span<const TimeDebugger* const> debuggers);

    void Begin();

    /// Warns when the run took `threshold` milliseconds or more. Does nothing without a Begin.
    template <class Signature>
    void End(const Callback<Signature>& callback, CustomName customName, std::int32_t threshold) {
        EndFor(callback.GetTarget().get(), customName, threshold);
    }
    void EndStat(std::string_view className, std::string_view methodName, CustomName customName,
                 std::int32_t threshold);

    std::string GetSimpleDesc() const;

    /// Tables of the `top` callbacks, highest first; of ten when `top` is not positive.
    std::string GetDetailDescByAver(std::int32_t top) const;
    std::string GetDetailDescByTimes(std::int32_t top) const;
    std::string GetDetailDescByTotal(std::int32_t top) const;
    std::string GetDetailDescByMax(std::int32_t top) const;
    static std::string BuildDetailDesc(std::span<const StatInfo> entries, std::int32_t top);

private:
    void EndFor(const CallbackTarget* target, CustomName customName, std::int32_t threshold);

    template <class Column>
    std::string DetailDescBy(Column column, std::int32_t top) const;

    std::string name_;
    std::optional<std::int64_t> start_;
    StatInfo statInfo_{.key = "g"};
    std::map<std::string, StatInfo> details_;
};

}  // namespace pyrrin
