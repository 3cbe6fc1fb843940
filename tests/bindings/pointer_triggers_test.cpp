#include "support/canvas.h"
#include "support/pointer.h"
#include "support/script.h"
#include "ui/components.h"

namespace pyrrin::test {
namespace {

TEST(PointerTriggerBindings, ScriptsHearOfPressesAndPassThemOn) {
    RegisterUiComponents();
    engine::SceneObject& canvas = MakeCanvas();
    Script lua;
    lua.Set("below", &Build(R"({"components": {"Image": {}, "Button": {}, "UIButton": {"Scaler": 2}}})", &canvas));
    lua.Set("above", &Build(R"({"components": {"HollowOutMask": {}, "LongPressEventTrigger": {}}})", &canvas));
    ASSERT_TRUE(lua.Runs(R"(
        heard = ""
        local function note(word) return function() heard = heard .. word .. " " end end
        trigger = above:GetComponent(EventTriggerListener)
        trigger.ignoreDragginClick = true
        trigger.onPointerDown:Add(UIEvent.PassPointerDown)
        trigger.onPointerClick:Add(UIEvent.PassPointerClick)
        trigger.onLongPress:Add(function(event) heard = heard .. event.position.x .. " " end)
        trigger.onLongPressCancel = note("dropped")
        trigger.onLongPressCancel = note("cancel")
        trigger.onPointerUp = nil
        below:GetComponent(UIButton).OnButtonPointer = note("press")
        UIButton.OnButtonPointerClick = note("click")
    )"));
    Click({360, 640});
    Press({350, 640});
    RunFor(0.3f);
    Release({350, 640});
    EXPECT_EQ(lua.Eval<std::string>("heard"), "press click press 350.0 cancel ");

    ASSERT_TRUE(lua.Runs("heard = ''; above:GetComponent(HollowOutMask):SetTarget(below:GetComponent(RectTransform))"));
    Press({360, 640});
    RunFor(0.3f);
    Release({360, 640});
    EXPECT_EQ(lua.Eval<std::string>("heard"), "press click ");
}

}  // namespace
}  // namespace pyrrin::test
