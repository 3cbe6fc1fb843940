/*
 * Checks the game's helper functions for numbers, bit fields, records, paths and text filters when
 * scripts call them with plain Lua tables. Most checks compare one call with a fixed result;
 * others show that a table passed in is itself changed. Integer width is a recurring concern,
 * because Lua has 64-bit integers while some helpers work in 32 bits. The text tests also use
 * shared filter objects, whose word lists and options carry over from one step to the next.
 */
#include "support/script.h"

namespace pyrrin {
namespace {

TEST(GameValueBindings, OutArgumentsComeBackAsExtraResults) {
    // A function's own result comes first and the out values follow; select(2, ...) drops that
    // first result. An index past the end gives the last element. Fields count from 1, so field 2
    // of width 4 starts at bit 4, and adding 99 stops at its maximum, 15. AddRange starts at index
    // 1 and cuts the count of 9 to the one row left. ExistBit is true when one listed bit is set
    // and false for an empty list.
    EXPECT_TRUE(test::Script().Runs(R"(
        equal(table.concat({Utils2.LimitAdd(30, 90, 30, 100, 0)}, " "), "100 10")
        equal(table.concat({select(2, Utils2.FillStepValue(100, 10, 1, 15, 90, 0))}, " "), "100 5 9")
        equal(Utils2.GetSpeedUpValue(0, 100, 10, {Utils2.SpeedUpData.new("a", 35, 2)}).toTime, 30)
        equal(Utils2.SafeGetIndex({7, 8.5}, 10), 8.5)
        equal(Utils2.GetIntValue(1000, 150, 100), 1500)

        local db = Dbase.new()
        Utils2.AddFragmentValue(db, "k", 4, 2, 99)
        equal(MathBits.GetFieldLongValue(db.k, 4, 4), 15)
        equal(MathBits.GetTotalFlagBits({-1, 3}), 66)
        local rows = {db}
        Utils2.AddRange(rows, {db, db}, 1, 9)
        equal(#rows, 2)

        local dots = MultiRedPot.new(4)
        dots:SetBits(3, true)
        assert(dots:ExistBit(3) and dots:ExistBit({0, 3}) and not dots:ExistBit({}))
        assert(BitOperation.new(8, 8, 1):CheckBit(5))
        equal(UUtils.Eval("(3+4)*2"), 14)
    )"));
}

TEST(GameValueBindings, NumbersKeepTheirWidth) {
    // The 32-bit helper wraps: 6000000000 - 2^32 is 1705032704, while the long version keeps the
    // full product. SetFragmentValue keeps only the low bits that fit, so 0x1AB becomes 0xAB in
    // the sixth byte, and the other bytes are untouched. A field that reaches the top bit reads
    // back without sign extension, as 0xF0.
    EXPECT_TRUE(test::Script().Runs(R"(
        local bag, loot = Dbase.new(), Dbase.new()
        loot:Set("gold", 0x7FFFFFFF)
        Utils2.AddIntDbase(bag, loot)
        Utils2.AddIntDbase(bag, nil)
        equal(Utils2.CalcDbaseValue(bag), 0x7FFFFFFF)
        Utils2.AddInt64Dbase(bag, loot)
        equal(bag.gold, 0xFFFFFFFE)
        Utils2.SetFragmentValue(bag, "gold", 8, 6, 0x1AB)
        equal(bag.gold, 0xAB00FFFFFFFE)
        equal(Utils2.GetFragmentValue(bag, "gold", 8, 6), 0xAB)

        equal(Utils2.GetInt64Value(3, 1 << 40, 1 << 33), 384)
        equal(Utils2.GetLongValue(2000000000, 3, 1), 6000000000)
        equal(Utils2.GetIntValue(2000000000, 3, 1), 1705032704)
        equal(MathBits.GetFieldIntValue(MathBits.SetFieldIntValue(0, 28, 4, 0x1F), 24, 8), 0xF0)
        equal(MathBits.SetFieldLongValue(1, 63, 1, 1), math.mininteger + 1)
        assert(Utils2.IsValidNumber("１2") and not Utils2.IsValidNumber("-2"))

        local boost = Utils2.SpeedUpData.new("a", 0, 0)
        boost.toTime, boost.speed = 1 << 40, 3
        equal(Utils2.GetSpeedUpValue(0, 100, 10, {boost}).speed, 3)
        equal(Utils2.GetSpeedUpValue(0, 5, 10, {boost}), nil)
    )"));
}

TEST(GameValueBindings, InPlaceOperationsWriteBackIntoTables) {
    // Changes go into the caller's own table, and entries that are not involved keep their
    // identity, as the note does. Setting byte 2 of gem to 7 turns 2 into 0x702. A read that runs
    // out of bytes leaves the row without the new key. Sorting with false puts the largest first
    // and moves the row tables themselves, not copies.
    EXPECT_TRUE(test::Script().Runs(R"(
        local note = {text = "kept"}
        local bag = {gold = 1, gem = 2, note = note}
        Utils2.AddIntDbase(bag, {gold = 5})
        equal(bag.gold, 6); equal(bag.gem, 2)
        assert(rawequal(bag.note, note))
        Utils2.SetFragmentValue(bag, "gem", 8, 2, 7)
        equal(bag.gem, 0x702)
        Utils2.AddFragmentValue32(bag, "fresh", 4, 1, 3)
        equal(bag.fresh, 3)
        Utils2.SubFragmentValue32(bag, "fresh", 4, 1, 1)
        equal(bag.fresh, 2)
        Utils2.AddInt64Dbase(bag, {gold = 1 << 40})
        equal(bag.gold, (1 << 40) + 6)

        local writer = PacketWriter.new("")
        writer:WriteUint16(9)
        local row = {old = 1}
        local back = PacketReader.new(writer:ToArray()):ReadDbase(row, {"n"}, {"uint16"})
        equal(row.n, 9); equal(back.n, 9); equal(row.old, 1)
        raises("bytes are needed", function() PacketReader.new(""):ReadDbase(row, {"late"}, {"uint16"}) end)
        equal(row.late, nil)

        local first, second = {n = 1}, {n = 9}
        local rows = {first, second}
        QuickSortX._QuickSortX(rows, function(row) return row.n end, false)
        assert(rawequal(rows[1], second) and rawequal(rows[2], first))
    )"));
}

TEST(GameValueBindings, PathsAreFoundOnLuaTablesAndGrids) {
    // Cells holding 1 can be walked. The result is a flat list of coordinates indexed from 0,
    // without the start, so two steps give four numbers. FindPaths2 may go diagonally and needs
    // one step on the second grid, where FindPaths finds no way and returns nil.
    EXPECT_TRUE(test::Script().Runs(R"(
        local steps = PathFinder.FindPaths(0, 0, 1, 1, {{1, 0}, {1, 1}})
        equal(#steps, 4)
        equal(steps[0], 1)
        local grid = PathFinder.Convert2TwoDimArray({{1, 0}, {0, 1}})
        equal(#PathFinder.FindPaths2(0, 0, 1, 1, grid), 2)
        equal(PathFinder.FindPaths(0, 0, 1, 1, Utils2.ConvertTwoDimArray(grid)), nil)
    )"));
}

TEST(TextFormatBindings, PropertiesTablesAndFiltersWorkFromScripts) {
    // Keys ignore case and the first value loaded wins, so port stays 7000 after the command line
    // offers 1. CsvHelper keeps the quotes around a field and CsvStandard removes them. ZZ in base
    // 36 is 35 * 36 + 35 = 1295. The tree skips "-" while matching but masks it too, which gives
    // three stars for "a-b". The regex filter writes four stars for a three-letter match, and
    // option 0 makes it case-sensitive.
    EXPECT_TRUE(test::Script().Runs(R"(
        local properties = Properties.new()
        properties:LoadFromText("Port = 7000")
        properties:LoadFromCommandLine("skip -Dport=1 -Dname=a", function(args, i) return i + 1 end)
        equal(properties:GetPropertyInt("port", 0), 7000)
        equal(Properties.new(properties):GetProperty("name"), "a")
        equal(Properties.I:GetProperty("name"), nil)

        equal(CsvHelper.TryParse('a,"b,c"')[0][1], '"b,c"')
        equal(CsvStandard.new('a,"b,c"'):ReadWhole()[0][1], "b,c")
        equal(Radix36Util.ConvertTo10("ZZ"), 1295)

        local tree = FTree.new()
        tree:InsertNoSense("-")
        tree:InsertWord("ab")
        equal(tree:Filter("a-b"), "***")
        assert(tree:Validate("ba") and tree:Validate(nil) and not tree:Validate("A-B"))
        WordFilter.I = WordFilter.new()
        WordFilter.I:LoadBanWords("坏蛋", nil)
        equal(WordFilter.I:FiltrateSensitiveWord("大坏蛋"), "大**")
        WordFilter.I:LoadBanNameWords("gm")
        assert(WordFilter.I:HasntSensitiveWord("GM") and not WordFilter.I:HasntGameBandWord("GM"))
        RegexFilter.I:UpdateRegexWords({"b.d"})
        equal(RegexFilter.I:FiltrateSensitiveWord("BAD"), "****")
        equal(RegexFilter.I:GetRegexWords()[0], "b.d")
        RegexFilter.I:SetRegexOption(0)
        assert(RegexFilter.I:HasntSensitiveWord("BAD") and not RegexFilter.I:HasntSensitiveWord("bad"))
    )"));
}

}  // namespace
}  // namespace pyrrin
