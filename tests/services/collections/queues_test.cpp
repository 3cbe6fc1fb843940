/*
 * Puts the queues through the same test with several producers and one consumer, then checks block
 * reuse in MsgL and wrapping in RingBuffer. The queues differ in how they are read, so each
 * supplies its own way of taking an item.
 */
#include "services/collections/queues.h"

#include <gmock/gmock.h>

#include "services/collections/msg_l.h"
#include "support/allocations.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using Item = std::pair<int, int>;  // Producer and number.

// Take returns false when nothing is ready yet. Order is promised per producer, not between
// producers.
template <class Queue, class Take>
void ExpectEveryItemOnceAndInOrder(Queue& queue, Take take) {
    constexpr int PRODUCERS = 3;
    constexpr int EACH = 3000;
    std::vector<std::jthread> producers;
    for (int producer = 0; producer < PRODUCERS; ++producer) {
        producers.emplace_back([&queue, producer] {
            for (int i = 0; i < EACH; ++i) queue.Write({producer, i});
        });
    }
    // Holds the number expected next from each producer; a lost, repeated or swapped item breaks
    // the match.
    std::array<int, PRODUCERS> next{};
    for (int taken = 0; taken < PRODUCERS * EACH; ++taken) {
        Item item;
        while (!take(item)) std::this_thread::yield();
        ASSERT_EQ(item.second, next.at(item.first)++);
    }
}

TEST(Queues, PassEveryItemOnceAndInOrderBetweenThreads) {
    MsgLEx<Item> polled(0);
    ExpectEveryItemOnceAndInOrder(polled, [&](Item& item) { return polled.TryTake(item); });

    MsgQ<Item> waited(-1);
    ExpectEveryItemOnceAndInOrder(waited, [&](Item& item) {
        item = waited.Wait();
        return true;
    });

    MsgL<Item> blocks;
    ExpectEveryItemOnceAndInOrder(blocks, [&](Item& item) {
        // Read raises on an empty queue, so the length is asked first; with a single consumer it
        // cannot shrink in between.
        if (blocks.GetAvailableLength() == 0) return false;
        blocks.Read(item);
        return true;
    });
}

TEST(Queues, MsgLUsesReadBlocksAgainAndRefusesAnEmptyRead) {
    MsgL<int> queue;
    int item = 0;
    const auto passSeveralBlocks = [&] {
        // At most one item waits at a time, so 10,000 items can pass through blocks that are
        // already there.
        for (int i = 0; i < 10000; ++i) {
            queue.Write(i);
            queue.Read(item);
        }
    };
    EXPECT_EQ(test::AllocationsOf(passSeveralBlocks).count, 0u);
    EXPECT_EQ(item, 9999);
    EXPECT_RAISES(queue.Read(item), ErrorKind::InvalidOperation);
}

TEST(Queues, RingBufferKeepsItsOrderWhenItWrapsAndGrows) {
    RingBuffer ring(4);
    Bytes out(12, '.');
    ring.Write(AsBytes("abc"));
    EXPECT_EQ(ring.Read(out, 0, 2), 2);
    // Offset 1 and length 3 pick "def", which joins the leftover "c" and fills all 4 bytes across
    // the end.
    ring.Write(AsBytes("-def-"), 1, 3);
    ring.Write(AsBytes("ghijk"));
    EXPECT_RAISES(ring.Read(out, 5, 8), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(ring.Write(out, -1, 1), ErrorKind::IndexOutOfRange);
    // Ten bytes are asked for but 9 are there, from "c" to "k", so the last dot stays.
    EXPECT_EQ(ring.Read(out, 2, 10), 9);
    EXPECT_EQ(AsText(out), "abcdefghijk.");
}

}  // namespace
}  // namespace pyrrin
