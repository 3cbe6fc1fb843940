/*
 * Pins down the arithmetic behind game values: a forgiving expression evaluator, clamped and
 * scaled integers, bit fields inside stored numbers, step and speed-up sums, records used as
 * number tables, and seeded bit patterns. Tables of inputs and results carry much of the work,
 * with rows at the integer limits where a careless sum would overflow. The tests build their own
 * records and lists, so they share no state.
 */
#include <gmock/gmock.h>

#include "data/value_list.h"
#include "services/game/bit_operation.h"
#include "services/game/math_bits.h"
#include "services/game/utils2.h"
#include "services/game/uutils.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Eval, IsLenientAboutEverything) {
    // Input that makes little sense still gives a number where one can be read: "-5" gives 5,
    // "10/0" hands back 10 and "1 2" reads as 12. An empty Value means that nothing could be
    // evaluated, as for "3(4)" or "1.2.3+1".
    const std::pair<const char*, Value> cases[] = {
        {"1+2*3", 7.0}, {"(1+2)*3", 9.0}, {"7-2-1", 4.0}, {"8/2/2", 2.0},  {"1,000+.5", 1000.5}, {"10/0", 10.0},
        {"-5", 5.0},    {"2*-3", 2.0},    {"*", 0},       {"1 2", 12.0},   {"2)+3", 5.0},        {"2*(3+4", 14.0},
        {"3(4)", {}},   {"abc", {}},      {" ", {}},      {"1.2.3+1", {}}, {"٣+1", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(UUtils::Eval(text), value) << text;
    EXPECT_EQ(UUtils::EvaluatorInstance::BuildingRPN("(1+2)*3"), " 1 2 +  3 * ");
}

TEST(Utils2, LimitAddReportsOnlyAChangeThatWasCutShort) {
    // No row expects a change of 77, so finding it afterwards proves that the output was not
    // written.
    constexpr int UNTOUCHED = 77;
    // Each row holds start, amount, result and reported change, within limits of 0 and 100. 90 +
    // 30 stops at 100 and reports 10; 10 + 20 fits, so nothing is reported. A start of 120 is
    // already over the limit and stays there with a change of 0.
    const std::array<int, 4> cases[] = {{90, 30, 100, 10},       {120, 5, 120, 0},         {10, -30, 0, -10},
                                        {10, 20, 30, UNTOUCHED}, {90, INT32_MAX, 100, 10}, {-1, INT32_MIN, 0, 1}};
    for (const auto& [start, add, result, change] : cases) {
        int applied = UNTOUCHED;
        EXPECT_EQ(Utils2::LimitAdd(applied, start, add, 100, 0), result);
        EXPECT_EQ(applied, change);
    }
}

TEST(Utils2, ScalingWrapsAndNeverTraps) {
    // The product 6,000,000,000 loses one 2^32, or 4,294,967,296, which leaves 1,705,032,704.
    EXPECT_EQ(Utils2::GetIntValue(2000000000, 3, 1), 1705032704);
    EXPECT_EQ(Utils2::GetInt64Value(5, 5, 0), 0);
    // The true quotient, 2^63, does not fit in 64 signed bits, and a plain division would be
    // undefined in C++.
    EXPECT_EQ(Utils2::GetInt64Value(INT64_MIN, 1, -1), INT64_MIN);
}

TEST(Utils2, FragmentsStayInsideTheirBits) {
    // Fragment 2 of width 4 is the second hex digit from the right, the 2 in 0x4321. Adding 20
    // stops at F and adding -3 stops at 0, so no neighbour changes, while setting 0x1A keeps just
    // the low digit A.
    const std::tuple<decltype(&Utils2::AddFragmentValue), int, Value> cases[] = {
        {Utils2::AddFragmentValue, 20, std::int64_t{0x43F1}}, {Utils2::AddFragmentValue, -3, std::int64_t{0x4301}},
        {Utils2::SubFragmentValue, 1, std::int64_t{0x4311}},  {Utils2::SetFragmentValue32, 0x1A, 0x43A1},
        {Utils2::AddFragmentValue32, INT32_MAX, 0x43F1},      {Utils2::SubFragmentValue32, INT32_MIN, 0x43F1},
    };
    for (const auto& [change, amount, stored] : cases) {
        const DbasePtr db = Dbase::New({{"k", 0x4321}});
        change(*db, "k", 4, 2, amount);
        EXPECT_EQ(db->Query("k"), stored) << amount;
    }
    const DbasePtr db = Dbase::New({{"k", -1}});
    // Fragments count from 1, so the sixteenth of width 4 holds the top bits of a 64-bit value. It
    // reads 15 because -1 keeps its sign when widened.
    EXPECT_EQ(Utils2::GetFragmentValue(*db, "k", 4, 16), 15);
    EXPECT_EQ(Utils2::GetFragmentValue32(*db, "k", 4, 8), 15);
    for (const int index : {9, 0, INT32_MIN}) {
        EXPECT_RAISES(Utils2::GetFragmentValue32(*db, "k", 4, index), ErrorKind::IndexOutOfRange);
    }
    // A field of all 64 bits replaces the whole value; building its mask with a shift by 64 would
    // be undefined in C++.
    EXPECT_EQ(MathBits::SetFieldLongValue(5, 0, 64, -2), -2);
    EXPECT_EQ(MathBits::SetFieldIntValue(5, 99, 0, -2), 5);
}

TEST(Utils2, FillStepValueCountsTheStepsCrossed) {
    // step, value; then total, value, output and whether it is full.
    const std::array<int, 6> cases[] = {{10, 20, 35, 0, 2, 0},
                                        {10, 90, 100, 5, 9, 1},
                                        {0, 85, 100, 0, 0, 1},
                                        {10, INT32_MAX, 100, INT32_MAX - 85, 9, 1}};
    for (const auto& c : cases) {
        // The running total starts at 15 with a cap of 100. Adding 20 gives 35 and crosses 20 and
        // 30, hence two steps; adding 90 uses 85, leaves 5 and crosses the nine marks from 20 to
        // 100.
        std::array<int, 6> got{c[0], c[1], 15, c[1], 0, 0};
        got[5] = Utils2::FillStepValue(100, c[0], 1, got[2], got[3], got[4]);
        EXPECT_EQ(got, c);
    }
}

TEST(Utils2, SpeedUpsAreSettledUpToTheFirstThatRunsOut) {
    std::vector<Utils2::SpeedUpDataPtr> datas;
    for (const Utils2::SpeedUpData& data : {Utils2::SpeedUpData{"a", 35, 2}, {"b", 200, 3}, {"over", 9, 100}}) {
        datas.push_back(std::make_shared<Utils2::SpeedUpData>(data));
    }
    // Time advances in whole tens: the 35 of "a" allows three, hence 30, and the speeds 2 and 3
    // add up to 5. The 9 of "over" allows none, so its 100 is left out.
    const auto settled = Utils2::GetSpeedUpValue(0, 100, 10, datas);
    EXPECT_EQ(settled->toTime, 30);
    EXPECT_EQ(settled->speed, 5);
    EXPECT_EQ(Utils2::GetSpeedUpValue(0, 5, 10, datas), nullptr);
    EXPECT_EQ(Utils2::GetSpeedUpValue(7, 100, 0, datas)->toTime, 7);
}

TEST(Utils2, ARecordOrListCanBeAddedToItself) {
    const DbasePtr db = Dbase::New({{"a", 1}, {"b", std::int64_t{2}}});
    Utils2::AddIntDbase(*db, db.get());
    EXPECT_EQ(db->Query("b"), Value(4));
    EXPECT_EQ(Utils2::CalcDbaseValue(*db), 6);

    const ValueListPtr list = ValueList::ListOf<int>({1, 2, 3});
    // The count is cut to the two items after index 1, and the items being appended must not be
    // read again as source.
    Utils2::AddRange(*list, *list, 1, INT32_MAX);
    EXPECT_THAT(list->ToVector<int>(), testing::ElementsAre(1, 2, 3, 2, 3));
}

TEST(Utils2, RecordKeysBecomeDistinctIntegers) {
    const DbasePtr row = Dbase::New();
    const IntDictPtr byId = Utils2::ConvertDbaseToIntDictionary(Dbase::New({{" +7", row}, {"-2", "text"}}).get());
    EXPECT_EQ(byId->Get(-2), Value());
    EXPECT_EQ(Utils2::ConvertIntDictionaryToDbase(byId.get())->Query("7"), Value(row));
    // Both keys read as 7, and refusing them keeps one row from silently replacing the other.
    EXPECT_RAISES(Utils2::ConvertDbaseToIntDictionary(Dbase::New({{"7", row}, {"07", row}}).get()),
                  ErrorKind::InvalidArgument);
}

TEST(BitOperation, HasExactlyTheAskedHitsInEveryPeriod) {
    for (const auto& [length, hits] : {std::pair{64, 10}, {128, 100}, {500, 128}, {3, 0}}) {
        const BitOperation pattern(length, hits, 42);
        int found = 0;
        // Index -1 must count as a miss, and the rest spans exactly two periods. A length of 500
        // repeats after 128, so 128 hits fill it completely.
        for (int i = -1; i < 2 * std::min(length, 128); ++i) found += pattern.CheckBit(i);
        EXPECT_EQ(found, 2 * hits);
    }
    EXPECT_RAISES(BitOperation(0, 0, 1), ErrorKind::InvalidArgument);
    EXPECT_RAISES(BitOperation(8, 9, 1), ErrorKind::InvalidArgument);
}

}  // namespace
}  // namespace pyrrin
