/*
 * Drives the map screen through a real window with xdotool, and takes the client's output as its
 * only evidence. Each entry pairs a command with the text that it must bring about, and the order
 * counts, since later entries carry on from the pointer and button state that earlier ones left.
 */
#include "app/client_runner.h"
#include "support/display.h"

namespace pyrrin {
namespace {

using MapScreen = test::ClientTest;

// Window coordinates run from the top left. A world unit is 100 pixels, and the chest stands at (1.6, 1.2).
TEST_F(MapScreen, RealClicksAndDragsOpenTheChestMoveTheMapAndPressAButton) {
    const test::VirtualDisplay display(720, 1280);
    files.Write("output", "");
    const test::BackgroundProcess client(
        fmt::format("env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy {} --size 720x1280 "
                    "--fixed-step 0.05 -Dscreen=map >{} 2>&1",
                    Client(), files / "output"));

    // The window's middle is the world's origin here: the chest is at 360 + 160 and 640 - 120, so
    // 520 520. The drag from 500 520 to 200 720 spans 300 by 200 pixels, which is 3.0, 2.0.
    const std::pair<std::string, const char*> steps[] = {
        {"mousemove 10 10", "Drag the map"},
        {"mousemove 520 520 click 1", "The lid is heavy"},
        {"mousedown 1", "The chest is full of gold"},
        {"mouseup 1 mousedown 1 mousemove 500 520", "Looking around"},
        {"mousemove 200 720 mouseup 1", "Let go at 3.0, 2.0"},
        {"mousemove 605 1220 click 1", "Here is your hero"},
        {"mousemove 360 920 click 1", "The hero has walked to"},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(test::RunCommand("xdotool " + step.first).status, 0);
        const auto answered = [&] { return files.Read("output").find(step.second) != std::string::npos; };
        ASSERT_NO_THROW(test::WaitUntil(answered)) << step.first << '\n' << files.Read("output");
    }
    EXPECT_THAT(files.Read("output"), testing::Not(testing::HasSubstr("traceback")));
}

}  // namespace
}  // namespace pyrrin
