#include <unistd.h>

#include <cstdio>
#include <optional>

#include "app/client.h"
#include "bench/support/ratio.h"
#include "engine/scene/world.h"
#include "script/domain.h"
#include "support/loopback.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace pyrrin::bench {
namespace {

constexpr float STEP = 0.016f;
// Long enough for the first full collections and for the connection to settle into its pings.
constexpr int WARM_UP_FRAMES = 500'000;
// Over 22 hours of game time, one ping every five seconds.
constexpr int FRAMES = 5'000'000;

std::int64_t LuaHeapBytes() {
    std::int64_t bytes = 0;
    for (const script::Domain& domain : script::Domain::Loaded())
        bytes += static_cast<std::int64_t>(domain.MemoryInUse());
    return bytes;
}

std::int64_t ResidentBytes() {
    long pages = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    const bool read = statm && std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    if (statm) std::fclose(statm);
    if (!read) Raise(ErrorKind::Io, "cannot read /proc/self/statm");
    return std::int64_t{resident} * ::sysconf(_SC_PAGESIZE);
}

struct Growth {
    double luaHeapKiB;
    double residentKiB;
};

/// The sample connected to its server and left alone, its collector never called by hand.
Growth GrowthOfAnIdleSession() {
    const test::TempFolder files;
    const test::BackgroundProcess server(
        fmt::format(BIN_FOLDER "/pyrrin-sample-server --port 0 --port-file {} >/dev/null", files / "port"));
    test::WaitUntil([&] { return std::filesystem::exists(files / "port"); });
    StartClient({.content = SAMPLE_BUILD "/content",
                 .data = files / "data",
                 .publicKey = std::string(AsText(ReadFile(SAMPLE_BUILD "/keys/public.xml"))),
                 .arguments = {"-Dserver_port=" + files.Read("port")},
                 .run = {.headless = true, .fixedStep = STEP}});
    engine::World& world = engine::World::I();
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) world.Step(STEP);
    if (world.SceneName() != "GameScene") Raise(ErrorKind::General, "the sample did not start");

    const std::int64_t heap = LuaHeapBytes();
    const std::int64_t resident = ResidentBytes();
    for (int frame = 0; frame < FRAMES; ++frame) world.Step(STEP);
    return {static_cast<double>(LuaHeapBytes() - heap) / 1024, static_cast<double>(ResidentBytes() - resident) / 1024};
}

// Both rows come from one session, since it takes a while.
const Growth& Measured() {
    static std::optional<Growth> growth;
    if (!growth) growth = GrowthOfAnIdleSession();
    return *growth;
}

const Figure luaHeap(
    "KiB of Lua heap growth in 5,000,000 frames of a connected idle sample", [] { return Measured().luaHeapKiB; },
    AtMost(256));

const Figure resident(
    "KiB of resident growth in 5,000,000 frames of a connected idle sample", [] { return Measured().residentKiB; },
    AtMost(1024));

}  // namespace
}  // namespace pyrrin::bench
