#include "support/console.h"
#include "support/scene.h"
#include "support/script.h"
#include "tween/vorlo_root.h"

namespace pyrrin::test {
namespace {

class VorloBindings : public testing::Test {
protected:
    VorloBindings() {
        lua.Set("driver", &engine::SceneObject::Create("driver").AddComponent<VorloRoot>());
        lua.Run("go = SceneObject.Create('go'); V = Vector3.new; linear = Vorlo.EaseType.linear");
    }

    Script lua;
};

TEST_F(VorloBindings, ATableServesAsArguments) {
    ASSERT_TRUE(lua.Runs(R"(
        token = {V(1, 2, 3)}
        Vorlo.MoveTo(go, {path = {V(0, 0, 0), V(4, 0, 0)}, easeType = linear, space = Space.World,
                          oncomplete = function(given) back = given end, onCompleteParams = token})
        Vorlo.ValueTo(go, {from = Vector2.new(0, 0), to = Vector2.new(0, 8), onupdate = function(v) value = v end})
        Vorlo.ScaleTo(go, V(2, 2, 2), 1)
        Vorlo.Stop(go, "scale")
        equal(Vorlo.Count(go), 2)
        raises("wrong type", Vorlo.MoveTo, go, {time = "soon"})

        local args = Vorlo.Hash("x", 1, "looptype", Vorlo.LoopType.loop)
        args.y = 2
        local keys = ""
        for key in pairs(args) do keys = keys .. key end
        equal(keys, "xlooptypey")
        equal(Vorlo.MoveToByAni(SceneObject.Create("other"), args).loopType, Vorlo.LoopType.loop)
        near(Vorlo.easeInQuad(0, 8, 0.5), 2)
        equal(VorloX.Ease(EaseType.Linear), "linear")
    )"));
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs("near(go.Transform.Position.x, 2); equal(value.y, 4)"));
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(back, token); equal(Vorlo.Count(), 0)"));
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(VorloBindings, BuildersChainAndARoutineWaitsForOne) {
    ASSERT_TRUE(lua.Runs(R"(
        local function never() error("replaced") end
        VorloUtils.Value0To1(go, 1, never):OnUpdate(function(v) value = v end):EaseType(linear):Start()
        driver:StartRoutine(function()
            VorloUtils.MoveTo(go, V(4, 0, 0), linear, 9):OnComplete(never):Speed(8):Delay(0.25):Complete()()
            arrived = go.Transform.Position.x
        end)
        VorloUtils.CallBackLater(go, 0.5, function(id) given = id end, 16777217)

        local points = VorloUtils.CreatePath(2, nil)
        points[1].Position = V(0, 3, 0)
        near(Vorlo.PathLength(points), 3)
        VorloUtils.SetParent(points[1].Owner, go)
        VorloUtils.DestroyPath({})
    )"));
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(arrived, nil); equal(given, 16777217)"));
    Step(4, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(arrived, 4); equal(value, 1)"));
}

TEST_F(VorloBindings, EveryPresetEndsInItsPlaceAndReportsOnce) {
    ASSERT_TRUE(lua.Runs(R"(
        local function run(name, position, scale, alpha, launch)
            local case = {name = name, go = SceneObject.Create(name), ends = 0, want = {position, scale, alpha}}
            case.go.Transform.LocalPosition = V(10, 0, 0)
            launch(VorloUtils[name], case.go, function(a) case.alpha = a end, function() case.ends = case.ends + 1 end)
            cases[#cases + 1] = case
        end
        local function frame(preset, ...) preset(...) end
        local function delayed(preset, go, _, done) preset(go, 0.2, done) end
        local here, home = V(10, 0, 0), V(0, 0, 0)
        cases = {}
        run("PopupLittleFrame", here, 1, 1, function(preset, go, ...) preset(go, 0.1, ...) end)
        run("PopupLittleFrameEnd", here, 0.6, 0, frame)
        run("PopupFrame", here, 1, 1, frame)
        run("PopupFrameEnd", here, 0.4, 0, function(preset, go, ...)
            VorloUtils.PopupFrame(go, ...)
            preset(go, ...)
        end)
        run("PopupBigFrame", here, 1, 1, frame)
        run("PopupBigFrameEnd", here, 0.96, nil, function(preset, go, _, done) preset(go, done) end)
        run("PullDownFrame", home, 1, 1, frame)
        run("PullDownFrameEnd", V(10, 1280, 0), 1, 0, function(preset, go, a, done) preset(go, a, done, true) end)
        run("PullDownFadeFrame", home, 1, 1, frame)
        run("PullDownFadeFrameEnd", V(10, 640, 0), 1, 0, frame)
        run("PullRightFrame", home, 1, nil, frame)
        run("PullRightFrameEnd", V(-470, 0, 0), 1, nil, frame)
        for _, name in ipairs{"PopupNum", "PopupNum2", "PopupNum3", "PopupNumFromZero", "PopupMushroom", "ShakeItem",
                              "ShakeDanmakuItem"} do
            run(name, here, 1, nil, delayed)
        end
        group, camera = go:AddComponent(CanvasGroup), go:AddComponent(Camera)
        VorloUtils.FadePanel(group, 2)
        VorloUtils.Stretch(camera, 2)
    )"));
    Step(61);
    EXPECT_TRUE(lua.Runs(R"(
        for _, case in ipairs(cases) do
            assert(case.ends == 1 and case.alpha == case.want[3], case.name)
            assert(case.go.Transform.LocalPosition == case.want[1], case.name)
            near(case.go.Transform.LocalScale.y, case.want[2])
        end
        near(group.alpha, 0.5)
        near(camera.viewport.y, 0.25)
        near(camera.fieldOfView, 29, 1e-3)
    )"));
}

}  // namespace
}  // namespace pyrrin::test
