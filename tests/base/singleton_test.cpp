/*
 * Checks the order in which singletons are destroyed and how long a replaced one lives. Each
 * destructor adds its letter to a shared string, which a test must clear first.
 */
#include "base/singleton.h"

#include <gtest/gtest.h>

namespace pyrrin {
namespace {

std::string ended;

// Each letter makes a separate type, and so a separate instance.
template <char NAME, ShutdownPhase PHASE>
struct Service : Singleton<Service<NAME, PHASE>, PHASE> {
    ~Service() { ended += NAME; }
    int value = 0;
};

using Log = Service<'L', ShutdownPhase::Foundation>;
using Older = Service<'o', ShutdownPhase::Services>;
using Younger = Service<'y', ShutdownPhase::Services>;

struct Worker : Singleton<Worker, ShutdownPhase::Threads> {
    // The worker must still be reachable while it is destroyed, and it creates Log in the middle
    // of the reset.
    ~Worker() {
        EXPECT_EQ(&I(), this);
        Log::I();
        ended += 'W';
    }
};

TEST(Singleton, ResetGoesByPhaseThenYoungestFirstAndCatchesLatecomers) {
    ended.clear();
    Older::I();
    Worker::I();
    Younger::I();
    // W goes first by phase, then y before the older o, then the latecomer L.
    ResetSingletons();
    EXPECT_EQ(ended, "WyoL");
    EXPECT_EQ(Log::Existing(), nullptr);
}

TEST(Singleton, AReplacedInstanceOutlivesTheCallThatReplacedIt) {
    ended.clear();
    Older& first = Older::I();
    first.value = 7;
    Older::Replace(std::make_shared<Older>());
    EXPECT_EQ(Older::I().value, 0);
    EXPECT_EQ(first.value, 7);
    EXPECT_EQ(ended, "");
}

}  // namespace
}  // namespace pyrrin
