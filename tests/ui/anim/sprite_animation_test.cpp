/*
 * Tests an image animation that owns its list of sprites. The fixture gives it three sprites whose
 * widths are 1, 2 and 3, and Watch reads the width of the object's rectangle after each step, so a
 * string of digits tells which sprite was shown. A counter records calls of the finish callback,
 * which comes at the end of a counted play or, through the main looper's queue, on destruction.
 */
#include "ui/anim/sprite_animation.h"

#include <gtest/gtest.h>

#include "host/main_looper.h"
#include "support/scene.h"

namespace pyrrin::test {
namespace {

using namespace engine;

constexpr float TICK = 0.125f;

struct OwnSprites : testing::Test {
    OwnSprites() {
        // A sprite's width tells its number.
        const auto texture = std::make_shared<Texture>(8, 8, Color32{});
        for (const float width : {1.0f, 2.0f, 3.0f}) {
            animation.sprites.push_back(std::make_shared<Sprite>(texture, Rect{0, 0, width, 1}));
        }
        animation.framesPerSecond = 8;
        animation.onFinishCallback = [this] { ++finishes; };
    }

    std::string Watch(int frames) const {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            // The first step goes a quarter into a frame and the others are whole ticks, so no
            // sample falls on the border between two frames.
            Step(1, i == 0 ? 0.25f * TICK : TICK);
            seen += std::to_string(static_cast<int>(object.GetRectTransform().Size().x));
        }
        return seen;
    }

    SceneObject& object = SceneObject::CreateRect("Flame").AddComponent<Image>().Owner();
    ImageAnimation& animation = object.AddComponent<ImageAnimation>();
    int finishes = 0;
};

TEST_F(OwnSprites, ModesCountsAndSpeedsGiveTheirSequences) {
    using enum AnimWrapMode;
    // Each row holds mode, play count, speed, result and duration in ticks. Only Normal heeds the
    // count: two rounds, then the last sprite stays. At speed 2 the samples fall on frames 0, 2, 4
    // and 6, which gives 1, 3, 2 and 1. A negative speed shows the last sprite throughout and
    // makes the duration negative.
    const std::tuple<AnimWrapMode, int, float, const char*, float> cases[] = {
        {Normal, 2, 1, "12312333", 3},   {Normal, 0, 1, "12312312", 3},  {Default, 1, 1, "12312312", 3},
        {PingPong, 1, 1, "12321232", 4}, {Loop, 1, 2, "13213213", 1.5f}, {Loop, 1, -1, "33333333", -3},
    };
    // Set before the first frame, so that nothing plays until StartPlay is called.
    animation.autoPlay = false;
    for (const auto& [mode, times, speed, expected, ticks] : cases) {
        animation.animWrapMode = mode;
        animation.playTimes = times;
        animation.speed = speed;
        animation.StartPlay();
        EXPECT_EQ(Watch(8), expected);
        EXPECT_EQ(animation.Duration(), ticks * TICK);
    }
    // Only the first row comes to an end, and starting again over a running play does not count as
    // a finish.
    EXPECT_EQ(finishes, 1);
}

TEST_F(OwnSprites, WithoutAutoPlayACloneShowsItsFirstSpriteUntilItIsStarted) {
    animation.autoPlay = false;
    SceneObject& copy = object.Clone();
    Step(5, TICK);
    EXPECT_EQ(copy.RequireComponent<Image>().GetSprite(), animation.sprites[0]);
    copy.RequireComponent<ImageAnimation>().StartPlay();
    // One and a half ticks from the start lie in the middle of the second sprite.
    Step(1, 1.5f * TICK);
    EXPECT_EQ(copy.RequireComponent<Image>().GetSprite(), animation.sprites[1]);
}

TEST_F(OwnSprites, ALongFrameStillNotifiesAndTheCallbackMayDestroyTheObject) {
    // The callback takes away both the sprites and the object, so the animation must not touch
    // either after calling it.
    animation.onFinishCallback = [this] {
        ++finishes;
        animation.sprites.clear();
        object.DestroyNow();
    };
    Step(2, 10);
    EXPECT_EQ(finishes, 1);
    // The destruction must not queue a second notice after the play has already reported its end.
    MainLooper::OnFrame();
    EXPECT_EQ(finishes, 1);
}

TEST_F(OwnSprites, DestructionNotifiesThroughTheQueue) {
    object.Destroy();
    Step();
    // The object is gone but the notice only waits in the queue, and the next looper frame
    // delivers it.
    EXPECT_EQ(finishes, 0);
    MainLooper::OnFrame();
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace pyrrin::test
