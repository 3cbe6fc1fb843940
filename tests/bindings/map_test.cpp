#include "engine/app/screen.h"
#include "support/game_root.h"
#include "support/pointer.h"
#include "support/script.h"
#include "ui/components.h"

namespace pyrrin::test {
namespace {

TEST(MapBindings, AScriptPansTheCameraByDragsOnTheGround) {
    RegisterUiComponents();
    Script lua;
    lua.Set("camera", MakeGameRoot().SceneCamera);
    lua.Set("ground",
            &Build(R"({"components": {"BoxCollider2D": {}, "LongPressEventTrigger": {}, "MapBehaviour": {}}})"));
    ASSERT_TRUE(lua.Runs(R"(
        camera.orthographicSize = 6.4
        mover = CameraMovable.new(camera, false)
        mover:Adaptation()
        near(mover.HW, 3.6)
        mover:SetMapRect(Vector2.new(-20, -20), 40, 40)
        mover:InitCameraMotion()

        local map = ground:GetComponent(MapBehaviour)
        map:Init({})
        map:SetCollideSize(Vector2.new(0, 0), Vector2.new(40, 40))
        map._EventTrigger.onBeginDrag:Add(function(event) mover:OnStartDragCamera(event) end)
        map._EventTrigger.onDrag:Add(function(event) mover:OnDragCamera(event) end)
        map._EventTrigger.onEndDrag:Add(function(event) mover:OnEndDragCamera(event) end)
    )"));
    const Vector2 end = DragAndHold({100, 640}, {250, 0});
    EXPECT_TRUE(lua.Runs("near(camera.Transform.Position.x, -2.5)"));
    Release(end);
    EXPECT_TRUE(lua.Runs(R"(
        assert(camera.Transform.Position.x < -2.5 and mover:TryToStopDragCamera() and not mover:IsDraging())
        mover:SetCameraPosition(Vector2.new(0, 99), false)
        near(camera.Transform.Position.y, 13.6)
    )"));
}

TEST(ScreenFittingBindings, AScriptFitsAPanelToTheVirtualScreen) {
    RegisterUiComponents();
    engine::Screen::SetSize(1536, 2048);
    Script lua;
    EXPECT_TRUE(lua.Runs("equal(VirtualScreen.I, nil)"));
    Build(R"({"components": {"VirtualScreen": {"MaxWidth": 800}, "Canvas": {}},
              "children": [{"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]})");
    EXPECT_TRUE(lua.Runs(R"(
        equal(VirtualScreen.I:GetVirtualScreenSize(), Vector2.new(800, 1280))
        local panel = VirtualScreen.I.Owner:Child(0).RectTransform
        VirtualScreen.I:ShowInVirtualScreen(panel)
        near(panel.Size.x, 800, 0.01)
        equal(panel.Owner:AddComponent(CutoutMatching):HasCutout(), false)
    )"));
}

}  // namespace
}  // namespace pyrrin::test
