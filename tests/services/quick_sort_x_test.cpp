/*
 * Checks a sort whose order among equal items is fixed though not stable, and which must survive
 * awkward comparisons. Callers pass either a comparison or a score per item, plus a direction.
 */
#include "services/quick_sort_x.h"

#include <algorithm>
#include <numeric>

#include "base/numeric.h"
#include "services/random48.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using Ints = std::vector<int>;

TEST(QuickSortX, EqualItemsEndInAFixedOrder) {
    // Whole tens compare as equal, so 10, 11 and 12 tie and the last digit reveals where each one
    // ended.
    const auto byTens = [](int a, int b) { return a / 10 - b / 10; };
    Ints up{20, 10, 21, 11, 30, 12}, down = up;
    QuickSortX::SortX(up, byTens, true);
    QuickSortX::SortX(down, byTens, false);
    EXPECT_EQ(up, (Ints{12, 10, 11, 20, 21, 30}));
    EXPECT_EQ(down, (Ints{30, 20, 21, 11, 10, 12}));

    Ints scored{50, 10, 51, 11, -10};
    int calls = 0;
    const auto score = [&](int item) { return ++calls, item / 10; };
    QuickSortX::QuickSortX_(scored, score, true);
    EXPECT_EQ(scored, (Ints{10, 11, 50, 51, -10}));
    // Five items cost five calls, so each score is computed once and kept for the comparisons.
    EXPECT_EQ(calls, 5);
    QuickSortX::QuickSortX_(scored, score, false);
    EXPECT_EQ(scored, (Ints{-10, 51, 50, 11, 10}));
}

TEST(QuickSortX, SortedInputNeedsLittleStack) {
    Ints items(2000);
    std::iota(items.begin(), items.end(), 0);
    std::uintptr_t low = UINTPTR_MAX, high = 0;
    const auto compare = [&](int a, int b) {
        // The spread of frame addresses seen by the comparison measures how deep the sort
        // recurses.
        const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        low = std::min(low, frame);
        high = std::max(high, frame);
        return a - b;
    };
    // The first pass leaves the items ascending, so the second also starts from sorted input, and
    // its descending order is what remains.
    for (const bool ascend : {true, false}) QuickSortX::SortX(items, compare, ascend);
    EXPECT_LT(high - low, 8192u);
    EXPECT_TRUE(std::is_sorted(items.rbegin(), items.rend()));
}

TEST(QuickSortX, AMisbehavingComparisonLosesNothing) {
    Random48 random(1);
    const Ints before = random.SelectNFromM(200, 200);
    Ints items = before;
    int calls = 0;
    // The 300th comparison divides by zero halfway through; the list must then look as if the sort
    // had never begun.
    const auto raising = [&](int a, int b) { return Divide(a - b, ++calls == 300 ? 0 : 1); };
    EXPECT_RAISES(QuickSortX::SortX(items, raising, true), ErrorKind::DivideByZero);
    EXPECT_EQ(items, before);

    const auto fickle = [&](int, int) { return random.Random(3) - 1; };
    QuickSortX::SortX(items, fickle, true);
    EXPECT_TRUE(std::is_permutation(items.begin(), items.end(), before.begin(), before.end()));

    // Resizing the list from inside the comparison must be noticed, as positions still in use
    // would lie past its end.
    const auto shrinking = [&](int a, int b) { return items.resize(3), a - b; };
    EXPECT_RAISES(QuickSortX::SortX(items, shrinking, true), ErrorKind::InvalidOperation);
}

}  // namespace
}  // namespace pyrrin
