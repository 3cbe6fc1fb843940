/*
 * Runs threads through a wrapper that hands an argument to the body and logs an error that escapes
 * it. The second test keeps a background and a foreground thread running across a restart to show
 * which one is waited for.
 */
#include "services/thread_util.h"

#include <latch>
#include <thread>

#include "support/console.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

TEST(ThreadUtil, AnErrorInTheBodyIsLoggedOnce) {
    const auto body = [](const Value& argument) { Raise(ErrorKind::General, "got {}", argument.ToString()); };
    const ThreadPtr failing = ThreadUtil::New("failing", body, ThreadPriority::Lowest);
    const ThreadPtr empty = ThreadUtil::NewBg("empty", Action(), ThreadPriority::Highest);
    for (const ThreadPtr& thread : {failing, empty}) {
        EXPECT_FALSE(thread->IsAlive());
        thread->Start(7);
        thread->Join();
        // A thread runs once, even if its body is empty.
        EXPECT_RAISES(thread->Start(), ErrorKind::InvalidOperation);
    }
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("got 7"), std::string::npos);
}

TEST(ThreadUtil, ShutdownWaitsForForegroundThreadsOnly) {
    std::latch release(1);
    bool finished = false;
    // Cannot end before the latch opens, so a Restart that waited for this thread would hang.
    const auto block = [&] { release.wait(); };
    const auto work = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Not atomic: reading it later relies on Restart having waited for this thread.
        finished = true;
    };
    const ThreadPtr background = ThreadUtil::NewBg("background", block, ThreadPriority::Normal);
    background->Start();
    ThreadUtil::New("foreground", work, ThreadPriority::Normal)->Start();
    Restart();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(background->IsAlive());
    release.count_down();
    // The body refers to the local latch, so the thread must end before this scope does.
    background->Join();
}

}  // namespace
}  // namespace pyrrin::test
