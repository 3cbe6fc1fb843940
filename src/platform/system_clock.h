#pragma once

#include <chrono>

#include "base/singleton.h"

namespace pyrrin {

/// The source of every time outside the engine's frames. Tests replace it. Any thread may read it.
class SystemClock : public Singleton<SystemClock, ShutdownPhase::Foundation> {
public:
    virtual ~SystemClock() = default;

    /// Since 1970-01-01 UTC. The user can set it back.
    virtual std::chrono::nanoseconds WallTime() const;
    /// Since some fixed moment; never goes back.
    virtual std::chrono::nanoseconds MonotonicTime() const;
    /// Local time less UTC, at that wall time.
    virtual std::chrono::seconds ZoneOffset(std::chrono::seconds wallTime) const;
};

}  // namespace pyrrin
