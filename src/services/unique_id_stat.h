#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace pyrrin {

/// Base of objects that need a process-wide number. While UniqueIdStatUtil is enabled they are also counted by class,
/// which helps to find leaks. Any thread may make and destroy them.
class UniqueIdStat {
public:
    UniqueIdStat(const UniqueIdStat&) = delete;
    UniqueIdStat& operator=(const UniqueIdStat&) = delete;
    virtual ~UniqueIdStat();

    std::int32_t UniqueID() const { return uniqueId_; }

    /// The next number; it wraps.
    static std::atomic<std::int32_t>& gUniqueID();

protected:
    /// A base cannot ask for the class under construction, so it is told: `UniqueIdStat(typeid(Derived))`.
    explicit UniqueIdStat(const std::type_info& concreteClass);

private:
    const std::int32_t uniqueId_;
    const std::type_info& concreteClass_;
};

struct UniqueIdStatUtil {
    /// Off at first. It holds for constructions and destructions from then on, so a count can fall below 0.
    static std::atomic<bool>& IsEnabled();

    /// Logs each counted class with its live instances, fewest first. No file is written.
    static void Output(std::string_view fileName);
};

}  // namespace pyrrin
