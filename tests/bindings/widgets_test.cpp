/*
 * Exercises the UI widgets on a small canvas, from panels, bars and buttons to steppers, cards,
 * scrolling ground and a turntable. Lua builds the widgets, C++ supplies clicks, presses, clock
 * time and frames, and Lua then compares the result. Callbacks are logged through note, and noted
 * checks the log and empties it, so every check covers only the calls since the one before.
 * Several widgets are assembled on an inactive object and switched on last, so that their children
 * and settings are in place when they wake.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "support/canvas.h"
#include "support/clock.h"
#include "support/console.h"
#include "support/pointer.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// node puts an object on the canvas unless a parent is given, and returns the component when a
// class is named, otherwise the object. A y value also adds an Image; every node that the tests
// click or press has one, and siblings sit at different heights so that they do not cover each
// other.
struct Widgets : testing::Test {
    Widgets() {
        UseFixedFont();
        lua.Set("canvas", &canvas);
        lua.Run(R"(
            function node(name, parent, class, y)
                local object = SceneObject.CreateRect(name, parent or canvas)
                object.RectTransform.AnchoredPosition = Vector2.new(0, y or 0)
                if y then object:AddComponent(Image) end
                return class and object:AddComponent(class) or object
            end
            calls = {}
            function note(value) calls[#calls + 1] = tostring(value) end
            function noted(expected) equal(table.concat(calls, " "), expected); calls = {} end
            function done() note("done") end)");
    }

    /// Moves the clocks and the frames together.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves first, so the frame that follows already sees the new second.
            clock.Advance(std::chrono::seconds(1));
            Step(1, 1);
        }
    }

    static SceneObject& Named(std::string_view name) { return Require(SceneObject::Find(name), name); }

    // Members are destroyed in reverse order, so the Lua state goes while the clock still exists.
    FakeClock clock;
    SceneObject& canvas = MakeCanvas();
    Script lua;
};

TEST_F(Widgets, AModalPanelFindsItsWidgetsAndOnlyItsMaskHidesIt) {
    // Outlets are looked up by name, so the unspecified order of pairs does not matter. Setting
    // text on an unknown name is passed over, but a known widget of the wrong class raises.
    ASSERT_TRUE(lua.Runs(R"(
        object = node("Panel")
        object:SetActive(false)
        node("UIMask", object, EventTriggerListener, 200)
        local outlets = {}
        for name, class in pairs({Title = Text, Icon = Image, OK = Button}) do
            local outlet = OutletInfosBehaviour.OutletInfo.new()
            outlet.Name, outlet.Object = name, node(name, object, class, name == "OK" and -200 or nil)
            outlets[#outlets + 1] = outlet
        end
        object:AddComponent(OutletInfosBehaviour).OutletInfos = outlets
        panel = object:AddComponent(MaskPanel)

        panel:SetWidgetText("Title", "Sure?")
        equal(panel:GetWidget("Title", Text).text, "Sure?")
        panel:SetWidgetText("Unknown", "passed over")
        panel:SetWidgetImage("Icon", nil)
        equal(panel:GetWidget("Unknown"), nil)
        raises("is no Text", panel.SetWidgetText, panel, "Icon", "")
        panel:BindButtonEvent("OK", done)
        panel:Show(true))"));
    Click(Named("OK"));
    ASSERT_TRUE(lua.Runs("noted('done'); panel:UnBindButtonEvent('OK')"));
    Click(Named("OK"));
    // The empty log shows that neither the unbound button nor the mask reached done.
    Click(Named("UIMask"));
    EXPECT_TRUE(lua.Runs("noted(''); equal(object.ActiveSelf, false)"));
}

TEST_F(Widgets, ABarFollowsItsSpanAndCallsBackAtTheEndOrOnEachCycle) {
    ASSERT_TRUE(lua.Runs(R"(
        bar = node("Progress", nil, ProgressBar)
        local fill, text = node("Bar", bar.Owner, Image), node("Text", bar.Owner, Text)
        function shows(amount, caption) near(fill.fillAmount, amount); equal(text.text, caption) end
        NOON = 1710331200
        bar:SetProgress(2, "by hand"); shows(1, "by hand")
        bar:SetData(NOON - 14, 60, false, false); bar:StartWork(done))"));
    // The span began 14 seconds before the clock's start, so 15 of 60 seconds are now gone and the
    // fill is 0.75. The caption runs one second above the 45 that remain. SetProgress works by
    // hand only while the bar is not started; here it logs a warning and changes nothing.
    Wait(1);
    ASSERT_TRUE(lua.Runs(R"(
        shows(0.75, "00:00:46")
        bar:SetProgress(0, "refused")
        bar:SetData(NOON - 14, 60, false, true); bar:SetTimeFormat(-1))"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Start之后无法调整进度")));
    Step();
    ASSERT_TRUE(lua.Runs("shows(0.25, '25.0%'); bar:SetTimeFormat(1)"));
    Wait(50);
    // A span of 0 is over as soon as StartWork is called, so done is logged without a frame, even
    // for a repeating bar, which would otherwise never leave its cycle.
    ASSERT_TRUE(lua.Runs(R"(
        noted("done"); shows(0, "00:01")
        for _, repeated in ipairs({false, true}) do
            bar:SetData(NOON + 100, 0, repeated, false); bar:StartWork(done)
            noted("done"); assert(not bar.IsStarted)
        end
        bar:SetData(NOON, 10, true, false); bar:StartWork(done))"));
    // The clock goes from 51 to 70 seconds after the span's start, passing the ends of cycles at
    // 60 and 70. The further frames at the same clock time must not report the second one again.
    Wait(19);
    Step(3);
    EXPECT_TRUE(lua.Runs("noted('done done'); bar:StopWork(true); shows(1, '00:11')"));
}

TEST_F(Widgets, ACountdownLocksItsButtonUntilTheTimeIsUp) {
    // A server time that is not in the future leaves the running wait as it is, so the caption
    // stays at one hour, whereas SetWaiting(0) releases the button. With true as the first
    // argument of SetInfo the text is hidden while the button is ready, and comes back with the
    // next wait.
    ASSERT_TRUE(lua.Runs(R"(
        local button = node("Send", nil, Button)
        local text = node("Text", button.Owner, Text)
        timer = button.Owner:AddComponent(TimeButton)
        function shows(caption, usable, visible)
            equal(text.text, caption); equal(button.Enabled, usable); equal(text.Owner.ActiveSelf, visible)
        end
        timer:SetInfo(false, "Send", 1); timer:SetWaiting(3600); shows("01:00:00", false, true)
        timer:SetWaitingByServerTime(1710331200); shows("01:00:00", false, true)
        timer:SetWaiting(0); shows("Send", true, true)
        timer:SetInfo(true, "Send", 0); timer:SetWaitingByServerTime(1710331203); shows('(3)', false, true))"));
    Wait(2);
    EXPECT_TRUE(lua.Runs("shows('(1)', false, true)"));
    Wait(1);
    EXPECT_TRUE(lua.Runs("shows('Send', true, false); timer:SetWaiting(5); shows('(5)', false, true)"));
}

// A click moves SelectedPage but leaves IsSelected false and SelCount at 0. SetDefault and SetIsOn
// do count, and the second call counts and notifies again although the tab is already on.
TEST_F(Widgets, TabsCountTheirSelectionsAndKnowWhichIsOn) {
    ASSERT_TRUE(lua.Runs(R"(
        local object = node("Tabs")
        object:SetActive(false)
        local group = object:AddComponent(ToggleGroup)
        bar, tabs = object:AddComponent(UIPages), {}
        for i = 1, 3 do
            local toggle = node("Tab" .. i, object, Toggle, i * 120)
            toggle.group = group
            tabs[i] = toggle.Owner:AddComponent(UIPage)
            tabs[i].Pages = bar
        end
        object:SetActive(true)
        equal(#bar.pages, 3))"));
    Click(Named("Tab3"));
    EXPECT_TRUE(lua.Runs(R"(
        equal(bar.SelectedPage, tabs[3]); equal(tabs[3].IsSelected, false)
        tabs[2].onValueChanged:Add(note)
        tabs[2]:SetDefault(); tabs[2]:SetIsOn(true)
        noted("true true"); equal(tabs[2].SelCount, 2); equal(tabs[3].SelCount, 0)
        assert(tabs[2].IsSelected); equal(tabs[1].SelectedPage, tabs[2])

        local looks = node("Looks", nil, ButtonGroup)
        looks.Actived, looks.Deactived = node("On").Transform, node("Off").Transform
        looks:SetEnabled(false)
        equal(looks.Actived.LocalScale.x, 0); equal(looks.Deactived.LocalScale.x, 1))"));
}

TEST_F(Widgets, AStepperStaysInItsBoundsWhenClickedHeldOrTypedInto) {
    ASSERT_TRUE(lua.Runs(R"(
        local object = node("Stepper")
        object:SetActive(false)
        field = node("AmountInputer", object, InputField, 0)
        node("AddBtn", object, LongPressEventTrigger, 120)
        node("SubBtn", object, LongPressEventTrigger, -120)
        node("MaxBtn", object, Button, 240)
        stepper = object:AddComponent(AmountRegulator)
        stepper.EnablePress, stepper.ShowMaxButton, stepper.onValueChanged = true, true, note
        object:SetActive(true)
        stepper:SetData(5, 10, 1, true))"));
    // Four clicks log only three values, since adding at the maximum of 10 changes nothing and
    // stays silent.
    for (const char* name : {"AddBtn", "MaxBtn", "AddBtn", "SubBtn"}) Click(Named(name));
    // Typed text of 15 or nothing is refused and the field goes back to the value 9. Lowering
    // MaxValue below the current value pulls it down and reports it, 7 to 3. TrySetValue compares
    // its two arguments and says whether they differ.
    ASSERT_TRUE(lua.Runs(R"(
        noted("1 5 6 10 9"); equal(field.text, "9/10")
        for _, case in ipairs({{"15", "9"}, {"", "9"}, {"7", "7/10"}}) do
            field:BeginEditing(); field.text = case[1]; field:EndEditing()
            equal(field.text, case[2])
        end
        stepper.MaxValue = 3; noted("7 3"); stepper.MaxValue = 100
        stepper:AddAmountTimer(); stepper:AddAmountTimer(); stepper:SubAmountTimer(); stepper:SubAmountTimer()
        noted("4 5 4 3")
        for _, case in ipairs({{4, 4, false}, {4, 9, true}, {-1, 0, true}}) do
            local changed, variable = AmountRegulator.TrySetValue(case[1], case[2])
            equal(changed, case[3]); equal(variable, case[2])
        end)"));

    // The value starts at 3 and holding the button for 1.25 seconds adds about 20. It is read a
    // full second after the release, so a repeat that kept going would leave the tolerance of 2.
    Press(ScreenCenter(Named("AddBtn")));
    RunFor(1.25f);
    Release(ScreenCenter(Named("AddBtn")));
    RunFor(1);
    EXPECT_NEAR(lua.Eval<int>("stepper.Value"), 23, 2);

    // Deactivating the stepper right after the press must end the repeat, or the value would fall
    // below 50.
    lua.Run("stepper.Value = 50; stepper:OnPressSubBtn(); stepper.Owner:SetActive(false)");
    RunFor(1);
    EXPECT_EQ(lua.Eval<int>("stepper.Value"), 50);
}

TEST_F(Widgets, CardsSwapFacesHalfwayAndTheirGroupReportsOnce) {
    // Disabling a card takes it out of the group. A group already facing the right way calls back
    // at once.
    ASSERT_TRUE(lua.Runs(R"(
        group, cards = node("Cards", nil, FlipTweenGroup), {}
        for i = 1, 3 do
            local object = node("Card")
            node("Front", object); node("Back", object)
            cards[i] = object:AddComponent(FlipTweenBehaviour)
            cards[i].Group, cards[i].Duration = group, 2
        end
        function top(i) return cards[i].Owner:Child(1).Name end
        cards[3].Enabled = false
        equal(group.Count, 2)
        group:ToFront(done); noted("done")
        group:ToBack(done))"));
    // The flip lasts 2 seconds and the faces swap at 1: Front is on top at 0.9 and Back at 1.1.
    // IsAtFront is still true after the swap. The ToFront made in mid-flip neither turns the card
    // round nor logs a done of its own.
    RunFor(0.9f);
    ASSERT_TRUE(lua.Runs("equal(top(1), 'Front'); cards[1]:ToFront(done)"));
    RunFor(0.2f);
    ASSERT_TRUE(lua.Runs("equal(top(1), 'Back'); assert(cards[1].IsAtFront); noted('')"));
    RunFor(1);
    ASSERT_TRUE(lua.Runs(R"(
        noted("done"); near(cards[2].Transform.LocalEulerAngles.y, 180, 0.01); equal(top(3), "Front")
        group:ToFront())"));
    // Asking for the front again during the flip ends it on the spot, with the front showing and
    // no tween left.
    RunFor(0.5f);
    EXPECT_TRUE(lua.Runs(R"(
        group:ToFront(); equal(top(1), "Front"); assert(cards[1].IsAtFront and not cards[1].IsTweening)
        cards[3]:ToBackNoTween(done); noted("done"); equal(top(3), "Back"))"));
}

TEST_F(Widgets, AFramePlayerIgnoresTheTimeScaleAndMayBeRestartedFromItsCallback) {
    const auto first = std::make_shared<Sprite>(Texture::White()), last = std::make_shared<Sprite>(Texture::White());
    lua.Set("first", first);
    lua.Set("last", last);
    ASSERT_TRUE(lua.Runs(R"(
        image = node("Flame", nil, Image)
        player = image.Owner:AddComponent(FramePlayer)
        player.playTime, player.sprites = 1, {first, last}
        player.OnFinish = function() player.OnFinish = done; player:Play() end
        player:Play()
        local empty = node("Empty", nil, Image).Owner:AddComponent(FramePlayer)
        empty.OnFinish = function() note("empty") end
        empty:Play(); noted(""))"));
    // With the time scale at 0 only unscaled time can move the player. Two sprites over one second
    // get half a second each, so the second appears at 0.5; at 1.0 the callback plays it again and
    // first returns. After the second run the last sprite stays.
    Time::SetTimeScale(0);
    for (const char* shown : {"first", "last", "last", "first", "first", "last", "last", "last", "last", "last"}) {
        Step(1, 0.25f);
        EXPECT_TRUE(lua.Eval<bool>(fmt::format("image.sprite == {}", shown)));
    }
    EXPECT_TRUE(lua.Runs("noted('empty done')"));
}

TEST_F(Widgets, GroundTilesCoverTheViewAndComeRoundAgain) {
    // Fitting 72 pixels to a width of 720 scales the tile tenfold, to a height of 200. A view of
    // 1280 needs 7 of them, and the Reserve of 2 makes 9. They stand 198 apart, so the ninth is at
    // 8 * 198 = 1584.
    lua.Set("ground", std::make_shared<Sprite>(std::make_shared<Texture>(72, 20, Color32{})));
    ASSERT_TRUE(lua.Runs(R"(
        local strip = node("Strip", nil, ScrollManager)
        tiles = node("Grounds", strip.Owner)
        node("Template", strip.Owner, Image).Owner:SetActive(false)
        strip.ScreenSize = Vector2.new(720, 1280)
        strip.GroundSprite, strip.GroundMoveSpeed, strip.Reserve = ground, 100, 2
        strip.ScreenSize = Vector2.new(0, 1280)
        strip.ScreenSize = Vector2.new(720, 1280)
        equal(tiles.ChildCount, 9); equal(tiles:Child(8).Name, "9"); near(tiles:Child(8).Transform.LocalPosition.y, 1584))"));
    EXPECT_THAT(TakeErrors(), ElementsAre("The sprite of ground can't be null", HasSubstr("cannot cover")));
    // The ground moves down 250 in this time, which takes the first tile out of view, and it
    // returns 1784 higher, above the last one.
    RunFor(2.5f, 0.02f);
    EXPECT_TRUE(lua.Runs("near(tiles:Child(0).Transform.LocalPosition.y, -250 + 1784, 5)"));
}

TEST_F(Widgets, ADigitJumpsByWholeMillisecondsAndLandsWhereItIsTold) {
    ASSERT_TRUE(lua.Runs(R"(
        text = node("Digit", nil, Text)
        digit = text.Owner:AddComponent(NumberJumpBehaviour)
        equal(digit:StopJump(5), -1); equal(digit:SetNumber(-13), 3))"));
    Step();
    ASSERT_TRUE(lua.Runs("equal(text.text, '三'); digit:StartJump(30); digit:StartJump(500)"));
    // These frames add up to about 473 milliseconds, less than the 500 of the second StartJump, so
    // the digit moves at the pace of the first. StopJump returns the digit reached, 8, and then
    // shows the last digit of 17.
    Step(28, 0.0169f);
    EXPECT_TRUE(lua.Runs("equal(digit:GetNumber(), 8); equal(digit:StopJump(17), 8); equal(text.text, '七')"));
}

TEST_F(Widgets, EverySpinOfTheWheelEndsJustPastItsTarget) {
    ASSERT_TRUE(lua.Runs("wheel = node('Wheel', nil, TurntableDrawBehaviour); wheel.OnEndTurning = done"));
    // Each entry holds the call, the target angle brought into 0 to 359, and the overshoot allowed
    // in degrees; -110 becomes 250. At a speed of 5400 a frame of 1/30 second turns the wheel by
    // 180, hence that wide limit. The 359 of the last entry accepts any angle, so that spin is
    // checked only for ending once.
    const std::tuple<const char*, int, int> spins[] = {
        {"StartTurn(100, 360, 30, 1, 2, 1)", 100, 2},    {"StartTurn(-110, 360, 90, 1, 2, 0)", 250, 2},
        {"StartTurn(720, 360, 0, 0, 0, 0)", 0, 2},       {"StartTurn(300, -5, -5, -1, -1, -1)", 300, 2},
        {"StartTurn(45, 5400, 5400, 0, 9, 0)", 45, 180}, {"StartTurn2(360, -30, 1, 2, 1)", 0, 359}};
    for (const auto& [start, target, overshoot] : spins) {
        SCOPED_TRACE(start);
        // The second StartTurn comes while the wheel is turning and must be ignored, or the wheel
        // would head for 7 instead.
        ASSERT_TRUE(lua.Runs(fmt::format("wheel:{}; wheel:StartTurn(7, 1, 1, 1, 1, 1000)", start)));
        Step(900, 1.0f / 30);
        EXPECT_TRUE(lua.Runs("noted('done'); assert(not wheel.IsTurning)"));
        // The difference is taken clockwise, so stopping one degree short of the target counts as
        // 359 and fails under the narrow limits.
        EXPECT_LE((lua.Eval<int>("wheel:GetClockwiseAngle()") - target + 360) % 360, overshoot);
    }
    EXPECT_TRUE(lua.Fails("wheel:StartTurn2(0 / 0, 1, 1, 1, 1)", "finite"));
}

}  // namespace
}  // namespace pyrrin::test
