/*
 * Checks how Lua values become entries of the native containers Dbase and List, and how those
 * behave when scripts read and change them. A value's kind is fixed as it enters a container, from
 * its Lua type and size or from an explicit Kind wrapper. Native containers are live objects
 * shared with C++, whereas plain Lua tables are converted on entry.
 */
#include "fixed/float.h"
#include "script/binder.h"
#include "support/script.h"

namespace pyrrin::script {
namespace {

class ScriptData : public testing::Test {
protected:
    // Collecting at each step makes a value that nobody keeps alive disappear at once, so a
    // missing reference fails here and not at random.
    ScriptData() { lua.domain.CollectAtEveryStep(); }

    // Static because the member lua is initialised with it before the constructor body runs.
    static SurfacePtr Surface() {
        Binder binder;
        binder.Struct<Float>("Float").Constant("PI", Float::PI);
        return std::move(binder).Finish();
    }

    test::Script lua{Surface()};
};

TEST_F(ScriptData, ValuesEnterARecordUnderTheirKind) {
    // 2147483647 is the largest int32, so one more moves to int64. An array takes a kind that
    // holds its elements: 1 and 2.5 make double[], and 1 with 1 << 40 makes int64[].
    const std::pair<const char*, const char*> cases[] = {
        {"2147483647", "int32"},
        {"2147483648", "int64"},
        {"3.0", "double"},
        {"Kind.int64(5)", "int64"},
        {"Kind.uint8(5)", "uint8"},
        {"Kind.float(0.5)", "float"},
        {"Kind.char('中')", "char"},
        {"Kind.decimal(1.5)", "decimal"},
        {"Dbase.new({pi = Float.PI}).pi", "Float"},
        {"Kind.bytes('\\0\\255')", "uint8[]"},
        {"{1, 2}", "int32[]"},
        {"{1, 2.5}", "double[]"},
        {"{1, 1 << 40}", "int64[]"},
        {"{{a = 1}}", "Dbase[]"},
        {"Kind.list(Kind.int64)({1})", "List<int64>"},
    };
    for (const auto& [source, kind] : cases) {
        const auto record = lua.Run<DbasePtr>(fmt::format("local db = Dbase.new(); db.k = {}; return db", source));
        EXPECT_EQ(record->Query("k").TypeName(), kind) << source;
    }
    EXPECT_TRUE(lua.Fails("Kind.uint8(256)", "expected uint8, got number 256"));
}

TEST_F(ScriptData, RecordsAreLiveAndMembersHideEntries) {
    // db.Count is the number of entries, 3, and hides the entry of that name, which Query still
    // reaches. In the loop, b is removed before its turn and skipped, and late is added too late
    // to be visited. Dbase.new(false) ignores the case of keys, even for the pair U+10400 and
    // U+10428, but a copy of it does not. Defaults can be read without counting as contained.
    EXPECT_TRUE(lua.Runs(R"(
        local db = Dbase.new({b = {x = 1}, a = "text", Count = 7})
        equal(db.Count, 3); equal(db:Query("Count"), 7); equal(#db, 3); equal(db.missing, nil)
        assert(rawequal(db.b, db.b))
        db.b.x = 2
        equal(db:Query("b").x, 2)
        local keys = {}
        for key in pairs(db) do keys[#keys + 1] = key; db:Remove("b"); db.late = 1 end
        equal(table.concat(keys, " "), "Count a")
        local found, value = db:TryGetValueString("a")
        equal(found, true); equal(value, "text")
        raises("InvalidCast", db.TryGetValueInt, db, "a")
        raises("Dbase.Count cannot be assigned", function() db.Count = 1 end)

        equal(Dbase.new({"a", 1, 5, 2, "b"}).a, 1)
        local loose = Dbase.new(false); loose.Key = 1
        equal(loose.KEY, 1); equal(Dbase.new(loose).KEY, nil)
        loose["\u{10400}"] = 2
        equal(loose["\u{10428}"], 2)
        local object = ObjectDbase.new(); object:SetDefaultDb({hp = 5})
        equal(object.hp, 5); equal(object:ContainsKey("hp"), false)
        ReadOnlyDbase.new(object).mp = 1
        equal(Dbase.RestoreJson(tostring(object)).mp, 1)
    )"));
}

TEST_F(ScriptData, ListsCountFromZeroAndKeepTheirKind) {
    // The list runs from 30 10 through 40 35 10 20 to 35 10 20 before sorting. A comparer that
    // answers at random may leave any order, but no item may be lost or doubled, so the sum stays
    // 10 + 20 + 35 = 65.
    EXPECT_TRUE(lua.Runs(R"(
        local list = List.new(Kind.int64, {30, 10})
        list:Add(20); list:Insert(0, 40); list[1] = 35
        equal(list:IndexOf(20), 3); assert(list:Remove(40))
        list:Sort(function(a, b) return a - b end)
        local text = ""
        for index, item in pairs(list) do text = text .. index .. "=" .. item .. " " end
        equal(text, "0=10 1=20 2=35 ")
        list:Sort(function() return math.random(-1, 1) end)
        equal(list[0] + list[1] + list[2], 65)
        raises("IndexOutOfRange", function() return list[3] end)
        raises("expected int64, got string", list.Add, list, "x")
        raises("List.size does not exist", function() return list.size end)

        local any, state = List.new(), {}
        any:Add(state); assert(rawequal(any[0], state))
        equal(Dbase.new({byId = {[7] = "seven"}}).byId[7], "seven")
    )"));
}

TEST_F(ScriptData, HostileTablesAreRefusedOrCopiedOnce) {
    // A table that contains itself is stopped by the depth limit. The doubled table has 100 levels
    // and would unfold into 2^100 leaves, so each shared table must be converted once and reused,
    // which rawequal confirms.
    EXPECT_TRUE(lua.Runs(R"(
        local db, loop, wide = Dbase.new(), {}, {1}
        loop.self = loop
        raises("nested deeper", db.Set, db, "k", loop)
        raises("all strings or all int32", db.Set, db, "k", {1, a = 2})
        for _ = 1, 100 do wide = {wide, wide} end
        db.k = wide
        assert(rawequal(db.k[0], db.k[1]))
    )"));
}

}  // namespace
}  // namespace pyrrin::script
