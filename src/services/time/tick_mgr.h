#pragma once

#include <cstdint>

#include "platform/system_clock.h"

namespace pyrrin {

/// The wall clock since 1970-01-01 UTC. Any thread may read it.
struct TickMgr {
    /// Milliseconds.
    static std::int64_t Now() {
        return std::chrono::floor<std::chrono::milliseconds>(SystemClock::I().WallTime()).count();
    }

    /// Wraps to negative values in January 2038, so compare readings by their wrapping difference.
    static std::int32_t NowInSecs() { return static_cast<std::int32_t>(Now() / 1000); }
};

}  // namespace pyrrin
