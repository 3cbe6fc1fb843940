#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace pyrrin {

enum class AnimWrapMode { Default, Normal, Loop, PingPong };

constexpr auto EnumNames(AnimWrapMode) {
    return std::array{"Default", "Normal", "Loop", "PingPong"};
}

/// Which sprite an animation shows when. `Default` holds the first sprite.
struct FrameSequence {
    struct Position {
        /// None after the end, without sprites, and at a rate that is negative, absurd or not a number.
        std::optional<std::size_t> sprite;
        /// A counted play is at or beyond its last frame.
        bool finished = false;
    };

    /// The frames of one round.
    int FrameCount() const;
    Position At(float seconds, float framesPerSecond) const;

    AnimWrapMode mode = AnimWrapMode::Normal;
    int spriteCount = 0;
    /// The rounds of a `Normal` play; below 1 it is endless, as the other modes always are.
    int times = 0;
};

}  // namespace pyrrin
