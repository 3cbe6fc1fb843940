/*
 * Builds small scenes from JSON text, steps the engine by frames of a fixed length and compares
 * where the effects have put their objects. The base fixture registers the UI components before a
 * test body builds a scene that names them. The derived fixture adds a font, a text template, a
 * canvas and a camera for the floating numbers. Expected values follow from the frame length by
 * hand, so changing that length changes them too.
 */
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/canvas.h"
#include "support/console.h"
#include "support/content.h"
#include "support/errors.h"
#include "ui/components.h"
#include "ui/effects/drop_text.h"
#include "ui/effects/entrance_effects.h"
#include "ui/effects/frame_effects.h"
#include "ui/effects/outline_eight.h"

namespace pyrrin::test {
namespace {

using namespace engine;

// Exact as a float, so sums of frames are too.
constexpr float TICK = 0.125f;

// Puts the position that was found into the failure text, since a bare bool would only print as
// false.
testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (Distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

struct Effects : testing::Test {
    Effects() { RegisterUiComponents(); }

    // Takes the inside of the components object, so a caller joins several components with commas
    // and adds no outer braces.
    static Transform& Make(const std::string& components) {
        return Build(R"({"components": {)" + components + "}}").GetTransform();
    }
};

TEST_F(Effects, PositionsAfterSomeFrames) {
    const std::string bird = R"("BirdMove": {"TranslateSpeed": 8, "FlyDistance": 3, "direction": )";
    // At speed 8 a bird covers 8 * 0.125 = 1 unit a frame. Three frames reach the distance of 3,
    // and a fourth frame finds it one unit from the start again. The shake of one second is 30
    // away after 8 frames and half of that, 15, after 12.
    const std::tuple<std::string, int, Vector3> cases[] = {
        {bird + R"("Right"})", 3, {3, 0, 0}},
        {bird + R"("Down"})", 4, {0, -1, 0}},
        {bird + R"("CurveLeftUp"})", 5, {-2, 1, 0}},
        {R"("Shaking": {"duration": 1, "direction": "LeftUp"})", 8, {-30, 30, 0}},
        {R"("Shaking": {"duration": 1})", 12, {0, 15, 0}},
        {R"("Shaking": {"duration": 0})", 3, {0, 30, 0}},
        {R"("UIDropDown": {})", 0, {0, 100, 0}},
        {R"("UIDropDown": {})", 4, {}},
        {R"("UIDropDown": {"delay": 10})", 2, {}},
    };
    for (const auto& [components, frames, expected] : cases) {
        Transform& transform = Make(components);
        Step(frames, TICK);
        EXPECT_TRUE(Near(transform.LocalPosition(), expected)) << components;
    }
    // Continues the last case: still at the origin after two frames, the delayed object is up in
    // the air after a third.
    Transform& delayed = Make(R"("UIDropDown": {"delay": 10})");
    Step(3, TICK);
    EXPECT_GT(delayed.LocalPosition().y, 10);
}

TEST_F(Effects, ScalesAfterSomeFrames) {
    // A duration of zero or less must still come to an end: UIFadeScale with 0 stands at 0.75
    // after one frame and at 1 after the next, and ScaleScript with -1 is at 1 after a single
    // frame.
    const std::tuple<std::string, int, Vector3> cases[] = {
        {R"("ScaleScript": {"choose": "Herizontal", "ScaleTo": 2})", 1, {2, 0.5f, 0}},
        {R"("ScaleScript": {})", 9, {1, 1, 0}},
        {R"("ScaleScript": {"duration": -1})", 1, {1, 1, 0}},
        {R"("UIFadeScale": {"duration": 0.5})", 12, {0.75f, 0.75f, 0.75f}},
        {R"("UIFadeScale": {"duration": 0})", 1, {0.75f, 0.75f, 0.75f}},
        {R"("UIFadeScale": {"duration": 0})", 2, {1, 1, 1}},
        {R"("UIGrowthEffect": {})", 8, {1, 0, 0}},
        {R"("UIGrowthEffect": {})", 12, {1, 0.75f, 0}},
    };
    for (const auto& [components, frames, expected] : cases) {
        Transform& transform = Make(components);
        Step(frames, TICK);
        EXPECT_TRUE(Near(transform.LocalScale(), expected)) << components;
    }
}

TEST_F(Effects, APausedGameNeitherStallsNorMovesThem) {
    Time::SetTimeScale(0);
    // One frame passes at scale 0 first, so the object is created in a game that is already
    // paused.
    Step();
    Transform& transform = Make(R"("ScaleScript": {}, "Shaking": {"duration": 1})");
    Step(2, TICK);
    Time::SetTimeScale(1);
    Step(4, TICK);
    Time::SetTimeScale(0);
    Step(5, TICK);
    EXPECT_TRUE(Near(transform.LocalScale(), {1, 1, 0}));
    // Just the four running frames count: half a second of a one second shake gives half of 30.
    // The paused frames before and after add nothing.
    EXPECT_TRUE(Near(transform.LocalPosition(), {0, 15, 0}));
}

TEST_F(Effects, BreathingTurnsAtItsBoundsAndKeepsItsPaceWhenEnabledAgain) {
    Step(1, TICK);
    Transform& transform = Make(R"("BreathingEffect": {"MaxScale": 1.5, "ToMaxSpeed": 1, "ToMinSpeed": 2})");
    transform.RequireComponent<BreathingEffect>().SetEnabled(false);
    transform.RequireComponent<BreathingEffect>().SetEnabled(true);
    // A frame grows the scale by 1 * 0.125 and shrinks it by 2 * 0.125. From 1.0 the next shrink
    // would give 0.75, but it stops at 0.95 and turns, so 1.075 follows.
    for (const float expected : {1.375f, 1.5f, 1.25f, 1.0f, 0.95f, 1.075f}) {
        Step(1, TICK);
        EXPECT_TRUE(Near(transform.LocalScale(), {expected, expected, 1}));
    }
}

TEST_F(Effects, AHolderGoesWhenThereIsNothingLeftToWaitFor) {
    const std::string animator = R"(, "Animator": {"enabled": false, "states": [{"length": 1}]})";
    // The longest wait decides: an animator of 1 second and particles of 2 keep the holder for 2.
    // The animator's length counts even though it is disabled.
    for (const auto& [others, seconds] : {std::pair<std::string, float>("", TICK),
                                          {animator, 1},
                                          {animator + R"(, "ParticleSystem": {"duration": 2})", 2}}) {
        const Handle<Transform> holder = Make(R"("DestoryOnPlayEnd": {})" + others);
        // Stops one frame short of the expected end, where the handle must still be alive. Three
        // frames later it must be empty.
        RunFor(seconds - TICK, TICK);
        EXPECT_TRUE(holder) << others;
        Step(3, TICK);
        EXPECT_FALSE(holder) << others;
    }
}

TEST_F(Effects, FadeNeedsACanvasGroup) {
    const auto& group = Make(R"("CanvasGroup": {}, "UIFadeAlpha": {})").RequireComponent<CanvasGroup>();
    Step(4, TICK);
    EXPECT_FLOAT_EQ(group.alpha, 0.75f);
    Make(R"("UIFadeAlpha": {})");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Effects, OutlineEightSurroundsTheGlintingGraphic) {
    auto& outline = Make(R"("Image": {}, "OutlineEight": {"m_size": 2, "glintEffect": true, "glintColor": "#FF0000"})")
                        .RequireComponent<OutlineEight>();
    constexpr int MOST = std::numeric_limits<int>::max();
    // The glint reaches width vertices to both sides and wraps around the six. Vertex 6 is vertex
    // 0 again, so width 1 lights 5, 0 and 1. A negative width lights none, and the largest int for
    // both must light all six without overflowing.
    for (const auto& [vertex, width, expected] :
         {std::tuple(1, 0, ".x...."), {-1, 0, ".....x"}, {6, 1, "xx...x"}, {0, -1, "......"}, {MOST, MOST, "xxxxxx"}}) {
        outline.SetGlintVertex(vertex);
        outline.SetGlintWidth(width);
        Mesh mesh;
        mesh.AddQuad(MakeQuad({0, -1, 1, 1}, WHOLE_TEXTURE, {}));
        outline.ModifyMesh(mesh);
        const auto vertices = mesh.Vertices();
        // Eight copies and the graphic itself make nine quads of six vertices. The graphic comes
        // last, so that it is drawn over its outline.
        ASSERT_EQ(vertices.size(), 54u);
        EXPECT_EQ(vertices[6].position, (Vector3{2, -2, 0}));
        EXPECT_EQ(vertices[42].position, (Vector3{0, -3, 0}));
        EXPECT_EQ(vertices[43].color.r, 0);
        std::string glint;
        // The glint colour is pure red and the quad is not, so a green of 0 marks a glinting
        // vertex.
        for (const Vertex& top : vertices.last(6)) glint += top.color.g == 0 ? 'x' : '.';
        EXPECT_EQ(glint, expected);
    }
}

struct FloatingText : Effects {
    // The canvas member is initialised before this body runs, so the camera can be given to it
    // here.
    FloatingText() {
        UseFixedFont();
        content.AddBundle("dropliferichtext", {{"DropLifeRichText.template", R"({"components": {"Text": {}}})"}});
        canvas.SetWorldCamera(&SceneObject::Create("Camera").AddComponent<Camera>());
        Step(1, 0.025f);
    }

    DropTextPtr Drop(int type, bool warning = false) {
        return DropText::CreateWithoutOutline("-12", {1, 2, 0}, type, warning, nullptr, canvas);
    }

    Content content;
    Canvas& canvas = MakeCanvas().RequireComponent<Canvas>();
};

TEST_F(FloatingText, NumbersShareOutTheArcsAndGiveThemBack) {
    std::vector<int> slots;
    // The returned pointers are let go at once, yet the numbers keep their slots. Type 2 counts up
    // from 1 and type 3 from 6; the sixth of type 3 finds 6 to 10 taken and gets 1, although the
    // first number holds it. Types 1 and 7 get 0.
    for (const int type : {2, 2, 3, 3, 3, 3, 3, 3, 1, 7}) slots.push_back(Drop(type)->dropAttribute->parabolaKey);
    EXPECT_EQ(slots, (std::vector{1, 2, 6, 7, 8, 9, 10, 1, 0, 0}));
    RunFor(1, 0.025f);
    EXPECT_EQ(canvas.Owner().ChildCount(), 0);
    EXPECT_EQ(Drop(3)->dropAttribute->vectorSpeed, (Vector3{0.8f, 1.5f, 0}));
}

TEST_F(FloatingText, ANoticeRisesAndANumberPopsHangsAndFlies) {
    const DropTextPtr notice = Drop(DropTextPopUpType::POPUP_UP);
    const DropTextPtr number = Drop(DropTextPopUpType::POPUP_LEFT, true);
    EXPECT_EQ(number->WidgetText->GetText(), "-12");
    Step(9, 0.025f);
    EXPECT_TRUE(Near(number->transform->LocalScale(), {1.65f, 1.65f, 0}));
    Step(3, 0.025f);
    const Vector3 hanging = number->transform->Position();
    Step(7, 0.025f);
    EXPECT_TRUE(Near(notice->transform->Position(), {1, 2.315f, canvas.GetTransform().Position().z}));
    EXPECT_EQ(number->transform->Position(), hanging);
    EXPECT_EQ(number->transform->LocalScale(), (Vector3{1, 1, 0}));
    Step(8, 0.025f);
    EXPECT_FALSE(notice->gameObject);
    EXPECT_LT(number->transform->Position().x, hanging.x);
}

TEST_F(FloatingText, AFailedCreationLeavesNothingBehind) {
    Transform& plain = SceneObject::Create("Plain").GetTransform();
    // The parent has a plain transform and no rectangle, so this creation fails on the cast, while
    // the next one fails on a null value.
    EXPECT_RAISES(DropText::CreateWithoutOutline("1", {}, 2, false, &plain, canvas), ErrorKind::InvalidCast);
    EXPECT_RAISES(DropText::CreateWithOutline("1", {}, 2, {}, false, nullptr, canvas), ErrorKind::NullValue);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(plain.ChildCount() + canvas.Owner().ChildCount(), 0);
    // Slot 1 is the first that type 2 takes, so finding it free shows that neither failure kept
    // one.
    EXPECT_EQ(DropTextMgr::I().GetFreeParabola({-1, 0, 0}), 1);
}

}  // namespace
}  // namespace pyrrin::test
