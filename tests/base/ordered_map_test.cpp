/*
 * Checks that the map iterates in insertion order and that a copy outlives its source.
 */
#include "base/ordered_map.h"

#include <gmock/gmock.h>

namespace pyrrin {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndACopyStandsAlone) {
    auto map = std::make_unique<OrderedMap<std::string, int>>();
    for (const char* key : {"c", "a", "b"}) map->Set(key, 1);
    map->Set("c", 2);
    // Setting `c` again kept its place, but an erased key comes back at the end, counting from
    // zero.
    map->Erase("a");
    (*map)["a"] += 3;

    const auto copy = *map;
    map.reset();
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(Pair("c", 2), Pair("b", 1), Pair("a", 3)));
    EXPECT_EQ(*copy.Find("b"), 1);
}

}  // namespace
}  // namespace pyrrin
