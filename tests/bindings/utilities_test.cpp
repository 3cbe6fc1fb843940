/*
 * Checks the general helpers that scripts call: weighted picks, in-place sorting, text, path and
 * geometry functions, and type lookup by name. The first three tests each run one Lua chunk in a
 * fresh Script, where equal and raises do the checking and EXPECT_TRUE takes the outcome. The last
 * keeps two Scripts alive together, because type lookup searches across their domains.
 */
#include "script/type_util.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

// A list of weights gives a zero-based index, or -1 when it is empty or nil; a map with no second
// argument gives the key itself, and 0 for nil. In {0, 5} the first entry has no weight, so even a
// second argument of 0 picks index 1.
TEST(UtilityBindings, RandomPicksTakeTables) {
    EXPECT_TRUE(Script().Runs(R"(
        local random = RandomEx.new(42)
        equal(random:Next(), 1170105035)
        equal(random:GetSeed(), 42)
        equal(random:Select(4, 4), 4)
        equal(random:Select({0, 5}, 0), 1)
        equal(random:Select({1.5, 1.5}, 0), 0)
        equal(random:Select({}, 0), -1)
        equal(random:Select(nil, 0), -1)
        equal(random:Select({[7] = 0, [9] = 3}), 9)
        equal(random:Select(nil), 0)
        equal(random:Next(1) + random:Next(8, 7), 7)
        local heavy = Dbase.new()
        heavy:Set("w", 2)
        equal(random:Select({Dbase.new(), heavy}, "w", 0), 1)
        local item = {}
        equal(random:SelectItem({item}), item)
        equal(random:ResortList({item})[0], item)
        equal(#random:SelectItems({1, 2, 3}, 2) + #RandomEx.I:SelectNFromM(5, 3), 5))"));
}

// The bounds of _QuickSortX are zero-based and inclusive: 0 to 1 covers both records, and 2 is
// outside. Sorting puts value 2 with index 1 before value 8 with index 0, so the rearranged list
// reads "ba".
TEST(UtilityBindings, SortsWorkInPlace) {
    EXPECT_TRUE(Script().Runs(R"(
        local function difference(a, b) return a - b end
        local numbers = {3, 1.5, 1}
        QuickSortX.SortX(numbers, difference, true)
        equal(table.concat(numbers, " "), "1 1.5 3")
        raises("refused", QuickSortX.SortX, numbers, function() error("refused") end, false)
        equal(table.concat(numbers, " "), "1 1.5 3")
        QuickSortX.SortX(nil, difference, true)

        local rows = {{n = 1}, {n = 9}}
        QuickSortX._QuickSortX(rows, function(row) return row.n end, false)
        equal(rows[1].n, 9)

        local records, sorted = {QuickSortX.ValueInfo.new(0, 8), QuickSortX.ValueInfo.new(1, 2)}, {}
        QuickSortX._QuickSortX(records, 0, 1, true)
        raises("outside", QuickSortX._QuickSortX, records, 0, 2, true)
        QuickSortX.RearrangeByValues(records, {"a", "b"}, sorted)
        equal(table.concat(sorted), "ba"))"));
}

// Distance leaves z out and takes the larger gap: 3 and 4 give 4, not 5.
TEST(UtilityBindings, TextsPathsAndGeometry) {
    EXPECT_TRUE(Script().Runs(R"(
        equal(StringUtil.FormatString("{0}-{1:F2}", 1, 0.5), "1-0.50")
        equal(StringUtil.FormatString("{{0}}"), "{{0}}")
        equal(StringUtil.ImplodeString({"a", "", "b"}, ","), "a,,b")
        equal(StringUtil.ImplodeString({}, ","), nil)
        equal(StringUtil.ToHexString(StringUtil.FromHexString("0aff0G")), "0AFF0F")
        raises("Invalid hex string:abc", StringUtil.FromHexString, "abc")
        equal(PrettyPrint.Print({1, "a"}), '{{ 1, "a" }}')
        equal(AssetPath.GetFileNameWithoutExtension("a/b.c"), "b")
        equal(AssetPath.GetFileName(nil), nil)
        equal(MathUtils.ClampInt(5, 10, 0), 0)
        assert(MathUtils.CompareFloat(1, 1.05, 0.1) and MathUtils.LessFloat(1, 1.5, 0.1))
        equal(MathUtils.Distance(Vector3.new(0, 0, 0), Vector3.new(3, 4, 100)), 4)
        equal(MathUtils.IntersectTowardsRect(Rect.new(0, 0, 10, 10), Vector2.new(20, 5)), Vector2.new(10, 5)))"));
}

TEST(UtilityBindings, TypesAreFoundInLoadOrder) {
    // The game is constructed first but loads second, so finding the launcher's Ui.Shop shows that
    // load order decides. Once the launcher closes, the same name leads to the game's class.
    Script game, launcher;
    launcher.domain.Load("class('Ui.Shop').stage = 'launcher'; class('Ui.Deep.Row')");
    game.domain.Load("class('Ui.Shop').stage = 'game'; class('Ui.Bag')");
    EXPECT_EQ(script::TypeUtil::GetType("Ui.Shop").Get<std::string>("stage"), "launcher");
    EXPECT_EQ(script::TypeUtil::GetAssemblyByTypeName("Ui.Bag")->Globals(), game.domain.Globals());
    EXPECT_EQ(script::TypeUtil::GetNameSpaceTypes("Ui").size(), 3u);
    launcher.domain.Close();
    EXPECT_TRUE(game.Runs("equal(TypeUtil.GetType('Ui.Shop').stage, 'game'); equal(TypeUtil.GetType('ui.shop'), nil)"));
}

}  // namespace
}  // namespace pyrrin::test
