#include "base/singleton.h"
#include "bench/support/ratio.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pyrrin::bench {
namespace {

using namespace engine;

struct Counter : Component {
    void OnUpdate() override { ++count; }

    int count = 0;
};

struct Bystander : Component {};

Body Frames(int updating, int idle) {
    return [=](benchmark::State& state) {
        // Each call of a body is a scene of its own, or the objects of earlier calls would pile up.
        ResetSingletons();
        for (int i = 0; i < updating; ++i) SceneObject::Create("counter").AddComponent<Counter>();
        for (int i = 0; i < idle; ++i) SceneObject::Create("bystander").AddComponent<Bystander>();
        World::I().Step(0.016f);
        for (auto _ : state) World::I().Step(0.016f);
    };
}

const Ratio linear("frame of 4,000 updating components / of 1,000", Frames(4000, 0), Frames(1000, 0), AtMost(6));
const Ratio idle("frame of 1,000 updating among 10,000 idle components / alone", Frames(1000, 10000), Frames(1000, 0),
                 AtMost(1.2));

}  // namespace
}  // namespace pyrrin::bench
