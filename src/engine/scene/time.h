#pragma once

#include <cstdint>

#include "base/numeric.h"

namespace pyrrin::engine {

/// The frame's times, in seconds. Frame times and game time are above zero from the start.
struct Time {
    static constexpr float PHYSICS_STEP = 0.02f;

    /// Scaled. Inside OnPhysicsStep it is PHYSICS_STEP.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    /// DeltaTime, averaged over the last few frames.
    static float SmoothDeltaTime();

    /// The sums of the scaled and of the unscaled frame times.
    static float GameTime();
    static float UnscaledTime();

    /// The world's clock since start-up. Unlike the others it moves within a frame.
    static double RealTime();
    static std::int64_t RealMilliseconds() { return SaturatingCast<std::int64_t>(RealTime() * 1000); }

    static float TimeScale();

    /// Holds from the next frame on. Raises InvalidArgument unless it is from 0 to 100.
    static void SetTimeScale(float scale);

    /// 0 before the first frame.
    static std::int64_t FrameCount();
};

}  // namespace pyrrin::engine
