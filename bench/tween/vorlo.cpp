#include "bench/support/ratio.h"
#include "engine/scene/world.h"
#include "tests/support/allocations.h"
#include "tween/vorlo_root.h"

namespace pyrrin::bench {
namespace {

using namespace engine;

constexpr int MOVERS = 10000;
constexpr float FRAME = 0.016f;
constexpr Vector3 GOAL{100, 50, 0};

// Long enough that no tween ends while it is measured.
constexpr float TIME = 10000;

// One run calls a body several times, so each call starts with a new scene.
std::vector<Transform*> MakeScene(int count) {
    ResetSingletons();
    SceneObject::Create("driver").AddComponent<VorloRoot>();
    std::vector<Transform*> transforms;
    for (int i = 0; i < count; ++i) transforms.push_back(&SceneObject::Create("mover").GetTransform());
    return transforms;
}

void StartMoves(int count) {
    for (const Transform* transform : MakeScene(count)) Vorlo::MoveTo(transform->Owner(), GOAL, TIME);
    World::I().Step(FRAME);
}

void StepTweens(benchmark::State& state) {
    StartMoves(MOVERS);
    for (auto _ : state) World::I().Step(FRAME);
}

void BareLoop(benchmark::State& state) {
    struct Mover {
        Transform* transform;
        Vector3 from;
        Vector3 to;
        float elapsed;
    };
    std::vector<Mover> movers;
    for (Transform* transform : MakeScene(MOVERS)) movers.push_back({transform, {}, GOAL, 0});
    for (auto _ : state) {
        for (Mover& mover : movers) {
            mover.elapsed += FRAME;
            mover.transform->SetPosition(
                LerpUnclamped(mover.from, mover.to, 1 - std::exp2(-10 * mover.elapsed / TIME)));
        }
    }
}

// Each iteration launches and finishes 100,000 tweens, `live` at a time.
Body LaunchAndFinish(int live) {
    return [live](benchmark::State& state) {
        constexpr int TOTAL = 100000;
        const std::vector<Transform*> transforms = MakeScene(live);
        for (auto _ : state) {
            for (int done = 0; done < TOTAL; done += live) {
                for (const Transform* transform : transforms) Vorlo::MoveTo(transform->Owner(), GOAL, 0);
                while (Vorlo::Count() > 0) World::I().Step(FRAME);
            }
        }
    };
}

double AllocationsInAStep() {
    StartMoves(MOVERS);
    return static_cast<double>(test::AllocationsOf([] { World::I().Step(FRAME); }).count);
}

const Ratio stepping("step of 10,000 move tweens / bare loop", StepTweens, BareLoop, AtMost(3));
const Figure allocations("allocations in a step of 10,000 move tweens", AllocationsInAStep, AtMost(0));

// The margin is for the cache, which holds a hundred tweens but not a hundred thousand.
const Ratio launching("launch and finish of a tween among 100,000 / among 100", LaunchAndFinish(100000),
                      LaunchAndFinish(100), AtMost(3));

}  // namespace
}  // namespace pyrrin::bench
