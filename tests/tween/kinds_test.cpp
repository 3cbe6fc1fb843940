/*
 * Runs the different kinds of tween on a real scene and checks what they leave on transforms,
 * colours and audio sources. The tests launch through the static functions, step quarter-second
 * frames and read the components back. A tween shows its starting progress on its first frame, so
 * a one-second tween needs five quarter frames to reach its end. Curves and named paths are
 * checked directly, and the follow functions, which hold no tween, are called once a frame.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/scene/state_components.h"
#include "engine/ui/image.h"
#include "fixture.h"
#include "tween/vorlo_path.h"

namespace pyrrin::test {
namespace {

using engine::Transform;
using VorloKinds = TweenTest;

// The start is always position (1, 2, 3), scale 2 and a yaw of 90 degrees. With that yaw the
// object's own x axis points along world -z, so MoveBy 100 ends at z = 3 - 100 = -97, while
// MoveAdd in world space ends at x = 101. ScaleBy multiplies, 2 * 3 = 6, and ScaleAdd adds, 2 + 1
// = 3.
TEST_F(VorloKinds, EachTransformTweenEndsWhereItShouldWithTheDefaultEase) {
    const auto position = &Transform::Position;
    const auto scale = &Transform::LocalScale;
    const auto angles = &Transform::EulerAngles;
    const VorloPoints path{{1, 2, 3}, {5, 5, 5}, {100, 0, 40}};
    const struct {
        void (*launch)(VorloTarget, Vorlo::Given);
        VorloDictionary args;
        Vector3 (Transform::*read)() const;
        // RotateBy counts in full turns: 1.25 * 360 = 450, and 90 + 450 is the same angle as 180.
        // The "From" kinds, shakes and punches end where the object began.
        Vector3 end;
    } cases[] = {
        {Vorlo::MoveTo, {{"y", 9}}, position, {1, 9, 3}},
        {Vorlo::MoveFrom, {{"y", 9}}, position, {1, 2, 3}},
        {Vorlo::MoveBy, {{"x", 100}}, position, {1, 2, -97}},
        {Vorlo::MoveBy, {{"x", 100}, {"looktarget", Vector3{}}}, position, {1, 2, -97}},
        {Vorlo::MoveAdd, {{"x", 100}, {"space", "world"}}, position, {101, 2, 3}},
        {Vorlo::MoveTo, {{"path", path}}, position, {100, 0, 40}},
        {Vorlo::MoveFrom, {{"path", path}}, position, {1, 2, 3}},
        {Vorlo::ScaleTo, {{"path", path}}, scale, {100, 0, 40}},
        {Vorlo::ScaleBy, {{"x", 3}}, scale, {6, 2, 2}},
        {Vorlo::ScaleAdd, {{"amount", Vector3{1, 1, 1}}}, scale, {3, 3, 3}},
        {Vorlo::ScaleFrom, {{"scale", Vector3{}}}, scale, {2, 2, 2}},
        {Vorlo::RotateTo, {{"path", path}}, angles, {100, 0, 40}},
        {Vorlo::RotateAdd, {{"y", 100}}, angles, {0, 190, 0}},
        {Vorlo::RotateBy, {{"y", 1.25}}, angles, {0, 180, 0}},
        {Vorlo::RotateFrom, {{"z", 40}}, angles, {0, 90, 0}},
        {Vorlo::LookTo, {{"looktarget", Vector3{1, 50, -7}}, {"axis", "y"}}, angles, {0, 180, 0}},
        {Vorlo::LookFrom, {{"looktarget", Vector3{}}}, angles, {0, 90, 0}},
        {Vorlo::ShakePosition, {{"x", 5}}, position, {1, 2, 3}},
        {Vorlo::ShakeScale, {{"x", 5}}, scale, {2, 2, 2}},
        {Vorlo::ShakeRotation, {{"z", 5}}, angles, {0, 90, 0}},
        {Vorlo::PunchPosition, {{"x", -5}}, position, {1, 2, 3}},
        {Vorlo::PunchScale, {{"x", 5}}, scale, {2, 2, 2}},
        {Vorlo::PunchRotation, {{"y", 30}}, angles, {0, 90, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Set anew for each case, since the one before has left its own end values on the shared
        // object.
        transform.SetPosition({1, 2, 3});
        transform.SetLocalScale({2, 2, 2});
        transform.SetEulerAngles({0, 90, 0});
        test.launch(object, VorloDictionary(test.args));
        Quarters(2);
        // The second frame shows a quarter of the time. The value must still be away from the end
        // here, or a tween that did nothing would pass the "From", shake and punch cases.
        EXPECT_FALSE(IsNear((transform.*test.read)(), test.end, 1e-2f));
        Quarters(3);
        EXPECT_TRUE(IsNear((transform.*test.read)(), test.end, 1e-3f));
        // A tween that has reached its end must also have left the tables.
        EXPECT_EQ(Vorlo::Count(), 0);
    }
}

TEST_F(VorloKinds, RotationsTakeTheShorterWayAndSpeedSetsTheTime) {
    transform.SetEulerAngles({0, 0, 350});
    // The shorter way from 350 to 10 is 20 degrees. At a speed of 10 that takes 2 seconds,
    // whatever "time" says. The third frame shows 0.5 seconds, a quarter of the way: 350 + 5 =
    // 355.
    Vorlo::RotateTo(object, {{"z", 10}, {"speed", 10}, {"time", 99}, {"easetype", "linear"}});
    Quarters(3);
    EXPECT_TRUE(IsNear(transform.EulerAngles(), {0, 0, 355}));
}

TEST_F(VorloKinds, AMoveLeadsInToItsPathAndFacesAlongIt) {
    const VorloPoints path{{10, 0, 0}, {20, 0, 0}};
    // The object stands at the origin, so the route runs from 0 through 10 to 20. Half of the
    // time, shown on the third frame, brings it to the first node.
    Vorlo::MoveTo(object, {{"path", path}, {"easetype", "linear"}, {"orienttopath", true}});
    Quarters(3);
    EXPECT_TRUE(IsNear(transform.Position(), {10, 0, 0}));
    EXPECT_TRUE(IsNear(transform.Forward(), {1, 0, 0}));
    // Without the lead-in the first frame already puts the object on the first node, although it
    // stood at x = 10.
    Vorlo::MoveTo(object, {{"path", VorloPoints{{3, 0, 0}, {}}}, {"movetopath", false}});
    Quarters(1);
    EXPECT_TRUE(IsNear(transform.Position(), {3, 0, 0}));
}

TEST_F(VorloKinds, CurvesCloseSmoothlyAndTakeAnyPercent) {
    const VorloPoints square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    // Four sides make an eighth of the path the middle of the first side. First and last node
    // coincide, so the curve takes (0, 1, 0) as the neighbour before the start. Both neighbours
    // then lie at y = 1 and push the middle out to y = -0.125.
    EXPECT_TRUE(IsNear(Vorlo::PointOnPath(square, 0.125f), {0.5f, -0.125f, 0}));
    const VorloPoints line{{0, 0, 0}, {4, 0, 0}};
    EXPECT_NEAR(Vorlo::PathLength(line), 4, 1e-4);
    // A percent outside 0 to 1 runs on along the curve, here 4 * -2 = -8. NaN gives the start of
    // this line, one node gives itself, and no nodes at all raise.
    EXPECT_TRUE(IsNear(Vorlo::PointOnPath(line, -2), {-8, 0, 0}));
    EXPECT_TRUE(IsNear(Vorlo::PointOnPath(line, NAN), {}));
    EXPECT_TRUE(IsNear(Vorlo::PointOnPath({{1, 2, 3}}, 0.5f), {1, 2, 3}));
    EXPECT_RAISES(Vorlo::PointOnPath({}, 0), ErrorKind::InvalidArgument);
}

TEST_F(VorloKinds, APathComponentRemovesOnlyItsOwnEntry) {
    RegisterTweenComponents();
    constexpr auto ROAD =
        R"({"name": "p", "components": {"VorloPath": {"pathName": "Road", "nodes": [[1,0,0], [2,0,0]]}}})";
    SceneObject& first = Build(ROAD);
    // A second path of the same name comes and goes. The entry of the first must survive it, and
    // its name is found in any letter case.
    Build(ROAD).DestroyNow();
    EXPECT_EQ(VorloPath::GetPathReversed("ROAD"), (VorloPoints{{2, 0, 0}, {1, 0, 0}}));
    // The entry was made under the old name, so removal must not depend on what the field says at
    // destruction.
    first.RequireComponent<VorloPath>().pathName = "renamed";
    first.DestroyNow();
    EXPECT_FALSE(VorloPath::GetPath("road"));
}

TEST_F(VorloKinds, ColoursReachDescendantsButOnlyTheParentCallsBack) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // The lamp hangs below an object with nothing to colour, so the fade has to pass through it.
    // That object is counted as well, which makes three tweens.
    auto& light = SceneObject::Create("lamp", &SceneObject::Create("bare", &object)).AddComponent<engine::Light>();
    light.color = {1, 0, 0, 1};
    Vorlo::FadeFrom(object, {{"alpha", 0}, {"oncomplete", Note("end")}});
    EXPECT_EQ(Vorlo::Count(), 3);
    // The starting alpha is applied at launch, before any frame.
    EXPECT_EQ(light.color, (Color{1, 0, 0, 0}));
    Quarters(3);
    EXPECT_EQ(renderer.GetMaterial()->GetColor(), (Color{1, 1, 1, 0.5f}));
    Quarters(2);
    EXPECT_EQ(light.color, (Color{1, 0, 0, 1}));
    // Three tweens ended, yet the callback ran once.
    EXPECT_EQ(log, Log{"end"});
}

TEST_F(VorloKinds, AStabLastsAsLongAsItsClipAndAudioComesBack) {
    using engine::AudioClip;
    const auto second = std::make_shared<AudioClip>("beep", AudioClip::Samples(AudioClip::SAMPLE_RATE * 2L));
    Vorlo::Stab(object, {{"audioclip", second}, {"pitch", 2}});
    const auto& source = object.RequireComponent<engine::AudioSource>();
    // At pitch 2 the clip takes half its length, so a length of one second gives 0.5.
    EXPECT_EQ(Vorlo::Tweens().at(0)->Time(), 0.5f);
    // The launch prepares the source but does not start the sound yet.
    EXPECT_FALSE(source.IsPlaying());
    Vorlo::AudioFrom(object, {{"volume", 0}});
    Quarters(2);
    // Two frames show a quarter of the way from 0 back to the volume the source had. The pitch was
    // not named and stays at 2.
    EXPECT_EQ(source.Volume(), 0.25f);
    EXPECT_EQ(source.Pitch(), 2);
}

TEST_F(VorloKinds, FollowStepsApproachWithoutPassing) {
    object.AddComponent<engine::RigidBody>();
    transform.SetParent(&SceneObject::Create("parent").GetTransform());
    transform.Parent()->SetPosition({100, 0, 0});
    transform.SetEulerAngles({0, 0, 350});
    for (int i = 0; i < 200; ++i) {
        Step();
        const float before = transform.LocalPosition().x;
        Vorlo::MoveUpdate(object, {{"x", 10}, {"islocal", true}});
        Vorlo::RotateUpdate(object, {0, 0, 10}, 1);
        // Each step may come closer to the target or stay, but never go back or beyond it.
        ASSERT_TRUE(before <= transform.LocalPosition().x && transform.LocalPosition().x <= 10);
        // The cosine of 10 degrees is about 0.985, so the object never strays much beyond 10
        // degrees from zero. Turning the long way from 350 to 10 would fail here.
        ASSERT_GT(transform.Right().x, 0.98f);
    }
    // The target of 10 is local, and the parent stands at 100.
    EXPECT_TRUE(IsNear(transform.Position(), {110, 0, 0}, 1e-2f));
    EXPECT_TRUE(IsNear(transform.EulerAngles(), {0, 0, 10}, 1e-2f));
    Step(1, 0.1f);
    // The step depends on the frame's length: a gap of 10 at speed 2 over 0.1 seconds gives 10 * 2
    // * 0.1 = 2.
    EXPECT_FLOAT_EQ(Vorlo::FloatUpdate(0, 10, 2), 2);
}

}  // namespace
}  // namespace pyrrin::test
