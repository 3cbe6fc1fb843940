#include <gmock/gmock.h>

#include "support/console.h"
#include "support/scene.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

TEST(ThreadBindings, ABodySleepsOnUnscaledTimeAndItsErrorIsLogged) {
    Script lua;
    ASSERT_TRUE(lua.Runs(R"(
        Time.TimeScale = 0
        thread = ThreadUtil.NewBg("worker", function(state)
            state.stage = 1
            Thread.Sleep(600)
            state.stage = 2
            error("worn out")
        end, ThreadPriority.Lowest)
        state = {}
        thread:Start(state)
        assert(thread.IsAlive and thread.IsBackground and not state.stage)
        raises("started before", thread.Start, thread)
        raises("attempt to yield", Thread.Sleep, 1)
        ThreadUtil.New("idle", nil):Start()
    )"));
    Step(3, 0.25f);
    EXPECT_EQ(lua.Eval<int>("state.stage"), 1);
    Step(2, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(state.stage, 2); assert(not thread.IsAlive)"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("test.lua:7: worn out")));
}

}  // namespace
}  // namespace pyrrin::test
