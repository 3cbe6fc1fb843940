/*
 * Runs Lua snippets against a set of toy C++ classes and checks how the binder carries calls,
 * values and errors between the two languages. Most checks sit inside the snippets, where equal
 * and raises report a mismatch; others evaluate a script value and inspect it in C++. The rules
 * under test are that classes keep their identity, structs are copied, native sequences count from
 * zero, and mistakes are reported with class, member and argument position.
 */
#include "script/binder.h"

#include "support/errors.h"
#include "toy_surface.h"

namespace pyrrin::toys {
namespace {

using Binding = ScriptTest;

TEST_F(Binding, ValuesCrossBothWays) {
    // Lua integers are signed 64-bit, so the largest uint64 comes back as -1. An omitted optional
    // becomes nil and stays distinct from an empty string. Unpacking an empty table from 1 to 500
    // passes 500 nils, and each must be counted. Dividing 7 by 2 returns two results, 3 and the
    // difference 5. Values without a C++ counterpart have to return as the very same Lua object,
    // hence rawequal.
    EXPECT_TRUE(lua.Runs(R"(
        equal(Echo.bool(false), false); equal(Echo.uint8(255), 255); equal(Echo.int32(3.0), 3)
        equal(Echo.uint64(-1), -1); equal(Echo.bytes("a\0\255"), "a\0\255")
        equal(Echo.optional(), nil); equal(Echo.optional(""), "")
        equal(select("#", Echo.all()), 0); equal(select("#", Echo.all(table.unpack({}, 1, 500))), 500)
        equal(Echo.longs(Echo.longs({4, 5}))[0], 4)
        equal(Echo.grid({{}, {Vector2.new(7, 8)}})[1][0].x, 7)
        equal(Echo.map(Echo.map({[-2] = "x"}))[-2], "x")
        local quotient, difference = Probe.Divide(7, 2)
        equal(quotient, 3); equal(difference, 5); equal(Keeper.LIMIT, 12)
        for _, same in ipairs({{}, print, Dog.new(), Dog, coroutine.running(), nil}) do
            assert(rawequal(Echo.value(same), same))
        end
    )"));
    EXPECT_EQ(lua.Eval<Value>("Echo.longs({1})").TypeName(), "int64[]");
    EXPECT_EQ(script::Unbox<Vector2>(lua.Eval<Value>("Vector2.new(1, 2)"))->y, 2);
}

TEST_F(Binding, MistakesNameClassMemberPositionAndExpectation) {
    // Numbers are never rounded and strings never parsed to make them fit. An omitted argument
    // reads as no value, while an explicit nil counts as one, so Divide(1, 2, nil) has three
    // arguments. An inherited method is reported under the class that declares it, as in
    // Animal.Feed. Errors raised by the C++ side, such as DivideByZero, also get the script
    // position in front.
    const std::pair<const char*, const char*> cases[] = {
        {"Echo.uint8(256)", "test.lua:1: Echo.uint8: bad argument #1 (expected uint8, got number 256)"},
        {"Echo.int32(1.5)", "expected int32, got number 1.5"},
        {"Echo.int32(0 / 0)", "expected int32"},
        {"Echo.int32('1')", "expected int32, got string"},
        {"Echo.string(1)", "expected string, got number 1"},
        {"Echo.bool(nil)", "expected bool, got nil"},
        {"Echo.longs({1, 'x'})", "bad argument #1 (expected int64[], got table)"},
        {"Echo.longs({a = 1})", "expected int64[]"},
        {"Probe.Divide('a', 'b')", "bad argument #1"},
        {"Probe.Divide(1)", "bad argument #2 (expected int32, got no value)"},
        {"Probe.Divide(1, 2, nil)", "too many arguments (expected 2, got 3)"},
        {"Probe.Divide(1, 0)", "test.lua:1: Probe.Divide: DivideByZero"},
        {"Probe.Pick()", "no overload takes (); expected (any) or (float)"},
        {"Dog.new():Feed('x')", "Animal.Feed: bad argument #1 (expected int32, got string)"},
        {"Dog.new().Sound()", "bad self (expected Animal, got no value); methods are called with ':'"},
        {"Dog.new().Sound(Zoo.I)", "bad self (expected Animal, got Zoo)"},
        {"Dog.new().mood = 1", "Animal.mood: bad value (expected Animal.Mood, got number 1)"},
        {"Dog.new().OnFed:Add(1)", "Event.Add: bad argument #1 (expected function"},
        {"Dog.new().OnFed = print", "Dog.OnFed cannot be assigned"},
        {"Dog.new().age = 1", "Dog.age does not exist"},
        {"return Dog.Missing", "Dog.Missing does not exist"},
        {"Keeper.LIMIT = 1", "Keeper.LIMIT cannot be assigned"},
        {"Keeper.Stray()", "no owner"},
        {"Zoo.I = nil", "NullValue"},
        {"local d = Dog.new(); d.trick = function() end; d:Perform(1)", "bad value from a script (expected int32"},
    };
    for (const auto& [source, message] : cases) EXPECT_TRUE(lua.Fails(source, message)) << source;
}

TEST_F(Binding, TheClosestOverloadWins) {
    // A whole number takes the smallest integer type that holds it, so 1 << 40 goes to int64,
    // while 1.0 stays a float. Kind.int64 forces the type. A Dog prefers its own overload to that
    // of Animal, and values that fit no special overload end at any. A trailing nil counts as an
    // argument and selects the overload with two.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "int32"},
        {"1 << 40", "int64"},
        {"Kind.int64(1)", "int64"},
        {"1.0", "float"},
        {"'1'", "string"},
        {"Animal.new()", "Animal"},
        {"Keeper.Adopt()", "Dog"},
        {"{'a'}", "strings"},
        {"true", "any"},
        {"nil", "any"},
        {"1, nil", "two"},
    };
    for (const auto& [arguments, chosen] : cases) {
        EXPECT_EQ(lua.Eval<std::string>(fmt::format("Probe.Pick({})", arguments)), chosen) << arguments;
    }
}

TEST_F(Binding, AnObjectIsOneValueOfItsMostDerivedClass) {
    // Reading the same object twice must give the same Lua value, or a script could not compare
    // objects or use them as table keys.
    EXPECT_TRUE(lua.Runs(R"(
        local dog = Keeper.Adopt()
        dog.name, dog.mood = "Rex", Animal.Mood.Angry
        Zoo.I.star = dog
        assert(rawequal(Zoo.I.star, dog) and rawequal(dog.bowl, dog.bowl))
        equal(Keeper.Hear(dog), "woof"); equal(Keeper.Hear(nil), "silence")
        assert(Keeper.Is(dog, Dog) and not Keeper.Is(Animal.new(), Dog) and not Keeper.Is(dog, Zoo))
    )"));
    // The cast to a reference throws if the script had stored anything but a Dog.
    EXPECT_EQ(dynamic_cast<Dog&>(*Zoo::I().star).name, "Rex");
    EXPECT_EQ(Zoo::I().star->mood, Mood::Angry);
    lua.Run("Zoo.I = Zoo.new()");
    EXPECT_EQ(Zoo::I().star, nullptr);
}

TEST_F(Binding, StructsAreCopiedAndHaveOperators) {
    // Assigning v copies it, so changing v.x afterwards leaves the dog at (1, 2). The sum (1, 2) +
    // (2, 4), negated, is (-3, -6). Comparing a struct with an unrelated object must say unequal,
    // not raise.
    EXPECT_TRUE(lua.Runs(R"(
        local dog, v = Dog.new(), Vector2.new(1, 2)
        dog.position = v
        v.x = 9
        equal(dog.position, Vector2.new(1, 2))
        equal(-(dog.position + dog.position * 2), Vector2.new(-3, -6))
        assert(v ~= dog and dog ~= v)
    )"));
}

TEST_F(Binding, SequencesAreChangedInPlace) {
    // Changes made by C++ are written back into the caller's table, which also shrinks: 1 2 3
    // turns into 3 2 1 and then 2 1. The meals go from 2 1 to 2 1 7, 5 1 7, 6 5 1 7, 6 5 7 and,
    // reversed, 7 5 6. Index 3 is then one past the end.
    EXPECT_TRUE(lua.Runs(R"(
        local items, dog = {1, 2, 3}, Dog.new()
        Probe.Reverse(items); Probe.DropFirst(items)
        equal(table.concat(items, " "), "2 1")
        local longs = Echo.longs({1, 2})
        Probe.Reverse(longs); equal(longs[0], 2)

        dog.meals = items
        dog.meals:Add(7); dog.meals[0] = 5; dog.meals:Insert(0, 6); dog.meals:RemoveAt(2)
        Probe.Reverse(dog.meals)
        local text = ""
        for index, meal in pairs(dog.meals) do text = text .. index .. "=" .. meal .. " " end
        equal(text, "0=7 1=5 2=6 ")
        raises("IndexOutOfRange", function() dog.meals[3] = 1 end)
    )"));
}

TEST_F(Binding, CallbacksKeepTheirIdentity) {
    const auto dog = std::make_shared<Dog>();
    dog->trick = [](int x) { return 2 * x; };
    lua.Set("dog", dog);
    // Remove has to recognise the function passed to Add, so both must become equal callbacks. The
    // total is 1 from the plain Feed plus 10, and the last Feed adds nothing. Reading trick back
    // gives math.abs itself, not a wrapper.
    EXPECT_TRUE(lua.Runs(R"(
        equal(dog.trick(4), 8)
        local total = 0
        local function eat(animal, amount) assert(rawequal(animal, dog)); total = total + amount end
        dog.OnFed:Add(eat)
        dog:Feed(); Keeper.Feed(dog, 10)
        dog.OnFed:Remove(eat)
        dog:Feed()
        equal(total, 11)
        dog.trick = math.abs
        equal(dog.trick, math.abs)
    )"));
    EXPECT_EQ(dog->trick(-3), 3);
}

TEST_F(Binding, CallbacksOfEveryShapeCarryTheirArgumentsAndResults) {
    // Each sample passes through a Lua identity function and must return equal. The sample's own
    // type picks the callback signature, so adding a value to the tuple below adds a shape to the
    // test.
    const auto roundTrip = [&](auto sample) {
        using T = decltype(sample);
        EXPECT_TRUE(lua.Eval<Callback<T(const T&)>>("function(x) return x end")(sample) == sample) << typeid(T).name();
    };
    const auto dog = std::make_shared<Dog>();
    const auto table = lua.Eval<script::Object>("{}");
    std::apply(
        [&](auto... samples) { (roundTrip(samples), ...); },
        std::tuple(true, std::uint16_t{65535}, INT64_MIN, UINT64_MAX, 0.1f, 0.1, Mood::Angry, std::string("text"),
                   std::optional<std::string>(), Bytes{0, 255}, Vector2{1, 2}, Value(7), Dbase::New(), dog, table,
                   std::vector{table, table}, std::vector{Dbase::New(), DbasePtr()}, std::vector{dog}));
    // A script function that returns nothing counts as false for a bool callback.
    EXPECT_FALSE(lua.Eval<Callback<bool()>>("function() end")());
    EXPECT_EQ(lua.Eval<Action>("\nfunction() end").GetTarget()->Name(), "test.lua:2");
}

TEST_F(Binding, ATableImplementsAnInterface) {
    // The table itself is passed as self, which is how Sound finds word.
    EXPECT_EQ(lua.Eval<std::string>("Keeper.Hear({word = 'moo', Sound = function(self) return self.word end})"), "moo");
    EXPECT_TRUE(lua.Fails("Keeper.Hear({})", "has no method Sound"));
}

TEST(Binder, ReportsUndeclaredTypesAndClashingNames) {
    EXPECT_TRUE(Surface()->UndeclaredTypes().empty());
    script::Binder lua;
    // Animal is deliberately not declared, so Finish has to report the field that needs it.
    lua.Class<Zoo>("Zoo").Field<&Zoo::star>("star");
    // The binder already uses this name itself. After the refusal it must remain usable for
    // Finish.
    EXPECT_RAISES(lua.Class<Zoo>("Dbase"), ErrorKind::InvalidOperation);
    EXPECT_EQ(std::move(lua).Finish()->UndeclaredTypes(), std::vector<std::string>{"Zoo.star: pyrrin::toys::Animal"});
}

}  // namespace
}  // namespace pyrrin::toys
