/*
 * Checks the order of work within one frame, the start of a stage from a compiled entry class, and
 * the queue of the main looper. The tests log to a string or keep a pointer, then run a frame by
 * hand and compare.
 */
#include <gmock/gmock.h>

#include <thread>

#include "services/time/date_mgr.h"
#include "support/console.h"
#include "support/game_root.h"

namespace pyrrin {
namespace {

TEST(FramePass, TimersComeBeforeTheQueueAndThatBeforeTheEvents) {
    GameRootBehaviour& root = test::MakeGameRoot();
    std::string order;
    // Everything is registered in the reverse of the expected order, so the order of registration
    // cannot produce the result.
    root.OnLateUpdateEvents.Add([&] { order += "late"; });
    root.OnUpdateEvents.Add([&] { order += "update "; });
    // The join makes sure that the action is queued before the frame begins.
    std::thread([&] { Scheduler::DoAction([&] { order += "queued "; }); }).join();
    DateMgr::Game()->SetTimer("game", 0, [&](const Value&) { order += "game "; });
    TimerMgr::I().SetTimer("real", 0, [&](const Value&) { order += "real "; });
    test::Step();
    EXPECT_EQ(order, "real game queued update late");
}

TEST(StageStart, ACompiledEntryClassTakesThePlaceOfTheScripts) {
    auto& root = engine::SceneObject::Create("root").AddComponent<ILRootBehaviour>();
    root.ScriptName = "Native.Root";
    const ILRootBehaviour* given = nullptr;
    // Bound after the component was added, so the entry is looked up during the step.
    StageBindings::I().compiledEntries.Set("Native.Root", [&](ILRootBehaviour& stage) { given = &stage; });
    test::Step();
    // There is no package to hold the texts and fonts.
    EXPECT_THAT(test::TakeErrors(), testing::Each(testing::HasSubstr("Can't find named")));
    EXPECT_EQ(given, &root);
    EXPECT_TRUE(root.IsJit);
    EXPECT_FALSE(root.ScriptRoot());
}

TEST(MainLooper, AFailingActionStopsNothingAndOnlyTheDrainsOwnPostsJoinIt) {
    std::string order;
    // The failing action has posted c from the draining thread and d from another before it
    // raises. b was waiting already, c joins the same drain behind it, and d waits for the next
    // frame. The null action is passed over.
    MainLooper::Execute([&] {
        MainLooper::Execute([&] { order += "c"; });
        std::thread([&] { MainLooper::Execute([&] { order += "d"; }); }).join();
        Raise(ErrorKind::General, "a failed");
    });
    MainLooper::Execute(nullptr);
    MainLooper::Execute([&] { order += "b"; });
    MainLooper::OnFrame();
    EXPECT_EQ(order, "bc");
    EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("a failed")));
    MainLooper::OnFrame();
    EXPECT_EQ(order, "bcd");
}

}  // namespace
}  // namespace pyrrin
