/*
 * Reads the times from the standard clocks and the zone offset from the C library.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace pyrrin {

std::chrono::nanoseconds SystemClock::WallTime() const {
    return std::chrono::system_clock::now().time_since_epoch();
}

std::chrono::nanoseconds SystemClock::MonotonicTime() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::chrono::seconds SystemClock::ZoneOffset(std::chrono::seconds wallTime) const {
    const std::time_t time = wallTime.count();
    std::tm local{};
    // East of UTC is positive: UTC+8 gives 28800. A time that cannot be converted gives 0.
    return std::chrono::seconds(::localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace pyrrin
