/*
 * Covers the life of a tween from launch to removal: delays, loops, pauses, replacement, filters,
 * errors and changes made from inside callbacks. Tests launch tweens on the fixture's object, step
 * frames and compare the log, the transform and the tween counts. The driver steps the tweens it
 * holds in its tables, while those made by the "ByAni" functions stay outside and are stepped by
 * hand. Changes made during a pass over the tables take effect there only when the pass is over. A
 * long random run at the end mixes these operations.
 */
#include <random>

#include "fixture.h"
#include "support/allocations.h"

namespace pyrrin::test {
namespace {

using VorloLife = TweenTest;

TEST_F(VorloLife, AStepShowsThePreviousProgressAndTheEndValueComesOnce) {
    std::vector<float> seen;
    // Keys match in any letter case, and whole numbers mix with doubles.
    Vorlo::ValueTo(object, {{"From", 0},
                            {"to", 8.0},
                            {"onStart", Note("start")},
                            {"oncomplete", Note("end")},
                            {"onupdate", VorloFloatCallback([&](float value) { seen.push_back(value); })}});
    // Without a delay the start callback runs inside the launch, before any frame.
    EXPECT_EQ(log, Log{"start"});
    // The tween needs five of these frames. The other three show that neither the end value nor
    // the end callback is repeated.
    Quarters(8);
    EXPECT_EQ(seen, (std::vector<float>{0, 2, 4, 6, 8}));
    EXPECT_EQ(log, (Log{"start", "end"}));
    EXPECT_EQ(Vorlo::Count(), 0);
}

TEST_F(VorloLife, LoopsStartEachCycleBeforeTheLastOneReportsItsEnd) {
    Vorlo::MoveTo(object, {{"x", 4},
                           {"time", 0.5},
                           {"easetype", "LINEAR"},
                           {"looptype", "pingpong"},
                           {"onstart", Note("start")},
                           {"oncomplete", Note("end")}});
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        Quarters(1);
        xs.push_back(transform.Position().x);
    }
    // Each leg lasts two quarters and takes three frames: 0, 2, 4 and then 4, 2, 0. The turning
    // point therefore shows up twice.
    EXPECT_EQ(xs, (std::vector<float>{0, 2, 4, 4, 2, 0}));
    // The frame that ends a leg launches the next one first, so "start" comes before the "end" of
    // the leg just finished.
    EXPECT_EQ(log, (Log{"start", "start", "end", "start", "end"}));
}

TEST_F(VorloLife, PausingFreezesTheDelayAndALoopKeepsItsWholeDelay) {
    Vorlo::MoveTo(object, {{"x", 4}, {"time", 0}, {"delay", 1}, {"looptype", "loop"}, {"onstart", Note("start")}});
    Quarters(1);
    // One quarter of the delay has passed. The eight frames that follow must not count towards it.
    Vorlo::Pause(object);
    Quarters(8);
    // A second pause on a tween already paused must change nothing, and resuming by kind instead
    // of by object must find it.
    Vorlo::Pause();
    Vorlo::Resume("move");
    // Three of the four quarters have now run, so the start is still one frame away.
    Quarters(2);
    EXPECT_TRUE(log.empty());
    Quarters(1);
    EXPECT_EQ(log.size(), 1u);
    // The first two frames play the cycle of zero length. The next three are part of a new full
    // delay, whose fourth quarter brings the second start.
    Quarters(2 + 3);
    EXPECT_EQ(log.size(), 1u);
    Quarters(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(VorloLife, AResumedTweenGoesOnWhereItWasWithoutASecondDelay) {
    Vorlo::MoveTo(object, {{"x", 4}, {"delay", 0.5}, {"easetype", "linear"}, {"onstart", Note("start")}});
    Quarters(5);
    const float reached = transform.Position().x;
    // Makes sure that the pause comes in the middle of the movement. At zero the checks below
    // would also hold for a tween still waiting.
    ASSERT_GT(reached, 0);
    Vorlo::Pause(object);
    Quarters(4);
    EXPECT_EQ(transform.Position().x, reached);
    Vorlo::Resume(object);
    Quarters(1);
    // A second delay would take two frames, so x would not have moved yet.
    EXPECT_GT(transform.Position().x, reached);
    Quarters(4);
    EXPECT_EQ(transform.Position().x, 4);
    EXPECT_EQ(log, Log{"start"});
}

TEST_F(VorloLife, RealTimeLeavesOutTheDelayAndPauses) {
    UseFrameClock();
    Vorlo::MoveTo(object, {{"x", 4}, {"delay", 1}, {"easetype", Ease::linear}, {"ignoretimescale", true}});
    Quarters(4);
    // From here scaled time stands still, and only a tween on real time can advance.
    engine::Time::SetTimeScale(0);
    Quarters(1);
    Vorlo::Pause(object);
    // These 2.5 seconds are longer than the whole tween, so counting them would put it at its end.
    Quarters(10);
    Vorlo::Resume(object);
    Quarters(2);
    // Three frames ran after the delay and outside the pause. They show 0, 0.25 and 0.5 of the
    // second, and half of 4 is 2.
    EXPECT_NEAR(transform.Position().x, 2, 1e-4);
}

TEST_F(VorloLife, ATimeThatIsNotPositiveEndsAtTheEndValueOnEmptyFrames) {
    for (const float time : {0.0f, -1.0f, NAN}) {
        transform.SetPosition({});
        Vorlo::MoveTo(object, {1, 2, 3}, time);
        // No time passes in these frames: the first shows the start and the second the end, so the
        // tween finishes by frames alone.
        Step(2, 0);
        EXPECT_EQ(transform.Position(), (Vector3{1, 2, 3})) << time;
        EXPECT_EQ(Vorlo::Count(), 0);
    }
}

TEST_F(VorloLife, ARepeatGivesWayAndAnyDifferenceReplaces) {
    // Joins the ids in launch order, so "345" means the tweens 3, 4 and 5.
    const auto ids = [&] {
        std::string text;
        for (const VorloPtr& tween : VorloRoot::GetVorlos(object)) text += std::to_string(tween->Id());
        return text;
    };
    Vorlo::MoveTo(object, {1, 0, 0}, 1);
    // The equal launch still uses up id 2 before it gives way, which is why the next tween is 3.
    Vorlo::MoveTo(object, {1, 0, 0}, 1);
    EXPECT_EQ(ids(), "1");
    Vorlo::MoveTo(object, {2, 0, 0}, 1);
    EXPECT_EQ(ids(), "3");
    Vorlo::MoveBy(object, {2, 0, 0}, 1);
    // The check meets tween 3, a MoveTo, and stops there. It never reaches tween 4, which the new
    // MoveBy would otherwise replace.
    Vorlo::MoveBy(object, {3, 0, 0}, 1);
    EXPECT_EQ(ids(), "345") << "another method ends the check";
    Vorlo::Stop();
    Vorlo::ValueTo(object, {{"from", 0}, {"to", 1}, {"onupdate", Note("")}});
    Vorlo::MoveTo(object, {1, 0, 0}, 1);
    Vorlo::MoveTo(object, {2, 0, 0}, 1);
    EXPECT_EQ(ids(), "678") << "so does a value tween";
}

TEST_F(VorloLife, FaultyLaunchesLeaveNothingBehind) {
    // Colour tweens spread to descendants, so a launch that fails halfway could leave one behind
    // on the child.
    SceneObject::Create("child", &object);
    EXPECT_RAISES(Vorlo::MoveTo(object, {{"position", "here"}, {"delay", 1}}), ErrorKind::InvalidCast, "position");
    EXPECT_RAISES(Vorlo::MoveTo(object, {{"time", 1}, {"Time", 2}}), ErrorKind::InvalidArgument, "duplicate");
    EXPECT_RAISES(Vorlo::MoveTo(object, {{"oncomplete", Action()}}), ErrorKind::NullValue);
    EXPECT_RAISES(Vorlo::ColorTo(object, {{"oncomplete", 3}}), ErrorKind::InvalidCast);
    EXPECT_RAISES(Vorlo::Stab(object, {}), ErrorKind::KeyNotFound);
    // The launches from here on must not raise. The seven of them leave six logged errors between
    // them.
    Vorlo::MoveFrom(nullptr, {1, 0, 0}, 1);
    Vorlo::ValueTo(object, {{"from", 0}});
    Vorlo::CallBackLater(object, {});
    Vorlo::AudioTo(object, 1, 1, 1);
    Vorlo::LookTo(object, {});
    Vorlo::MoveTo(object, {{"path", VorloPoints{}}});
    Vorlo::ScaleTo(object, {{"path", VorloPoints(1)}});
    EXPECT_EQ(TakeErrors().size(), 6u);
    EXPECT_EQ(Vorlo::Count(), 0);
    EXPECT_FALSE(VorloRoot::HasVorlos(object));
}

TEST_F(VorloLife, UnsupportedEnumerationsWarnAndTakeTheDefault) {
    // An unknown name, a number in text form that is out of range, and a real enumerator that is
    // not accepted as an ease.
    for (const VorloValue& ease : {VorloValue("bouncy"), VorloValue("99"), VorloValue(Ease::punch)}) {
        const VorloPtr tween = Vorlo::MoveToByAni(object, {{"easetype", ease}, {"looptype", Vorlo::LoopType{7}}});
        EXPECT_EQ(tween->GetEaseType(), Ease::easeOutExpo);
        // The loop type is checked before the ease, and the log keeps that order.
        EXPECT_EQ(TakeWarnings(), (Log{"Vorlo: Unsupported loopType supplied! Default will be used.",
                                       "Vorlo: Unsupported easeType supplied! Default will be used."}));
    }
}

TEST_F(VorloLife, ACallbackThatRaisesEndsOnlyItsOwnTween) {
    const Action fail = [] { Raise(ErrorKind::General, "broken"); };
    for (const char* key : {"onstart", "onupdate", "oncomplete"}) {
        // The start callback fails inside this very call, so the launch has to log the error
        // itself and not pass it on. The loop keeps a tween alive unless its failure ends it, and
        // the last count depends on that.
        Vorlo::MoveTo(SceneObject::Create(key), {{key, fail}, {"looptype", "loop"}});
    }
    Vorlo::MoveTo(object, {1, 0, 0}, 1);
    Quarters(5);
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(transform.Position().x, 1);
    EXPECT_EQ(Vorlo::Count(), 0);
}

TEST_F(VorloLife, ChangesDuringAPassWaitForItsEnd) {
    const Action relaunch = [&] {
        Vorlo::Stop(object, "scale");
        SceneObject& other = SceneObject::Create("other");
        Vorlo::MoveTo(other, {{"onupdate", Note("launched")}});
        // The new tween is already counted, but it enters the tables only after the pass.
        EXPECT_FALSE(VorloRoot::HasVorlos(other));
        EXPECT_EQ(Vorlo::Count(other), 1);
    };
    Vorlo::MoveTo(object, {{"onupdate", relaunch}});
    Vorlo::ScaleTo(object, {{"onupdate", Note("stopped")}});
    Vorlo::RotateTo(object, {{"onupdate", Note("sits out")}});
    Quarters(1);
    // The stop changed this object's tweens in the middle of its turn. The stopped one is silent,
    // and the rotation behind it skips the rest of this frame as well.
    EXPECT_TRUE(log.empty());
    // Left running, the move would stop and launch again in the next frame, and the rotation would
    // sit out once more.
    Vorlo::Stop(object, "move");
    Quarters(1);
    EXPECT_EQ(log, (Log{"sits out", "launched"}));
}

TEST_F(VorloLife, APassTakesEachObjectWithAllItsTweensAtOnce) {
    // Objects come in no promised order, but a stop from another object's callback finds both tweens of this one
    // stepped or neither, even when it was launched between them.
    for (const bool stopperFirst : {false, true}) {
        SCOPED_TRACE(stopperFirst);
        log.clear();
        SceneObject& stopper = SceneObject::Create("stopper");
        const auto launchStopper = [&] {
            Vorlo::MoveTo(stopper, {{"onupdate", Action([&] { Vorlo::Stop(object); })}});
        };
        // Launched either before both tweens or between them, so neither launch order can split
        // the pair.
        if (stopperFirst) launchStopper();
        Vorlo::MoveTo(object, {{"onupdate", Note("move")}});
        if (!stopperFirst) launchStopper();
        Vorlo::ScaleTo(object, {{"onupdate", Note("scale")}});
        Quarters(1);
        // An entry for only one of the two would mean that the stopper ran between them.
        EXPECT_TRUE(log.empty() || log == (Log{"move", "scale"})) << log.size();
        EXPECT_EQ(Vorlo::Count(object), 0);
        // Ends the old stopper too, which would otherwise stop the next round's tweens.
        Vorlo::Stop();
    }
}

TEST_F(VorloLife, FiltersSelectByKindNameAndDescent) {
    SceneObject& child = SceneObject::Create("child", &object);
    Vorlo::MoveTo(object, {{"name", "slide"}, {"delay", 1}, {"onstart", Note("start")}});
    Vorlo::MoveBy(child, {{"name", "slide"}});
    Vorlo::PunchScale(child, {1, 1, 1}, 1);
    // A filter matches the kind alone or the kind with its method, in any letter case. Text that
    // goes on beyond the full name matches nothing.
    EXPECT_EQ(Vorlo::Count("Move"), 2);
    EXPECT_EQ(Vorlo::Count("moveto"), 1);
    EXPECT_EQ(Vorlo::Count("movetoward"), 0);
    // The last argument includes descendants, so both slides go and the child's punch remains.
    Vorlo::StopByName(object, "slide", true);
    EXPECT_EQ(Vorlo::Count(), 1);
    child.DestroyNow();
    Quarters(1);
    EXPECT_EQ(Vorlo::Count(), 0);
    // Well past the delay of the stopped move, whose start callback must not come late.
    Quarters(8);
    EXPECT_TRUE(log.empty());
}

TEST_F(VorloLife, CallerDrivenTweensStayOutOfTheTablesAndShakeEverySecondCall) {
    const VorloPtr shake = Vorlo::ShakePositionByAni(object, {{"x", 1}, {"delay", 9}, {"onupdate", Note("")}});
    // The first, third and fifth calls shake and report, which gives three entries. The delay of 9
    // seconds does not hold back ticks made by hand.
    for (int i = 0; i < 5; ++i) shake->Tick(0.25f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(Vorlo::Count(), 0);
    shake->MakeSureComplete();
    EXPECT_EQ(transform.Position(), Vector3{});

    const VorloPtr loop = Vorlo::MoveToByAni(object, {{"x", 1}, {"delay", 0.5}, {"looptype", "loop"}});
    // Completing a looping tween leads into its next cycle, which first waits out the delay of 0.5
    // seconds, or two quarter frames.
    loop->MakeSureComplete();
    Quarters(1);
    EXPECT_FALSE(loop->IsRunning());
    Quarters(1);
    EXPECT_TRUE(loop->IsRunning());
}

TEST_F(VorloLife, ASecondDriverIsRefusedAndDrivesNothing) {
    SceneObject::Create("second").AddComponent<VorloRoot>();
    EXPECT_EQ(TakeErrors().size(), 1u);
    Vorlo::MoveTo(object, {{"onupdate", Note("")}});
    Quarters(2);
    // One update a frame. Two working drivers would have left four.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(VorloLife, SteppingAllocatesNothing) {
    Vorlo::MoveTo(object, {{"x", 1}, {"looktarget", Vector3{0, 0, 5}}, {"time", 9}});
    Vorlo::ValueTo(object, {{"from", 0}, {"to", 1}, {"time", 9}, {"onupdate", VorloFloatCallback([](float) {})}});
    // Lets the tweens get under way before counting. At 9 seconds neither can end inside the
    // measured frames, so plain stepping is all that is measured.
    Quarters(2);
    EXPECT_EQ(AllocationsOf([] { Quarters(4); }).count, 0u);
}

TEST_F(VorloLife, CallbacksMayLaunchStopAndDestroyAnything) {
    // The fixed seed repeats the same sequence, so a failure can be replayed.
    std::mt19937 random(7);
    std::vector<VorloTarget> objects(12);
    int movesLeft = 6000;
    Action meddle;
    meddle = [&] {
        // A launched start callback may call this function again at once. The counter bounds that
        // nesting and turns callbacks still waiting at the end into no-ops.
        if (--movesLeft < 0) return;
        // The vector keeps its size, so this reference stays valid while nested calls refill other
        // slots. A handle whose object is gone tests false and gets a new object, possibly below
        // another one.
        VorloTarget& victim = objects[random() % objects.size()];
        if (!victim) victim = SceneObject::Create("victim", objects[random() % objects.size()].Get());
        const char* const keys[] = {"onstart", "onupdate", "oncomplete"};
        VorloDictionary args{{keys[random() % 3], meddle},
                             {"x", 1},
                             {"from", 0},
                             {"to", 1},
                             {"time", 0.25 * static_cast<double>(random() % 3)},
                             {"delay", 0.25 * static_cast<double>(random() % 2)},
                             {"looptype", static_cast<Vorlo::LoopType>(random() % 3)}};
        // Four of the twelve outcomes fall to the default, so plain moves are the commonest
        // launch.
        switch (random() % 12) {
        case 0: return victim->DestroyNow();
        case 1: return victim->Destroy();
        case 2: return Vorlo::Stop(victim, {}, true);
        case 3: return Vorlo::Pause(victim);
        case 4: return Vorlo::Resume();
        case 5:
            for (const VorloPtr& tween : VorloRoot::GetVorlos(victim)) tween->MakeSureComplete();
            return;
        case 6: return Vorlo::ColorTo(victim, args);
        case 7: return args.Contains("onupdate") ? Vorlo::ValueTo(victim, args) : Vorlo::ShakeScale(victim, args);
        default: return Vorlo::MoveTo(victim, args);
        }
    };
    while (movesLeft > 0) {
        for (int i = 0; i < 5; ++i) meddle();
        Quarters(1);
        // The running count and the list of tweens must agree after each frame, whatever the
        // callbacks did.
        ASSERT_EQ(Vorlo::Count(), std::ssize(Vorlo::Tweens()));
    }
    for (const VorloTarget victim : objects) {
        // Destroying a parent takes its children with it, so a later handle may already be empty.
        if (victim) victim->DestroyNow();
    }
    Quarters(1);
    EXPECT_EQ(Vorlo::Count(), 0);
}

}  // namespace
}  // namespace pyrrin::test
