/*
 * Checks motion over time: tweens, sequences of them, curves and smoothing. The tween tests share
 * a fixture with one box and a log; they build a tween, advance time with Step, then compare the
 * box's position and the order of the marks that callbacks left in the log. Curves and smoothing
 * are plain calculations and are called directly. Step sizes are chosen so that the expected
 * values can be worked out by hand.
 */
#include "engine/motion/curve.h"
#include "engine/motion/smoothing.h"
#include "engine/motion/tweens.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/scene.h"

namespace pyrrin::test {
namespace {

using namespace engine;

struct Motion : testing::Test {
    Action Note(char mark) {
        return [this, mark] { log += mark; };
    }
    float X() const { return box.LocalPosition().x; }
    // Linear easing keeps the expected positions proportional to time; the default easing would
    // bend them.
    TweenPtr MoveTo(float x, float seconds) { return Tweens::MoveLocalAxis(box, 0, x, seconds)->SetEase(Ease::Linear); }

    Transform& box = SceneObject::Create("box").GetTransform();
    std::string log;
};

TEST_F(Motion, ATweenReadsItsStartLateEasesOutAndEndsExactly) {
    const TweenPtr tween = Tweens::MoveLocal(box, {0.3f, 0, 0}, 1)->OnComplete(Note('c'))->OnKill(Note('k'));
    box.SetLocalPosition({100.3f, 0, 0});
    Step(1, 0.5f);
    // The start is read at the first step, after the box was moved to 100.3. Half the time with
    // the default easing covers 75% of the way: 100.3 - 75 = 25.3.
    EXPECT_NEAR(X(), 25.3f, 1e-4f);
    Step(2, 0.6f);
    // Compared exactly: the end value itself must be set, not a start plus a rounded difference.
    EXPECT_EQ(X(), 0.3f);
    EXPECT_EQ(log, "ck");
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(Motion, ASequenceCarriesLeftoverTimeFromStepToStep) {
    Sequence::Create()
        ->Append(MoveTo(10, 0))
        ->AppendInterval(1)
        ->AppendCallback(Note('a'))
        ->Append(MoveTo(20, 1)->OnComplete(Note('b')))
        ->OnComplete(Note('c'));
    Step(1, 0.75f);
    EXPECT_EQ(X(), 10);
    Step(1, 0.75f);
    // At 1.5 s the interval of 1 s is over and its spare 0.5 s goes into the move from 10 to 20,
    // which is therefore halfway.
    EXPECT_EQ(X(), 15);
    EXPECT_EQ(log, "a");
    Step(1, 0.75f);
    EXPECT_EQ(log, "abc");
}

TEST_F(Motion, LoopsGoThereAndBackUntilKilledByTarget) {
    Sequence::Create()->Append(MoveTo(8, 1))->Append(MoveTo(4, 1))->SetLoops(Tween::FOREVER)->SetTarget(box);
    // This sequence takes no time, so it must stop after one round per step; otherwise the first
    // step would not return.
    Sequence::Create()->AppendCallback(Note('z'))->SetLoops(Tween::FOREVER)->SetTarget(box);
    // At 0.75, 1.5, 2.25 and 3 s. The second round starts from where the box is, at 4, so a
    // quarter of the way to 8 gives 5.
    for (const float expected : {6.0f, 6.0f, 5.0f, 8.0f}) {
        Step(1, 0.75f);
        EXPECT_EQ(X(), expected);
    }
    EXPECT_EQ(Tweens::Kill(box), 2);
    Step(1, 0.75f);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(log, "zzzz");
}

TEST_F(Motion, CompletingRunsInnerCallbacksOnlyWhenAsked) {
    for (const bool inner : {false, true}) {
        box.SetLocalEulerAngles({});
        const TweenPtr flip = Sequence::Create()
                                  ->Append(Tweens::RotateBy(box, {0, 90, 0}, 1))
                                  ->AppendCallback(Note('i'))
                                  ->Append(Tweens::RotateBy(box, {0, 90, 0}, 1))
                                  ->OnComplete(Note('c'));
        Step(1, 0.25f);
        flip->Complete(inner);
        EXPECT_NEAR(box.LocalEulerAngles().y, 180, 1e-3f);
    }
    MoveTo(5, 1)->OnComplete(Note('k'));
    Tweens::Kill(box, true);
    EXPECT_EQ(X(), 5);
    // The first round leaves only "c", the second "ic", and killing with completion adds "k".
    EXPECT_EQ(log, "cick");
}

TEST_F(Motion, CallbacksMayDestroyTheTargetOrEndTheirOwnSequence) {
    const SequencePtr own = Sequence::Create();
    own->AppendCallback([own] { own->Complete(true); })
        ->AppendInterval(9)
        ->AppendCallback(Note('a'))
        ->OnComplete(Note('b'));
    Sequence::Create()
        ->AppendCallback([&] { box.Owner().DestroyNow(); })
        ->Append(MoveTo(1, 0))
        ->OnComplete(Note('X'))
        ->OnKill(Note('c'));
    MoveTo(1, 0)->OnComplete(Note('X'))->OnKill(Note('d'));
    Step(2);
    // "ab" comes from the sequence that completes itself within its own callback, and the second
    // step must not repeat it. The other two lose their target, so they are killed without
    // completing: no 'X'.
    EXPECT_EQ(log, "abcd");
}

TEST_F(Motion, AFailingSetterIsReportedOnceAndMisuseRaises) {
    Tweens::Float([](float) { Raise(ErrorKind::General, "broken"); }, 0, 1, 1);
    Step(3);
    // Three steps but one error, so the failing tween does not run again.
    EXPECT_EQ(TakeErrors().size(), 1u);

    const SequencePtr inner = Sequence::Create();
    const SequencePtr outer = Sequence::Create()->Append(inner);
    EXPECT_RAISES(inner->Append(outer), ErrorKind::InvalidOperation);
    EXPECT_RAISES(outer->Append(outer), ErrorKind::InvalidOperation);
    EXPECT_RAISES(Tweens::ScaleAxis(box, 3, 1, 1), ErrorKind::IndexOutOfRange);
}

TEST(Curve, FollowsItsTangentsAndWraps) {
    // These keys, given out of order, describe t cubed.
    Curve cubic({{2, 8, 12, 0}, {0, 0, 0, 0}});
    for (const auto& [time, value] : {std::pair{0.5f, 0.125f}, {1.5f, 3.375f}, {-1, 0}, {3, 8}, {NAN, 0}}) {
        EXPECT_FLOAT_EQ(cubic.Evaluate(time), value) << time;
    }
    cubic.wrap = CurveWrap::Loop;
    // The keys span 2, so 5.5 wraps to 1.5 and, below, -1.5 wraps to 0.5.
    EXPECT_FLOAT_EQ(cubic.Evaluate(5.5f), 3.375f);
    EXPECT_FLOAT_EQ(cubic.Evaluate(-1.5f), 0.125f);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Smoothing, IsIndependentOfTheFrameRateAndNeverOvershoots) {
    float value = 10;
    float velocity = 0;
    for (int i = 0; i < 10; ++i) value = SmoothDamp(value, 0, velocity, 1, 0.1f);
    // Critically damped motion from rest follows 10 * (1 + 2t) * exp(-2t) for a smoothing time of
    // 1. Ten steps of 0.1 must land on its value at t = 1, about 4.06.
    EXPECT_NEAR(value, 10 * 3 * std::exp(-2.0f), 1e-4f);

    velocity = -1000;
    EXPECT_EQ(SmoothDamp(1, 0, velocity, 1, 0.1f), 0);
    EXPECT_EQ(velocity, 0);
    // The short way from 350 to 10 is 20 degrees upward, and the result is not wrapped back to 10.
    EXPECT_FLOAT_EQ(SmoothDampAngle(350, 10, velocity, 0, 0.1f), 370);
}

}  // namespace
}  // namespace pyrrin::test
