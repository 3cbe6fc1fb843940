/*
 * Lets a test move time by hand, by putting its own source in place of the system's clock. Advance
 * moves the wall and the monotonic clock together, SetWallTime the wall clock alone.
 */
#pragma once

#include <atomic>

#include "platform/system_clock.h"

namespace pyrrin::test {

/// Replaces the system's clock by one that moves only when told. It starts at 2024-03-13 12:00:00 UTC, a Wednesday.
class FakeClock {
public:
    explicit FakeClock(std::chrono::seconds zoneOffset = {}) {
        // Set before the source is handed over, since this field, unlike the two clocks, is not
        // atomic.
        source_->zoneOffset = zoneOffset;
        SystemClock::Replace(source_);
    }

    void Advance(std::chrono::nanoseconds time) {
        source_->wall += time.count();
        source_->monotonic += time.count();
    }

    void SetWallTime(std::chrono::nanoseconds since1970) { source_->wall = since1970.count(); }

private:
    struct Source : SystemClock {
        std::chrono::nanoseconds WallTime() const override { return std::chrono::nanoseconds(wall); }
        std::chrono::nanoseconds MonotonicTime() const override { return std::chrono::nanoseconds(monotonic); }
        std::chrono::seconds ZoneOffset(std::chrono::seconds) const override { return zoneOffset; }

        // Nanoseconds since 1970, atomic so that other threads may read while a test advances.
        std::atomic<std::int64_t> wall = 1710331200'000000000;
        std::atomic<std::int64_t> monotonic = 0;
        std::chrono::seconds zoneOffset{};
    };

    const std::shared_ptr<Source> source_ = std::make_shared<Source>();
};

}  // namespace pyrrin::test
