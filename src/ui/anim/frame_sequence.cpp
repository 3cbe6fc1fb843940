/*
 * Maps the time since a play began to a sprite index by arithmetic alone, with no state kept
 * between calls.
 */
#include "ui/anim/frame_sequence.h"

#include "base/numeric.h"

namespace pyrrin {

int FrameSequence::FrameCount() const {
    if (mode == AnimWrapMode::Default) return 1;
    // The end sprites show once per round: 4 sprites run 0 1 2 3 2 1, which is 6 frames.
    return mode == AnimWrapMode::PingPong && spriteCount > 1 ? 2 * spriteCount - 2 : spriteCount;
}

FrameSequence::Position FrameSequence::At(float seconds, float framesPerSecond) const {
    const float frames = seconds * framesPerSecond;
    if (spriteCount == 0 || !(framesPerSecond >= 0 && frames >= 0)) return {};

    const auto frame = SaturatingCast<std::int64_t>(frames);
    const bool counted = mode == AnimWrapMode::Normal && times >= 1;
    const std::int64_t total = std::int64_t{spriteCount} * times;
    // For 3 sprites played twice, frame 5 finishes the play but still shows sprite 2; frame 6
    // shows none.
    const bool finished = counted && frame >= total - 1;

    constexpr float ABSURD = 0x1p31f;
    if ((counted && frame >= total) || frames >= ABSURD || framesPerSecond >= ABSURD) return {std::nullopt, finished};
    const std::int64_t inRound = frame % FrameCount();
    // With 4 sprites in PingPong, frame 10 is 4 in its round and gives sprite 6 - 4 = 2.
    return {static_cast<std::size_t>(inRound < spriteCount ? inRound : FrameCount() - inRound), finished};
}

}  // namespace pyrrin
