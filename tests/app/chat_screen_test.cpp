/*
 * Drives the real client inside a virtual X display with xdotool and judges it by the text that it
 * writes to a file. The run first waits for the client to say that it plays offline, then sends
 * four commands without waiting between them, and only the link's answer at the end is awaited.
 */
#include "app/client_runner.h"
#include "support/display.h"

namespace pyrrin {
namespace {

using ChatScreen = test::ClientTest;

TEST_F(ChatScreen, TakesAMessageAndAnswersAClickOnTheSecondLineOfALink) {
    const test::VirtualDisplay display(720, 1280);
    // The file exists before the client starts, so the first poll has something to read.
    files.Write("output", "");
    const test::BackgroundProcess client(
        fmt::format("env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy {} --size 720x1280 "
                    "--fixed-step 0.05 -Dscreen=chat >{} 2>&1",
                    Client(), files / "output"));
    const auto waitFor = [&](const char* text) {
        test::WaitUntil([&] { return files.Read("output").find(text) != std::string::npos; });
    };
    ASSERT_NO_THROW(waitFor("Playing offline")) << files.Read("output");

    // The locked icon, the input field, the send button and the link, from the window's top left.
    for (const std::string input : {"mousemove 590 1110 click 1", "mousemove 280 856 click 1 type hello",
                                    "mousemove 620 856 click 1", "mousemove 200 492 click 1"}) {
        ASSERT_EQ(test::RunCommand("xdotool " + input).status, 0);
    }
    EXPECT_NO_THROW(waitFor("Followed the link to 铁匠铺")) << files.Read("output");
    EXPECT_THAT(files.Read("output"), testing::Not(testing::HasSubstr("traceback")));
}

}  // namespace
}  // namespace pyrrin
