/*
 * Derives game time from an anchor, a server time paired with the device tick taken when it
 * arrived, plus the ticks elapsed since. The long SetServerTimeInfo moves the anchor before it
 * installs a clock, whose two callbacks read that same anchor, so a later move by either overload
 * also reaches the clock already in use.
 */
#include "services/time/time_mgr.h"

#include "base/numeric.h"
#include "services/time/tick_mgr.h"

namespace pyrrin {

void TimeMgr::Origin::MoveTo(std::int64_t serverTime) {
    serverStartTick = WrapAdd(serverTime, Settings::I().DefaultDelay);
    clientStartTick = TickMgr::Now();
}

std::int64_t TimeMgr::Origin::GameTime() const {
    return DateMgr::Game()->ShiftAndScale(WrapAdd(serverStartTick, TickMgr::Now() - clientStartTick), ONE_SEC);
}

void TimeMgr::SetServerTimeInfo(std::int64_t serverTime, std::int32_t zoneOffset, std::int32_t timeScale,
                                std::int64_t startTimeOfSetScale, std::int32_t shift) {
    origin_->MoveTo(serverTime);
    if (!isInit_) {
        isInit_ = true;
        DateMgr::SetGame(std::make_shared<DateMgr>(
            zoneOffset, [origin = origin_] { return origin->GameTime() / ONE_SEC; },
            [origin = origin_] { return origin->GameTime(); }));
    }
    DateMgr::Game()->SetTimeScale(timeScale, startTimeOfSetScale);
    DateMgr::Game()->SetShiftTimeValue(shift);
}

void TimeMgr::SetServerTimeInfo(std::int64_t serverTime) {
    if (!isInit_) return;
    // With MIN_GAP at 2, a gap of 1 or -1 leaves the anchor alone, while 2 or -2 moves it.
    const std::int64_t gap = WrapSub(DateMgr::Game()->GetMicroSecond(), serverTime);
    const std::int64_t least = Settings::I().MIN_GAP;
    if (gap >= least || gap <= -least) origin_->MoveTo(serverTime);
}

}  // namespace pyrrin
