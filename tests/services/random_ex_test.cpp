/*
 * Compares a seeded generator with the C library's jrand48, checking for each operation both its
 * result and how many draws it takes. The draw count matters because one extra draw would shift
 * the values that later calls receive from the same seed. Refused calls are held to the same rule
 * and must leave the sequence where it was.
 */
#include "services/random_ex.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "data/dbase.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using Ints = std::vector<int>;
using Doubles = std::vector<double>;

/// The magnitudes of the C library's draws from the same seed.
Ints Reference(std::int64_t seed) {
    const std::uint64_t state = static_cast<std::uint64_t>(seed) ^ 0x5DEECE66D;
    unsigned short words[3];
    // The low 48 bits are split into three words, lowest first, as jrand48 expects its state.
    for (int i = 0; i < 3; ++i) words[i] = static_cast<unsigned short>(state >> 16 * i);
    // The longest case takes three draws, so a fourth is needed to see where it stopped.
    Ints draws(4);
    for (int& draw : draws) draw = static_cast<int>(std::labs(::jrand48(words)));
    return draws;
}

TEST(RandomEx, EveryOperationKeepsItsResultAndItsNumberOfDraws) {
    const std::vector<DbasePtr> records{Dbase::New(), Dbase::New({{"w", 1}}), Dbase::New({{"w", 2}})};
    // The 64-bit weight 9 counts for nothing: the total is 1 + 1 = 2 and key 2 is never chosen.
    // Keys are tried from 3 down, or from 1 up when the flag is true.
    const std::map<int, Value, std::greater<>> weights{{1, 1}, {2, std::int64_t{9}}, {3, std::uint8_t{1}}};
    for (std::int64_t seed = -20; seed < 20; ++seed) {
        const Ints draws = Reference(seed * 7919);
        const int d = draws[0];
        // Results are written in terms of the first draw, d. Reversed bounds are swapped: Next(7,
        // 3) gives 3 + d % 4 and leaves out the 7, while Select(7, 3) gives 3 + d % 5 and includes
        // it.
        const struct {
            std::function<int(RandomEx&)> call;
            int result;
            std::size_t drawCount;
        } cases[] = {
            {[](RandomEx& r) { return r.Next(0); }, 0, 0},
            {[](RandomEx& r) { return r.Next(-5); }, d % 5, 1},
            {[](RandomEx& r) { return r.Next(7, 3); }, 3 + d % 4, 1},
            {[](RandomEx& r) { return r.Select(7, 3); }, 3 + d % 5, 1},
            {[](RandomEx& r) { return r.Select(4, 4); }, 4, 0},
            {[](RandomEx& r) { return r.Select(INT32_MIN, INT32_MAX); }, INT32_MIN, 0},
            {[](RandomEx& r) { return r.NextEven(-3, -1); }, -2, 1},
            {[](RandomEx& r) { return r.NextEven(0, INT32_MAX); }, d % (1 << 30) * 2, 1},
            {[](RandomEx& r) { return r.NextOdd(6, 0); }, 1 + d % 3 * 2, 1},
            {[](RandomEx& r) {
                 // Zero and negative weights are passed over, so the total is 10: a remainder of 4
                 // picks index 1 and one of 7 picks index 3.
                 return r.Select(Ints{0, 5, -1, 5}, 0);
             },
             d % 10 < 5 ? 1 : 3, 1},
            {[](RandomEx& r) {
                 return r.Select(Ints{0, 0}, 0);
             },
             -1, 0},
            {[](RandomEx& r) { return r.Select(Ints{1}, 3); }, d % 3 == 0 ? 0 : -1, 1},
            {[](RandomEx& r) {
                 // Each half counts as zero, so there is nothing to choose from and no draw is
                 // spent.
                 return r.Select(Doubles{0.5, 0.5}, 0);
             },
             -1, 0},
            {[](RandomEx& r) {
                 return r.Select(Doubles{1.5, 1.5, 1e300}, 0);
             },
             0, 1},
            {[](RandomEx& r) {
                 // With a single candidate the answer is settled, and again no draw is spent.
                 return r.NextIndexFrom(Ints{0, 3}, 0);
             },
             1, 0},
            {[](RandomEx& r) {
                 // The total is 4: remainders 0 and 1 pick the first entry, 2 and 3 the second.
                 return r.NextIndexFrom(Ints{2, 2}, -1);
             },
             d % 4 / 2, 1},
            {[&](RandomEx& r) { return r.Select(records, "w", 0); }, d % 3 == 0 ? 1 : 2, 1},
            {[&](RandomEx& r) { return r.Select(weights); }, d % 2 == 0 ? 3 : 1, 1},
            {[&](RandomEx& r) { return r.Select(weights, true); }, d % 2 == 0 ? 1 : 3, 1},
            {[](RandomEx& r) {
                 // Three items take three draws, so even the last place, which has no choice left,
                 // uses one.
                 return r.ResortList(Ints{10, 11, 12})[0];
             },
             10 + d % 3, 3},
        };
        for (const auto& entry : cases) {
            RandomEx random(seed * 7919);
            ASSERT_EQ(entry.call(random), entry.result) << "case " << &entry - cases;
            // The next value reveals how many draws the call used: after a call that took none it
            // must still be the first.
            ASSERT_EQ(random.Next(), draws[entry.drawCount]) << "case " << &entry - cases;
        }
    }
}

TEST(RandomEx, RefusesBeforeDrawing) {
    RandomEx random(42);
    // The upper bound is excluded, so the range holds only 3, and the odd case below holds only 2.
    EXPECT_RAISES(random.NextEven(3, 4), ErrorKind::InvalidArgument, "Can't generate even number.");
    EXPECT_RAISES(random.NextOdd(2, 3), ErrorKind::InvalidArgument, "Can't generate odd number.");
    EXPECT_RAISES(random.SelectNFromM(3, 4), ErrorKind::InvalidArgument);
    EXPECT_RAISES(random.SelectNFromM(-1, -2), ErrorKind::InvalidArgument);
    EXPECT_RAISES(random.SelectNFromM(70000, 1), ErrorKind::InvalidArgument);
    EXPECT_RAISES(random.SelectItem(Ints{}), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(RandomEx::QueryInt(*Dbase::New({{"w", 1.0}}), "w"), ErrorKind::InvalidCast);
    // Had any refused call drawn a number, this would no longer be the first one.
    EXPECT_EQ(random.Next(), Reference(42)[0]);
}

}  // namespace
}  // namespace pyrrin
