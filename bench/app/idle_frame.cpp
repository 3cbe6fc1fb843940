#include "app/client.h"
#include "bench/support/ratio.h"
#include "engine/scene/world.h"
#include "support/allocations.h"
#include "support/temp_folder.h"

namespace pyrrin::bench {
namespace {

constexpr int FRAMES = 600;

void RunFrames() {
    for (int i = 0; i < FRAMES; ++i) engine::World::I().Step(1.0f / 60);
}

/// Boots the sample to its menu and measures what the frames after that cost.
template <class Measure>
double PerIdleFrame(Measure measure) {
    const test::TempFolder data;
    StartClient({.content = SAMPLE_BUILD "/content",
                 .data = data.Path(),
                 .publicKey = std::string(AsText(ReadFile(SAMPLE_BUILD "/keys/public.xml"))),
                 .run = {.headless = true}});
    RunFrames();
    if (engine::World::I().SceneName() != "GameScene") Raise(ErrorKind::General, "the sample did not start");
    return static_cast<double>(measure()) / FRAMES;
}

const Figure native(
    "native allocations in an idle frame of the sample",
    [] { return PerIdleFrame([] { return test::AllocationsOf(RunFrames).count; }); }, AtMost(0));

// Lua allocates with the C allocator, which only the size of the heap shows.
const Figure heap(
    "bytes of heap growth in an idle frame of the sample",
    [] {
        return PerIdleFrame([] {
            const std::int64_t before = test::HeapBytesInUse();
            RunFrames();
            return test::HeapBytesInUse() - before;
        });
    },
    AtMost(0));

}  // namespace
}  // namespace pyrrin::bench
