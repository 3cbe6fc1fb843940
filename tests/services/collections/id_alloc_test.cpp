/*
 * Checks the search for a free bit, which wraps around the end, and the ids built on slots, where
 * a reused slot gets a new id.
 */
#include "services/collections/id_alloc.h"

#include <gmock/gmock.h>

#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Bitset, FindsTheNextClearBitAroundTheEnd) {
    // Size, the range that is set, where to start, and what is found.
    const std::array<int, 5> cases[] = {
        {10, 0, 10, 3, -1}, {64, 40, 64, 50, 0}, {128, 0, 64, 5, 64}, {200, 3, 199, 70, 199}, {70, 0, 2, 9, 9}};
    // In the second case bits 40 to 63 are set, so a search from 50 runs off the end and finds 0;
    // a full set gives -1.
    for (const auto& [size, from, to, start, found] : cases) {
        Bitset bits(size);
        for (int i = from; i < to; ++i) bits.SetBit(i, true);
        EXPECT_EQ(bits.GetNearIndex(start), found);
    }
    EXPECT_RAISES(Bitset(10).SetBit(10, true), ErrorKind::IndexOutOfRange);
}

TEST(IDAlloc, AStaleIdDoesNotReachTheSlotsNextValue) {
    IDAlloc<std::string> ids(2);
    EXPECT_TRUE(ids.Register(ids.GetUnusedIndex(), "old"));
    EXPECT_TRUE(ids.Register(7, "chosen"));
    EXPECT_EQ(ids.GetUnusedIndex(), -1);
    // With two slots, id 4 falls on slot 0, which is taken.
    EXPECT_FALSE(ids.Register(4, "late"));

    ids.Unregister(0);
    EXPECT_TRUE(ids.Register(ids.GetUnusedIndex(), "new"));
    // Slot 0 now holds id 2, so removing id 0 again must leave "new" alone.
    ids.Unregister(0);
    EXPECT_EQ(ids.Get(0), "");
    EXPECT_EQ(ids.Get(2), "new");
    EXPECT_THAT(ids.GetAll(), testing::ElementsAre(2, 7));
    EXPECT_RAISES(ids.Get(-1), ErrorKind::IndexOutOfRange);
}

}  // namespace
}  // namespace pyrrin
