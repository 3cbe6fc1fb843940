#include "support/scene.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

TEST(MotionBindings, AScriptChainsTweensAndReadsCurves) {
    Script lua;
    ASSERT_TRUE(lua.Runs(R"(
        local object = SceneObject.CreateRect("bar")
        image, group = object:AddComponent(Image), object:AddComponent(CanvasGroup)
        sequence = Sequence.new()
            :Append(Tweens.Fade(image, 0.5, 0))
            :AppendInterval(1)
            :Append(Tweens.Fill(image, 0, 1):SetEase(Ease.Linear))
            :Append(Tweens.Fade(group, 0, 1))
            :OnComplete(function() done = true end)
            :SetTarget(object)
        near(Curve.new({Keyframe.new(0, 0), Keyframe.new(2, 8)}):Evaluate(1), 4)
        near(Curve.Linear(0, 1, 2, 5):Evaluate(0.5), 2)
    )"));
    Step(1, 1.25f);
    EXPECT_TRUE(lua.Runs(R"(
        equal(image.color.a, 0.5)
        near(image.fillAmount, 0.75)
        equal(Tweens.Kill(image.Owner, true), 1)
        equal(group.alpha, 0)
        assert(done and not sequence.IsActive)
    )"));
}

}  // namespace
}  // namespace pyrrin::test
