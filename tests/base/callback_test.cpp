/*
 * Checks that callbacks and events survive being changed or destroyed by the handlers they are
 * calling. Handlers run in the order they were added, and a call works with the handlers present
 * when it began.
 */
#include <gtest/gtest.h>

#include "base/event.h"
#include "support/allocations.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Callback, SurvivesBeingClearedFromInsideItsOwnCall) {
    Callback<std::string()> callback;
    // The captured text is long enough to live on the heap, so reading it after the closure was
    // destroyed would show.
    callback = [&callback, text = std::string(100, 'x')] {
        callback = nullptr;
        return text;
    };
    EXPECT_EQ(callback(), std::string(100, 'x'));
    EXPECT_RAISES(callback(), ErrorKind::NullValue);
}

TEST(Event, RemoveTakesTheLatestOccurrenceOfThatHandlerOnly) {
    std::string calls;
    const Action a = [&] { calls += 'a'; };
    const Action b = [&] { calls += 'b'; };
    Event<> event;
    // Removing `a` takes the last entry and leaves a, b and the empty handler, which the call
    // passes over.
    for (const Action& handler : {a, b, Action(), a}) event.Add(handler);
    event.Remove(a);
    event.Remove([] {});
    EXPECT_EQ(test::AllocationsOf(event).count, 0u);
    EXPECT_EQ(calls, "ab");
}

TEST(Event, HandlersMayChangeAndDestroyTheEvent) {
    int sum = 0;
    auto event = std::make_unique<Event<int>>();
    event->Add([&](int) {
        event->Add([&](int) { sum += 100; });
        event.reset();
    });
    // Still runs after the event is gone, while the handler added during the call does not: 7, not
    // 107.
    event->Add([&](int value) { sum += value; });
    (*event)(7);
    EXPECT_EQ(sum, 7);
}

}  // namespace
}  // namespace pyrrin
