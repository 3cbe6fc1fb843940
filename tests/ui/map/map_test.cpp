/*
 * Moves a map camera by drag, glide and target, and checks where it stops against the edges of the
 * map. The movers share the fixture's one camera and hook into the game root's late update, so
 * simulated frames drive the glide and a test must put the camera back itself when it starts over.
 * A mover is fitted to the view and given its map before its motion is initialised. The last two
 * tests cover the simpler camera placer and touch input on a room's collider.
 */
#include <gtest/gtest.h>

#include "engine/ui/input/collider_2d.h"
#include "support/allocations.h"
#include "support/errors.h"
#include "support/game_root.h"
#include "support/pointer.h"
#include "ui/map/camera_movable.h"
#include "ui/map/map_behaviours.h"
#include "ui/screen/screen_fitting.h"

namespace pyrrin::test {
namespace {

using namespace engine;

/// The view is 7.2 by 12.8 units, a unit 100 pixels; the map is 40 by 40 around the origin.
struct MapCamera : testing::Test {
    MapCamera() { camera.orthographicSize = 6.4f; }

    std::shared_ptr<CameraMovable> MakeMover(bool centreMode = false) {
        auto mover = std::make_shared<CameraMovable>(camera, centreMode);
        mover->Adaptation();
        mover->SetMapRect({-20, -20}, 40, 40);
        mover->InitCameraMotion();
        return mover;
    }

    /// Leaves it gliding to the right at 10 units a second.
    static void Fling(CameraMovable& mover) {
        // The finger moves 100 pixels left, which is one unit to the right for the camera. The
        // frame of 0.1 s before the release is what turns that unit into a speed of 10.
        mover.OnStartDragCamera({});
        mover.OnDragCamera({.position = {-100, 0}});
        Step(1, 0.1f);
        mover.OnEndDragCamera({});
    }

    testing::AssertionResult IsAt(Vector2 expected) const {
        const Vector2 position = ToVector2(camera.GetTransform().LocalPosition());
        if (Distance(position, expected) < 1e-3f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "at " << position.x << ", " << position.y;
    }

    GameRootBehaviour& root = MakeGameRoot();
    Camera& camera = *root.SceneCamera;
};

TEST_F(MapCamera, TheMapFollowsTheFingerButNeverLeavesTheView) {
    const auto mover = MakeMover();
    // A drag that was never started is ignored.
    mover->OnDragCamera({.position = {250, 0}});
    EXPECT_TRUE(IsAt({0, 0}));
    mover->OnStartDragCamera({.position = {100, 100}});
    // The offset is taken from the start point with its sign turned round: (250, -100) pixels
    // become (-2.5, 1) units.
    mover->OnDragCamera({.position = {350, 0}});
    EXPECT_TRUE(IsAt({-2.5f, 1}));
    mover->OnDragCamera({.position = {9000, -9000}});
    // The camera's centre stays half a view inside the map: 20 - 3.6 = 16.4 across and 20 - 6.4 =
    // 13.6 up.
    EXPECT_TRUE(IsAt({-16.4f, 13.6f}));

    // This map is 6 wide, narrower than the view of 7.2, so the camera is held at its middle, 1 +
    // 3 = 4, wherever the finger goes.
    mover->SetMapRect({1, -20}, {6, 40});
    mover->OnDragCamera({.position = {9000, 100}});
    EXPECT_TRUE(IsAt({4, 0}));
}

TEST_F(MapCamera, AFlingGlidesToRestWithoutAllocating) {
    const auto mover = MakeMover();
    Fling(*mover);
    Step(1, 0.1f);
    // The value fits a speed that drops to 0.8185 of itself in 0.1 s: 1 + 10 * 0.8185 * 0.1. By
    // the same rule the speed is about 0.22 after 19 such frames, still gliding, and about 0.18
    // after the twentieth, when the glide ends.
    EXPECT_TRUE(IsAt({1.8185f, 0}));
    EXPECT_EQ(AllocationsOf([] { Step(18, 0.1f); }).count, 0);
    EXPECT_TRUE(mover->IsDraging());
    Step(1, 0.1f);
    EXPECT_FALSE(mover->IsDraging());
}

TEST_F(MapCamera, AFrameOfNoLengthDoesNotSpoilTheVelocity) {
    const auto mover = MakeMover();
    mover->OnStartDragCamera({});
    // Speed is distance over frame time, so a frame of zero length must not feed a division. The
    // result has to equal that of a plain fling.
    Step(1, 0);
    mover->OnDragCamera({.position = {-100, 0}});
    Step(1, 0.1f);
    mover->OnEndDragCamera({});
    Step(1, 0.1f);
    EXPECT_TRUE(IsAt({1.8185f, 0}));
}

TEST_F(MapCamera, AGlideCanBeEndedInEveryWay) {
    using MoverPtr = std::shared_ptr<CameraMovable>;
    const Callback<void(MoverPtr&)> endings[] = {
        [](MoverPtr& mover) { mover->OnClickDragCamera({}); },
        [](MoverPtr& mover) { mover->isDragInertiaEnable = false; },
        [](MoverPtr& mover) { mover->DisposeCameraMotion(); },
        [](MoverPtr& mover) { mover.reset(); },
    };
    for (const auto& end : endings) {
        camera.GetTransform().SetLocalPosition({});
        MoverPtr mover = MakeMover();
        Fling(*mover);
        end(mover);
        Step(3);
        EXPECT_TRUE(IsAt({1, 0}));
    }
    // The movers of the loop are gone by now, so a count above zero would mean that one left its
    // listener behind.
    EXPECT_EQ(root.OnLateUpdateEvents.Count(), 0);

    const auto mover = MakeMover();
    Fling(*mover);
    // The camera disappears in mid-glide; the next frame has to run without touching it.
    camera.Owner().DestroyNow();
    Step();
}

TEST_F(MapCamera, AFigureIsFollowedOnceItLeavesTheDeadZone) {
    const auto mover = MakeMover();
    const auto follow = [&](Vector2 target) {
        mover->SetCameraPosition(target);
        RunFor(0.35f);
    };
    follow({1, 2});
    EXPECT_TRUE(IsAt({0, 0}));
    // The camera moves just far enough to bring the figure to the edge of a dead zone reaching
    // 1.44 sideways: 3.44 - 1.44 = 2.
    follow({3.44f, 0});
    EXPECT_TRUE(IsAt({2, 0}));

    // The player has panned away, and the figure walks towards the middle of the view.
    camera.GetTransform().SetLocalPosition({7, 0, 0});
    follow({4, 0});
    EXPECT_TRUE(IsAt({7, 0}));
    camera.GetTransform().SetLocalPosition({9, 0, 0});
    // From 7 the camera stayed although the figure was 3 away, but from 9, with the figure 5 away,
    // it comes back to 4 + 1.44 = 5.44.
    follow({4, 0});
    EXPECT_TRUE(IsAt({5.44f, 0}));

    mover->SetCameraPosition({-10, 0});
    Step(3);
    // Replaces a move that is still under way. With false the dead zone plays no part, and the
    // map's edge stops the camera at 16.4.
    mover->SetCameraPosition({100, 0}, false);
    RunFor(0.35f);
    EXPECT_TRUE(IsAt({16.4f, 0}));

    // In centre mode the camera is at the target at once, with no frame run, and is not held by
    // the map's edge.
    MakeMover(true)->SetCameraPosition({100, 1}, false);
    EXPECT_TRUE(IsAt({100, 1}));
}

TEST_F(MapCamera, TheSimpleCameraUsesThePublishedExtentsAndKeepsItsDepth) {
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.Owner().AddComponent<SceenMatchExtendMode>();
    auto& placer = camera.Owner().AddComponent<CameraOfMap>();
    // The fitter needs a frame to set the half view that the placer's limits are taken from.
    Step();
    placer.SetMapRect({0, 0, 20, 12});
    placer.SetPosition({-5, 50});
    // Across, -5 is held at 0 + 3.6. The map is 12 high, less than the view's 12.8, so the height
    // becomes its middle, 6.
    EXPECT_TRUE(IsAt({3.6f, 6}));
    EXPECT_EQ(camera.GetTransform().Position().z, -10);
}

TEST_F(MapCamera, ARoomIsTouchedWithinItsColliderUntilItIsSwitchedOffOrCleanedUp) {
    SceneObject& object = SceneObject::Create("Room");
    auto& room = object.AddComponent<RoomBehaviour>();
    room.Init({});
    EXPECT_RAISES(room.SetInteractive(true), ErrorKind::NullValue);
    EXPECT_RAISES(room.Cleanup(), ErrorKind::NullValue);

    object.AddComponent<BoxCollider2D>();
    object.AddComponent<LongPressEventTrigger>();
    room.Init({});
    int heard = 0;
    room.eventTrigger->onPointerClick.Add([&](const PointerEventDataPtr&) { heard += 1; });
    room.eventTrigger->onLongPress.Add([&](const PointerEventDataPtr&) { heard += 10; });
    // A click adds 1 and a long press 10, so 11 means that the held touch did not count as a click
    // too. Reading the sum also resets it for the next touch.
    const auto touch = [&](Vector2 point) {
        Click(point);
        Press(point);
        RunFor(0.3f);
        Release(point);
        return std::exchange(heard, 0);
    };

    // The collider spans 1 to 3 units across. The screen's middle is at 0 and misses it; 650 lies
    // at (650 - 360) / 100 = 2.9, just inside.
    room.SetCollideSize({2, 0}, {2, 2});
    EXPECT_EQ(touch({360, 640}), 0);
    EXPECT_EQ(touch({650, 640}), 11);
    room.SetInteractive(false);
    EXPECT_EQ(touch({650, 640}), 0);
    room.SetInteractive(true);
    room.Cleanup();
    EXPECT_EQ(touch({650, 640}), 0);
}

}  // namespace
}  // namespace pyrrin::test
