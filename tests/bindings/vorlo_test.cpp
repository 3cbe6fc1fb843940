/*
 * Drives the tween library through its Lua bindings and checks what the scene looks like after a
 * known number of frames. A test usually launches tweens in one Lua chunk, moves time on with
 * Step, and then reads transforms, colours or callback results in a second chunk. Both chunks
 * share the fixture's Lua state, so globals set by the first are there for the second. The frame
 * in which a tween starts brings it no progress, which is why a half-second tween is given three
 * frames of 0.25. Library errors and warnings are collected from the console and compared
 * separately.
 */
#include "support/console.h"
#include "support/scene.h"
#include "support/script.h"
#include "tween/vorlo_root.h"

namespace pyrrin::test {
namespace {

// Gives each test its own Lua state with go as the usual target, V and linear as shorthands, and
// driver as the VorloRoot component on which a script can start routines.
class VorloBindings : public testing::Test {
protected:
    VorloBindings() {
        lua.Set("driver", &engine::SceneObject::Create("driver").AddComponent<VorloRoot>());
        lua.Run("go = SceneObject.Create('go'); V = Vector3.new; linear = Vorlo.EaseType.linear");
    }

    Script lua;
};

// Argument names are matched without regard to case, so oncomplete and onCompleteParams both work.
// The token is a table so that equal(back, token) can check that the callback gets the very object
// that was passed in. Hash keeps insertion order, which the joined keys "xlooptypey" prove.
// easeInQuad gives 8 * 0.5 * 0.5 = 2.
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
    // Two of the three frames count, so half a second has passed: x is 2 of 4 and value.y is 4 of
    // 8.
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs("near(go.Transform.Position.x, 2); equal(value.y, 4)"));
    Step(3, 0.25f);
    // The looping tween returned by MoveToByAni is not in this count; if it were, the total could
    // not come down to 0.
    EXPECT_TRUE(lua.Runs("equal(back, token); equal(Vorlo.Count(), 0)"));
    EXPECT_TRUE(TakeWarnings().empty());
}

// Later builder calls replace earlier ones, and never raises an error if a replaced callback still
// runs. Speed(8) overrides the time of 9: the distance of 4 takes half a second, after the delay
// of 0.25. Complete() returns a function that, called inside the routine, holds it until the tween
// has ended. The id 16777217 is 2^24 + 1, which a 32-bit float cannot hold, so it arrives intact
// only if it stays an integer.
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
    // Half a second has counted by now, enough for the delayed callback but not for the delay and
    // the move together, so the routine is still waiting.
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(arrived, nil); equal(given, 16777217)"));
    Step(4, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(arrived, 4); equal(value, 1)"));
}

// Each case starts at x = 10 and records its last alpha and how often it reported its end. A nil
// in want means that no alpha value may have arrived; the presets run through delayed take a delay
// of 0.2 in place of the alpha callback. PopupFrameEnd is launched on top of a PopupFrame with the
// same callbacks, so ends == 1 also shows that the closing preset displaces the opening one
// without letting it report.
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
    // Sixty of these frames count. All presets must be over by then, while the panel fade launched
    // with 2 is only halfway, at 0.5.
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

// No frame is stepped here, so hiddenAt is set only if PullDownFrame calls the alpha callback
// before it returns. The object must already be at y = 1280 at that moment, or it could be seen
// for a frame in its final place.
TEST_F(VorloBindings, AFrameIsInItsStartingPlaceWhenItIsHidden) {
    EXPECT_TRUE(lua.Runs(R"(
        VorloUtils.PullDownFrame(go, function(alpha) hiddenAt = go.Transform.LocalPosition.y end)
        equal(hiddenAt, 1280)
    )"));
}

// A nil target is not the same as no argument: Count(nil) is 0 while Count() covers every tween.
// If Stop(nil) or Pause(nil) were taken as the form without a target, the tween on go would be
// stopped or paused, so it has to survive and keep running.
TEST_F(VorloBindings, ANilTargetLaunchesAndStopsNothing) {
    EXPECT_TRUE(lua.Runs(R"(
        Vorlo.Launch(go, {type = "move", method = "by", X = 1})
        Vorlo.MoveTo(nil, V(1, 0, 0), 1)
        Vorlo.FadeFrom(nil, 0, 1)
        VorloUtils.Shrink(nil, linear, 1):Start()
        Vorlo.Pause(nil)
        Vorlo.Stop(nil)
        VorloUtils.StopTween(nil)
        equal(Vorlo.Count(nil), 0)
        equal(VorloUtils.HasTween(nil), false)
        equal(Vorlo.Count(), 1)
        for _, tween in pairs(Vorlo.Tweens()) do survivor = tween end
        equal(survivor.owner, go)
        equal(survivor.isPaused, false)
    )"));
}

TEST_F(VorloBindings, ADestroyedTargetIsAMissingOne) {
    // goneTransform is fetched while the object is alive, so that a destroyed Transform can be
    // passed on its own later. The move with a delay of 1 is still waiting when its target is
    // destroyed.
    ASSERT_TRUE(lua.Runs(R"(
        gone, child = SceneObject.Create("gone"), SceneObject.Create("child")
        goneTransform = gone.Transform
        Vorlo.MoveTo(gone, {x = 1, delay = 1})
        gone:DestroyNow()
    )"));
    // Each row holds a function and its arguments, which pcall runs so that a failure is reported
    // with its row number. Launches and controls treat a destroyed target as missing and do
    // nothing. The raises calls at the end cover the functions that touch the object at once and
    // therefore need it alive.
    EXPECT_TRUE(lua.Runs(R"(
        local function done() error("called back") end
        local calls = {
            {Vorlo.MoveTo, gone, V(1, 0, 0), 1},
            {Vorlo.MoveTo, gone, {x = 1}},
            {Vorlo.FadeFrom, gone, 0, 1},
            {Vorlo.ValueTo, gone, {from = 0, to = 1, onupdate = done}},
            {Vorlo.CallBackLater, gone, {oncomplete = done}},
            {Vorlo.ShakePosition, gone, {x = 1}},
            {Vorlo.Init, gone},
            {Vorlo.Launch, gone, {type = "move", method = "by"}},
            {Vorlo.Pause, gone},
            {Vorlo.Resume, gone, true},
            {Vorlo.Stop, gone},
            {Vorlo.Stop, gone, "move", true},
            {Vorlo.StopByName, gone, "slide"},
            {VorloUtils.PauseTween, gone},
            {VorloUtils.ResumeTween, gone},
            {VorloUtils.StopTween, gone},
            {VorloUtils.StopTween, gone, "move"},
            {VorloUtils.CallBackLater, gone, 0, done},
            {VorloUtils.CallBackLater, gone, 0, done, 7},
            {VorloUtils.SetParent, child, gone},
            {VorloUtils.PopupFrameEnd, gone, done, done},
            {VorloUtils.PopupLittleFrameEnd, gone, done, done},
            {VorloUtils.PopupBigFrameEnd, gone, done},
            {VorloUtils.PopupNum, gone, 0, done},
            {VorloUtils.PopupNum2, gone, 0, done},
            {VorloUtils.PopupNum3, gone, 0, done},
            {VorloUtils.ShakeItem, gone, 0, done},
            {VorloUtils.ShakeDanmakuItem, gone, 0, done},
            {function() VorloUtils.MoveTo(gone, V(1, 0, 0), linear, 0):Delay(0):Start() end},
            {function() VorloUtils.Value0To1(gone, 0, done):Start() end},
            {function() VorloUtils.VorloShake.new(true, gone):Stop() end},
        }
        for i, call in ipairs(calls) do
            local ok, problem = pcall(table.unpack(call))
            assert(ok, i .. ": " .. tostring(problem))
        end
        equal(Vorlo.Count(gone), 0)
        equal(Vorlo.Count(gone, "move"), 0)
        equal(VorloUtils.HasTween(gone), false)
        equal(VorloRoot.HasVorlos(gone), false)
        equal(#VorloRoot.GetVorlos(gone), 0)
        equal(Vorlo.MoveToByAni(gone, {x = 1}), nil)
        equal(child.Transform.Parent, nil)

        -- The object itself, and what works on it at once, still want it alive.
        raises("destroyed SceneObject", function() return gone.Name end)
        raises("destroyed SceneObject", Vorlo.MoveUpdate, gone, V(1, 0, 0), 1)
        raises("destroyed SceneObject", VorloUtils.PopupFrame, gone)
        raises("destroyed SceneObject", VorloUtils.PullDownFrameEnd, gone, nil, nil, true)
        raises("destroyed SceneObject", VorloUtils.HorizontalExtend, gone, linear, 1)
        raises("destroyed Transform", VorloUtils.SetParent, child, goneTransform)
    )"));
    // These frames give the callbacks with a delay of 0 time to fire if any was launched. The
    // destroyed object's move would still be inside its delay of 1, so a count of 0 shows that it
    // went with its target.
    Step(2, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(Vorlo.Count(), 0)"));
}

// A VorloDictionary is shared with the caller, so the conversion of its numbers shows afterwards:
// the integer 2 becomes 2.0 and 0.1 becomes the nearest 32-bit float, about 1.5e-9 away. The keys
// keep their spelling, so args.time stays nil. In the clashing map, Y and y are converted before
// the duplicate is raised, so a failed call still changes the values.
TEST_F(VorloBindings, ALaunchLeavesFloatsForTheNumbersInTheCallersMap) {
    EXPECT_TRUE(lua.Runs(R"(
        local args = Vorlo.VorloDictionary.new()
        args.Time, args.x, args.name, args.easeType = 2, 0.1, "slide", linear
        Vorlo.MoveTo(go, args)
        equal(math.type(args.Time), "float")
        equal(args.Time, 2)
        equal(args.time, nil)
        assert(args.x ~= 0.1 and math.abs(args.x - 0.1) < 1e-8, "the nearest float")
        equal(args.name, "slide")
        equal(args.easeType, linear)
        equal(args.Count, 4)
        equal(Vorlo.Count(go, "move"), 1)

        local clashing = Vorlo.VorloDictionary.new()
        clashing.Y, clashing.y = 1, 2
        raises("duplicate", Vorlo.CleanArgs, clashing)
        equal(math.type(clashing.Y), "float")
        equal(math.type(clashing.y), "float")

        -- A table crosses as a copy.
        local table = {x = 1}
        Vorlo.ScaleTo(go, table)
        equal(math.type(table.x), "integer")
    )"));
}

// For StopByName a nil name means the tweens without a name. With go given, it ends the unnamed
// scale and leaves "slide"; with nil alone, it ends the unnamed rotation on other as well. A nil
// passed to OnComplete, OnUpdate or OnStart does not clear what was set before, which is why ended
// still runs once. CallBackLater has nothing to do without its callback and raises instead.
TEST_F(VorloBindings, ControlsAndBuildersTakeNilWhereTheyHaveAMeaningForIt) {
    ASSERT_TRUE(lua.Runs(R"(
        other = SceneObject.Create("other")
        Vorlo.MoveTo(go, {x = 1, name = "slide"})
        Vorlo.ScaleTo(go, V(2, 2, 2), 1)
        Vorlo.RotateTo(other, V(0, 0, 90), 1)
        Vorlo.StopByName(go, nil)
        equal(Vorlo.Count(go), 1)
        equal(Vorlo.Count(go, "moveto"), 1)
        Vorlo.StopByName(nil)
        equal(Vorlo.Count(), 1)
        VorloUtils.StopByName("slide")
        equal(Vorlo.Count(), 0)

        VorloUtils.EndCallBack(nil)
        local function ended() ends = (ends or 0) + 1 end
        VorloUtils.ScaleTo(other, V(3, 3, 3), linear, 0.5):OnComplete(ended):OnComplete(nil):OnComplete(nil, 1)
            :OnUpdate(nil):OnUpdate(nil, 2):OnStart(nil):Start()
        raises("null", VorloUtils.CallBackLater, go, 1, nil)
    )"));
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(ends, 1); equal(other.Transform.LocalScale, V(3, 3, 3))"));
}

// Without an overlay only CameraFadeTo and CameraFadeFrom log an error, hence exactly two messages
// for four calls. CameraFadeDepth replaces z and keeps x and y. CameraFadeFrom applies its amount
// at once and then returns to the alpha that was there, 1.
TEST_F(VorloBindings, CameraFadesWorkOnTheOverlayAndNeedOne) {
    ASSERT_TRUE(lua.Runs(R"(
        Vorlo.CameraFadeTo(0, 1)
        Vorlo.CameraFadeFrom{amount = 0}
        Vorlo.CameraFadeDepth(3)
        Vorlo.CameraFadeDestroy()
        equal(Vorlo.Count(), 0)
    )"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(2,
                                                     "Vorlo Error: You must first add a camera fade object with "
                                                     "CameraFadeAdd() before atttempting to use camera fading."));

    ASSERT_TRUE(lua.Runs(R"(
        light = go:AddComponent(Light)
        go.Transform.Position = V(1, 2, 0)
        Vorlo.cameraFade = go
        Vorlo.CameraFadeDepth(3)
        equal(go.Transform.Position, V(1, 2, 3))
        Vorlo.CameraFadeFrom(0, 1)
        equal(light.color, Color.new(1, 1, 1, 0))

        local texture = Vorlo.CameraTexture(Color.new(0, 0, 0, 1))
        assert(texture.Width == Screen.Width and texture.Height == Screen.Height)
    )"));
    Step(5, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(light.color.a, 1); Vorlo.CameraFadeTo(0.5, 1)"));
    // Half of the fade from 1 to 0.5 has run, which gives 0.75. The overlay is then destroyed in
    // the middle of it.
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(light.color.a, 0.75); Vorlo.CameraFadeDestroy()"));
    Step(2, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(Vorlo.cameraFade, nil); equal(Vorlo.Count(), 0)"));
}

// The follow functions move a value once per call and launch no tween, so Count stays 0. The
// expected share is that of a critically damped spring at rest, (1 + wt) * exp(-wt), with w = 2 /
// 0.5 = 4 and t = 0.25, so wt is 1 and 2/e is left.
TEST_F(VorloBindings, FollowStepsCoverAShareOfTheWayAndLeaveTheRestAlone) {
    // The follow functions use the length of the current frame, so a frame of 0.25 has to run
    // before the script.
    Step(1, 0.25f);
    // Children follow by default: the red and alpha steps reach the child's sprite too, while
    // includechildren = false keeps green to the light alone. Channels and axes that a table
    // leaves out are not touched. A time of 0 jumps straight to the target. Pitch climbs from 1
    // towards 2, so it stands at 2 - left.
    ASSERT_TRUE(lua.Runs(R"(
        -- A time of 10 smooths over half a second, and a quarter of one from rest leaves 2/e of the way.
        local left = 2 / math.exp(1)
        local child = VorloUtils.CreateEmpty("child", go.Transform)
        local light, sprite = go:AddComponent(Light), child:AddComponent(SpriteRenderer)
        local function tint() return sprite.material:GetColor("_Color") end

        Vorlo.ColorUpdate(go, Color.new(0, 1, 1, 1), 10)
        Vorlo.ColorUpdate(go, {g = 0, time = 10, includechildren = false})
        Vorlo.FadeUpdate(go, 0, 10)
        for _, color in ipairs{light.color, tint()} do
            near(color.r, left)
            equal(color.b, 1)
            near(color.a, left)
        end
        near(light.color.g, left)
        equal(tint().g, 1)

        Vorlo.ScaleUpdate(go, {x = 0, time = 10})
        near(go.Transform.LocalScale.x, left)
        equal(go.Transform.LocalScale.y, 1)
        Vorlo.ScaleUpdate(child, {scale = go.Transform, time = 0})
        equal(child.Transform.LocalScale, go.Transform.LocalScale)

        local source = go:AddComponent(AudioSource)
        Vorlo.AudioUpdate(go, 1, 2, 10)
        Vorlo.AudioUpdate(child, {audiosource = source, volume = 0, time = 10})
        near(source.volume, left, 1e-4)
        near(source.pitch, 2 - left, 1e-4)
        Vorlo.AudioUpdate(child, 0, 1, 10)
        equal(Vorlo.Count(), 0)
    )"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Vorlo Error: AudioUpdate requires an AudioSource."});
}

TEST_F(VorloBindings, EveryShortFormReachesItsKindAndItsEnd) {
    // Each case lists the function, the kind it is counted under, its argument, the property to
    // read and the value at the end. The From forms run as the matching To kind, LookFrom as
    // rotateto, and end where the object started, as do shakes and punches. ScaleAdd adds to the
    // scale of 1 while ScaleBy multiplies it, and RotateBy counts in full turns, so 0.25 ends at
    // 90 degrees.
    ASSERT_TRUE(lua.Runs(R"(
        cases = {
            {"MoveTo", "moveto", V(1, 2, 3), "Position", V(1, 2, 3)},
            {"MoveFrom", "moveto", V(1, 2, 3), "Position", V(0, 0, 0)},
            {"MoveAdd", "moveadd", V(1, 2, 3), "Position", V(1, 2, 3)},
            {"MoveBy", "moveby", V(1, 2, 3), "Position", V(1, 2, 3)},
            {"ScaleFrom", "scaleto", V(1, 2, 3), "LocalScale", V(1, 1, 1)},
            {"ScaleAdd", "scaleadd", V(1, 2, 3), "LocalScale", V(2, 3, 4)},
            {"ScaleBy", "scaleby", V(1, 2, 3), "LocalScale", V(1, 2, 3)},
            {"RotateTo", "rotateto", V(0, 0, 30), "EulerAngles", V(0, 0, 30)},
            {"RotateAdd", "rotateadd", V(0, 0, 30), "EulerAngles", V(0, 0, 30)},
            {"RotateBy", "rotateby", V(0, 0, 0.25), "EulerAngles", V(0, 0, 90)},
            {"LookTo", "lookto", V(1, 0, 1), "EulerAngles", V(0, 45, 0)},
            {"LookFrom", "rotateto", V(1, 0, 1), "EulerAngles", V(0, 0, 0)},
            {"ShakeScale", "shakescale", V(1, 2, 3), "LocalScale", V(1, 1, 1)},
            {"PunchPosition", "punchposition", V(1, 2, 3), "Position", V(0, 0, 0)},
            {"PunchScale", "punchscale", V(1, 2, 3), "LocalScale", V(1, 1, 1)},
        }
        for _, case in ipairs(cases) do
            case.go = SceneObject.Create(case[1])
            Vorlo[case[1]](case.go, case[3], 0.5)
            assert(Vorlo.Count(case.go, case[2]) == 1, case[1])
        end
    )"));
    Step(3, 0.25f);
    EXPECT_TRUE(lua.Runs(R"(
        equal(Vorlo.Count(), 0)
        for _, case in ipairs(cases) do
            local miss = case.go.Transform[case[4]] - case[5]
            assert(math.abs(miss.x) + math.abs(miss.y) + math.abs(miss.z) < 1e-3, case[1])
        end
    )"));
}

}  // namespace
}  // namespace pyrrin::test
