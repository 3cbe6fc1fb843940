/*
 * Drives a real window with real input: xdotool sends mouse and keyboard events to a virtual X
 * display, SDL receives them, and the widgets must react. The commands run as a routine inside the
 * application's own loop, and the last key ends that loop, after which the results are checked.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "engine/app/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroller.h"
#include "support/command.h"
#include "support/console.h"
#include "support/display.h"
#include "support/scene.h"

namespace pyrrin::test {
namespace {

using namespace engine;

// Window coordinates, from the top left: the button is at 360, 140 and the field at 360, 1140.
constexpr std::string_view SCREEN = R"({"name": "canvas", "components": {"Canvas": {}}, "children": [
    {"name": "view", "rect": {"sizeDelta": [600, 600]},
     "components": {"Image": {}, "ScrollRect": {"inertia": false, "scrollSensitivity": 10}},
     "children": [{"name": "map", "rect": {"sizeDelta": [2000, 2000]}}]},
    {"name": "button", "rect": {"anchoredPosition": [0, 500]}, "components": {"Image": {}, "Button": {}}},
    {"name": "field", "rect": {"anchoredPosition": [0, -500]}, "components": {"Image": {}, "InputField": {}}}]})";

// The commands are taken by value, since the coroutine outlives the call that starts it. The wait
// after each one lets frames pass, so that the window handles an event before the next arrives.
Coroutine Play(std::vector<std::string> commands) {
    for (const std::string& command : commands) {
        EXPECT_EQ(RunCommand("xdotool " + command).status, 0) << command;
        co_yield Wait{0.1f};
    }
}

TEST(RealWindow, TakesClicksDragsTheWheelAndKeys) {
    const VirtualDisplay display(720, 1280);
    // Declared after the display, so Restart runs while the display still exists.
    const ScopeExit closeWindow(Restart);
    // Override priority keeps an environment variable from choosing another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    Application::I().Open({.frames = 2000});

    SceneObject& canvas = Build(SCREEN);
    RectTransform& map = canvas.FindChild("view/map")->GetRectTransform();
    canvas.GetComponentInChildren<ScrollRect>()->content = map;
    int clicks = 0;
    canvas.GetComponentInChildren<Button>()->onClick.Add([&] { ++clicks; });
    auto& field = *canvas.GetComponentInChildren<InputField>();
    field.onEndEdit.Add([](const std::string&) { Application::I().Quit(); });

    // The left click counts and the right one does not. The drag's first 20 pixels only start it;
    // from 320, 640 to 420, 590 the map moves 100 to the right and 50 up, and one wheel step adds
    // 10, which makes 60. Typing hey and deleting one letter leaves he, and Return fires
    // onEndEdit, which quits.
    field.StartRoutine(Play({"mousemove 360 140", "click 1", "click 3", "mousemove 300 640 mousedown 1",
                             "mousemove 320 640", "mousemove 420 590 mouseup 1", "click 5",
                             "mousemove 360 1140 click 1", "type hey", "key BackSpace Return"}));
    Application::I().Run();

    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(map.AnchoredPosition().x, 100, 0.01f);
    EXPECT_NEAR(map.AnchoredPosition().y, 60, 0.01f);
    EXPECT_EQ(field.GetText(), "he");
}

}  // namespace
}  // namespace pyrrin::test
