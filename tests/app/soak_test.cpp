/*
 * Plays the game in this process with random input while its server keeps dropping connections,
 * and checks for script errors and heap growth. The fixture boots the client and visits the
 * screens round by round, and the player posts input until a visit's frames are used up. Heap use
 * is measured halfway and at the end, both times after the game has been brought to rest.
 */
#include <random>

#include "app/client.h"
#include "app/client_runner.h"
#include "engine/app/screen.h"
#include "engine/ui/graphic.h"
#include "host/game_root_behaviour.h"
#include "script/domain.h"
#include "support/allocations.h"
#include "support/console.h"
#include "support/pointer.h"
#include "support/setting.h"

// PYRRIN_SOAK_FRAMES and PYRRIN_SOAK_SEED ask for a longer or another run.

namespace pyrrin {
namespace {

using namespace engine;

/// A player with no plan and two restless fingers.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : random_(static_cast<unsigned>(seed)) {}

    // Two points in three lie on a graphic, since purely random ones would often miss the
    // controls. The pointer id runs from -1 to 1. Cases 10 to 15 fall to the default, so six draws
    // in sixteen are plain clicks.
    void Act() {
        const Vector2 point = Below(3) == 0 ? AnyPoint() : PointOnAGraphic();
        const int pointerId = Below(3) - 1;
        switch (Below(16)) {
        case 0:
        case 1: return test::Drag(point, (AnyPoint() - point) / 2, 1 + Below(8));
        case 2: return test::Press(point, pointerId);
        case 3: return test::MoveTo(point, pointerId);
        case 4:
        case 5: return test::Release(point, pointerId);
        case 6: return test::Wheel(point, {0, static_cast<float>(Below(21) - 10)});
        case 7: return test::Post(TextInput{TEXTS[Below(std::size(TEXTS))], Below(4) == 0});
        case 8: return test::Post(static_cast<Key>(Below(static_cast<int>(Key::Escape) + 1)));
        case 9: return test::Post(CancelInput{});
        case 10: return test::Step(1 + Below(5), 0.4f);
        default: return test::Click(point);
        }
    }

private:
    static constexpr const char* TEXTS[] = {"a", "42", "-", " ", "听松", "😀", "<b>", "<color=#f00>x", "{0}", "\n"};

    // The limit must be above zero, because the remainder by zero is undefined.
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    // Braces evaluate from left to right, so x is drawn before y and a seed keeps giving the same
    // point.
    Vector2 AnyPoint() {
        return {static_cast<float>(Below(Screen::Width())), static_cast<float>(Below(Screen::Height()))};
    }

    // The graphics are collected anew for each draw, because earlier input may have opened or
    // closed a screen. With none present, a random point avoids a call of Below(0).
    Vector2 PointOnAGraphic() {
        const auto graphics = GameRootBehaviour::I()->UICanvas->Owner().GetComponentsInChildren<Graphic>(false);
        return graphics.empty() ? AnyPoint() : test::ScreenCenter(graphics[Below(graphics.size())]->Owner());
    }

    std::mt19937 random_;
};

class Soak : public test::ClientTest {
protected:
    // The server has to run before the client, whose arguments carry its port. Booting takes 40
    // frames of 0.1, or 4 seconds of game time.
    void SetUp() override {
        StartClient({.content = content,
                     .data = files / "data",
                     .publicKey = std::string(AsText(ReadFile(SAMPLE_BUILD "/keys/public.xml"))),
                     .arguments = {StartServer("--drop-every 3")},
                     .run = {.headless = true, .fixedStep = test::FRAME}});
        test::Step(FRAMES_TO_BOOT, 0.1f);
        ASSERT_TRUE(GameRootBehaviour::I());
    }

    // Runs a Lua chunk in the domain that was loaded last. The arguments arrive in the chunk as
    // `...`.
    template <class Result = void, class... Args>
    static Result InGame(std::string_view source, Args... args) {
        return script::Domain::Loaded().back().Compile(source, "soak.lua").Call<Result>(args...);
    }

    /// Opens each screen in turn and lets the player loose, who may well leave it for another.
    void PlayRound() {
        for (const std::string& screen : InGame<std::vector<std::string>>("return require('screens.init')")) {
            InGame("require('navigation').Open(...)", screen);
            // A visit is measured in frames and not in actions, since a single Step may take up to
            // five. The last action can therefore overrun the end.
            for (const auto end = Time::FrameCount() + FRAMES_PER_VISIT; Time::FrameCount() < end;) player_.Act();
            ASSERT_THAT(test::TakeErrors(), testing::IsEmpty()) << screen << ", frame " << Time::FrameCount();
            test::TakeWarnings();
            for (const std::string& line : test::TakeMessages(Severity::Info)) greetings += line.starts_with("Welcome");
        }
    }

    // Plays at least one round, and finishes a round once begun. A failed ASSERT leaves only
    // PlayRound, so HasFailure is needed to stop the loop.
    void PlayUntil(std::int64_t frame) {
        do PlayRound();
        while (Time::FrameCount() < frame && !HasFailure());
    }

    // Ends held input, closes the screen, gives 4 seconds of game time for things to settle and
    // collects each domain's garbage. Without this, the two measurements would depend on what the
    // player was doing last.
    static std::int64_t HeapAtRest() {
        test::Post(CancelInput{});
        InGame("require('navigation').Close()");
        test::Step(10, 0.4f);
        for (script::Domain& domain : script::Domain::Loaded()) domain.CollectGarbage();
        return test::HeapBytesInUse();
    }

    int greetings = 0;

private:
    static constexpr int FRAMES_PER_VISIT = 120;

    RandomPlayer player_{test::Setting("PYRRIN_SOAK_SEED", 1)};
};

TEST_F(Soak, RandomInputAndLostConnectionsLeaveNoErrorAndNoGrowth) {
    const int frames = test::Setting("PYRRIN_SOAK_FRAMES", 4000);
    PlayUntil(frames / 2);
    // Measuring after the first half keeps what is loaded once, on first use, out of the growth.
    const std::int64_t warm = HeapAtRest();
    PlayUntil(frames);
    const std::int64_t growth = HeapAtRest() - warm;

    fmt::print("{} frames, {} connections, {} KiB in use when warm, {:+} KiB since\n", Time::FrameCount(), greetings,
               warm / 1024, growth / 1024);
    // A second greeting shows that the client came back after a lost connection.
    EXPECT_GT(greetings, 1);
    EXPECT_LT(growth, 512 * 1024);
}

}  // namespace
}  // namespace pyrrin
