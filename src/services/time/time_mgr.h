#pragma once

#include "services/time/date_mgr.h"

namespace pyrrin {

/// Keeps DateMgr::Game in step with the server: game time is the last server time plus the device time since then,
/// shifted and scaled as the game clock says. Server times are milliseconds since 1970-01-01 UTC. Main thread only.
class TimeMgr : public Singleton<TimeMgr> {
public:
    static constexpr std::int32_t ONE_SEC = 1000;

    /// Milliseconds, shared by all instances.
    struct Settings : Singleton<Settings> {
        /// The transit time added to every server time.
        std::int32_t DefaultDelay = 20;
        /// A resynchronisation that is off by less than this is ignored.
        std::int32_t MIN_GAP = 2;
    };

    std::int64_t GetMicroSecond() const { return origin_->GameTime(); }
    std::int64_t GetTime() const { return GetMicroSecond() / ONE_SEC; }

    /// The first call, and the first after each Init, installs a new game clock; only then is the zone used.
    /// Timers of the clock before it no longer fire. All but the server time are in seconds.
    void SetServerTimeInfo(std::int64_t serverTime, std::int32_t zoneOffset, std::int32_t timeScale,
                           std::int64_t startTimeOfSetScale, std::int32_t shift);

    /// Resynchronises; ignored until the form above has been called.
    void SetServerTimeInfo(std::int64_t serverTime);

    /// Leaves the installed clock running.
    void Init() { isInit_ = false; }

private:
    struct Origin {
        std::int64_t serverStartTick = 0;
        std::int64_t clientStartTick = 0;

        void MoveTo(std::int64_t serverTime);
        std::int64_t GameTime() const;
    };

    // Shared with the installed clocks, which may outlive this object.
    const std::shared_ptr<Origin> origin_ = std::make_shared<Origin>();
    bool isInit_ = false;
};

}  // namespace pyrrin
