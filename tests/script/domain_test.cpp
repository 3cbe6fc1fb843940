/*
 * Runs small Lua scripts against the toy classes and checks how a domain loads modules, refuses
 * bad chunks, exposes classes, limits scripts and lets go of objects. The fixture tests share one
 * domain per test whose collector works at every step, so an object released too early shows up
 * quickly; the tests outside the fixture build their own domain and keep its default pace. Some
 * tests also run a temporary test::Script beside the fixture's, to see what outlives the statement
 * that made it. Scripts report failure by raising, and Runs and Fails turn that into an
 * expectation.
 */
#include <gmock/gmock.h>

#include <thread>

#include "script/chunk.h"
#include "script/reference.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/temp_folder.h"
#include "toy_surface.h"

namespace pyrrin::toys {
namespace {

using script::JoinModules;
using script::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using Modules = std::vector<script::Module>;
using ScriptDomain = ScriptTest;
using ScriptSafety = ScriptTest;

// Both spellings, ui.shop and ui/shop, must lead to the same module, so its body runs once and the
// two results are the same table.
TEST_F(ScriptDomain, ModulesLoadOnceAndErrorsNameThem) {
    // The modules hold traps on purpose: a byte order mark before the first statement, and a
    // comment in loop.lua that looks like the marker with which a joined chunk begins. Neither may
    // upset the split or the line numbers.
    lua.domain.Load(JoinModules(Modules{
        {"ui/shop.lua", "\xEF\xBB\xBFloads = (loads or 0) + 1\nreturn {Buy = function()\n error('sold out') end}"},
        {"loop.lua", "--module 1 fake.lua\nrequire('loop')"},
        {"main.lua", "shop = require('ui.shop'); equal(require('ui/shop'), shop)"},
    }));
    EXPECT_EQ(lua.Eval<int>("loads"), 1);
    // The line is counted inside the module, not inside the joined chunk: error stands on the
    // third line of ui/shop.lua.
    EXPECT_TRUE(lua.Fails("shop.Buy()", "ui/shop.lua:3: sold out\nstack traceback:"));
    EXPECT_TRUE(lua.Fails("require('loop')", "loop.lua:2: module 'loop' requires itself"));
    // The domain has a global os table, yet require finds only modules, so a library name is
    // refused like an unknown one.
    EXPECT_TRUE(lua.Fails("require('os')", "module 'os' not found"));
}

TEST_F(ScriptDomain, BadChunksAreRefused) {
    // JoinModules itself raises here, so a syntax error is known by module and line before a
    // domain gets the chunk.
    EXPECT_RAISES(JoinModules(Modules{{"main.lua", ""}, {"a/b.lua", "\nx ="}}), ErrorKind::Script, "a/b.lua:2:");
    EXPECT_RAISES(JoinModules(Modules{{"other.lua", ""}}), ErrorKind::InvalidArgument, "main.lua");
    // An escape byte followed by "Lua" is how precompiled Lua code starts, and such code is
    // refused whatever follows.
    EXPECT_RAISES(lua.domain.Load("\x1BLua"), ErrorKind::Script, "binary chunk");
    const std::string chunk = JoinModules(Modules{{"main.lua", "ran = true"}});
    // Tries each cut from the bare marker up to one byte short of the whole chunk. All of them
    // must be BadData rather than a Lua syntax error or, worse, a shorter script that happens to
    // run.
    for (std::size_t size = std::strlen("--module "); size < chunk.size(); ++size) {
        EXPECT_RAISES(lua.domain.Load(chunk.substr(0, size)), ErrorKind::BadData) << size;
    }
    // A global that is still nil proves that none of the cut chunks got as far as running
    // main.lua.
    EXPECT_TRUE(lua.Runs("assert(not ran)"));
}

TEST_F(ScriptDomain, ClassesInheritAndAreListed) {
    // Neither Middle nor Leaf has a ctor or methods of its own, so the Dog given to Instantiate
    // must reach Base:ctor through two levels, and Speak and __tostring must be inherited just as
    // far.
    lua.domain.Load(R"(
        local Base = class("Game.Base", nil, {abstract = true})
        function Base:ctor(dog) self.dog = dog end
        function Base:Speak() return self.dog:Sound() end
        function Base:__tostring() return self.Name end
        local Middle = class("Game.Middle", Base, {abstract = true})
        class("Game.Leaf", Middle); class("Other")
    )");
    const Object leaf = lua.domain.Instantiate("Game.Leaf", std::make_shared<Dog>());
    EXPECT_EQ(leaf.CallMethod<std::string>("Speak"), "woof");
    // Name is the part after the last dot, so "Game.Leaf" prints as "Leaf".
    EXPECT_EQ(lua.domain.Globals().Get("tostring").Call<std::string>(leaf), "Leaf");
    // Looking up a member that no class in the chain defines gives an empty result and does not
    // raise.
    EXPECT_FALSE(leaf.Get("Update"));
    EXPECT_EQ(lua.domain.Classes().size(), 4U);
    // Classes counts the abstract ones too, hence four, while Subclasses leaves out Base itself
    // and the abstract Middle between them.
    EXPECT_THAT(lua.domain.Subclasses(lua.domain.FindClass("Game.Base")),
                ElementsAre(lua.domain.FindClass("Game.Leaf")));
    EXPECT_RAISES(lua.domain.Instantiate("Game.Base"), ErrorKind::Script, "abstract");
    EXPECT_RAISES(lua.domain.Instantiate("Missing"), ErrorKind::KeyNotFound);
    EXPECT_TRUE(lua.Fails("class('Other')", "defined twice"));
}

TEST_F(ScriptDomain, FilesAndPrintAreTheOnlyWaysOut) {
    const test::TempFolder folder;
    // The test does not create the patch folder, so writing the file has to create it.
    lua.Set("path", folder.Path() + "/patch/a.bytes");
    // Metatables stay hidden behind a name, since a script that reached a shared one could change
    // the type for everybody. A script may not set __gc either. The bytes 0 and 255 check that
    // file contents pass as raw bytes, not as text that ends at a zero.
    EXPECT_TRUE(lua.Runs(R"(
        assert(not (io or debug or package or dofile or loadfile or string.dump or os.execute or os.exit or os.remove))
        assert(not load("\27Lua", "x", "b") and load("return x", "x", "t", {x = 1})() == 1)
        equal(getmetatable(Dog.new()), "Dog"); equal(getmetatable(Dog), "Dog"); equal(getmetatable(""), "string")
        raises("__gc", setmetatable, {}, {__gc = print})
        File.WriteAllBytes(path, "\0\255")
        equal(File.ReadAllBytes(path), "\0\255")
        File.Delete(path); assert(not File.Exists(path))
        raises("File.ReadAllBytes: Io", File.ReadAllBytes, path)
        print(1, nil, Dog)
    )"));
    EXPECT_THAT(test::TakeMessages(Severity::Info), ElementsAre("1\tnil\tDog"));
}

// The two temporary scripts end with their statements, but the functions they left in the Zoo
// singleton and in gift must go on working from another domain.
TEST_F(ScriptDomain, WhatAnEarlierStageHandedOutStillWorks) {
    test::Script(Surface()).Run(R"(
        secret = 40
        Zoo.I.star = Dog.new()
        Zoo.I.star.trick = function(x) return secret + x end
    )");
    lua.Set("gift",
            test::Script(Surface()).Eval<Value>("{size = 3, Double = function(self) return 2 * self.size end}"));
    // A function keeps the globals of the domain it came from: trick still adds 40 to 2, although
    // secret is nil here. Double reads its own table and gives 2 * 3.
    EXPECT_TRUE(lua.Runs("equal(secret, nil); equal(Zoo.I.star.trick(2), 42); equal(gift:Double(), 6)"));
}

// The dog owns the callback, the callback holds the Lua function, and the function captures the
// dog. Reference counts alone cannot end this cycle, so closing the domain has to.
TEST_F(ScriptDomain, ShutdownBreaksCyclesAndLaterCallsRaise) {
    const std::weak_ptr<Dog> dog = test::Script(Surface()).Run<std::shared_ptr<Dog>>(
        "local dog = Dog.new(); dog.trick = function() return #dog.name end; return dog");
    // Takes the callback out of the dog. The pointer from lock() ends with this statement, so the
    // test itself does not keep the dog alive.
    const Callback<int(int)> trick = Require(dog.lock(), "dog").trick;
    // "nameless" has 8 letters; the argument is ignored by the Lua function.
    EXPECT_EQ(trick(0), 8);
    test::Restart();
    EXPECT_TRUE(dog.expired());
    // The callback object outlives its domain and must raise instead of reaching into a closed Lua
    // state.
    EXPECT_RAISES(trick(0), ErrorKind::InvalidOperation, "closed");
}

TEST_F(ScriptSafety, AnotherThreadMayDropACallbackButNotCallIt) {
    auto action = test::Script(Surface()).Eval<Action>("function() end");
    EXPECT_TRUE(action.GetTarget()->NeedsMainThread());
    // The thread receives the last reference, so dropping it there must be allowed even though the
    // Lua state belongs to the main thread.
    std::thread([last = std::move(action)]() mutable {
        EXPECT_RAISES(last(), ErrorKind::InvalidOperation, "main thread");
        last = nullptr;
    }).join();
}

// Close arrives while Lua is still on the stack. The script must finish, even creating a new Dog,
// and the memory is given back by the time Run has returned.
TEST_F(ScriptSafety, ADomainClosedFromInsideFinishesItsCall) {
    lua.Set("close", Action([&] { lua.domain.Close(); }));
    EXPECT_EQ(lua.Run<std::string>("close(); return Dog.new():Sound()"), "woof");
    EXPECT_EQ(lua.domain.MemoryInUse(), 0U);
}

TEST_F(ScriptSafety, ObjectsLiveAsLongAsTheyAreReachedAndNoLonger) {
    // The bowl is a member inside the dog, so a script that holds just the bowl must keep the
    // whole dog alive.
    const std::weak_ptr<Dog> dog = lua.Run<std::shared_ptr<Dog>>("local dog = Dog.new(); bowl = dog.bowl; return dog");
    lua.Collect();
    EXPECT_FALSE(dog.expired());
    lua.Run("bowl.food = 1; bowl = nil");
    lua.Collect();
    EXPECT_TRUE(dog.expired());

    // Lend passes a bowl that lives on its C++ stack: writes to it count during the call, but a
    // kept reference must raise afterwards. Then trick drops the last references to its own dog
    // and collects, while Perform still has to read the bowl, giving 5 + 0. Lastly, objects
    // already being finalized can still turn up as weak keys; using them may raise, which pcall
    // absorbs, but must not touch freed memory.
    EXPECT_TRUE(lua.Runs(R"(
        equal(Keeper.Lend(function(bowl) kept = bowl; bowl.food = 9 end), 9)
        raises("destroyed Bowl", function() return kept.food end)

        Zoo.I.star = Dog.new()
        Zoo.I.star.trick = function(x) Zoo.I.star.trick = nil; Zoo.I.star = nil; collectgarbage(); return x end
        equal(Zoo.I.star:Perform(5), 5)

        local weak = setmetatable({}, {__mode = "k"})
        for _ = 1, 200 do
            weak[Dog.new()] = true
            for ghost in pairs(weak) do pcall(function() ghost.name = ghost:Sound() end) end
        end
    )"));
}

TEST(ScriptCollector, ObjectsThatScriptsDropGoWithoutACollectionByHand) {
    // The default pace, as in a game: each dog reaches a script and is dropped, like the records of a stream of
    // messages, and nothing ever asks for a collection.
    test::Script lua(Surface());
    // The script stores the sound and not the dog, so nothing in Lua holds on to a dog after the
    // call.
    const auto hear = lua.Eval<Callback<void(const std::shared_ptr<Dog>&)>>("function(dog) last = dog:Sound() end");
    constexpr int DOGS = 100'000;
    int alive = 0;
    int mostAlive = 0;
    for (int i = 0; i < DOGS; ++i) {
        ++alive;
        // The deleter counts the dog out at the moment it is really freed, not when Lua loses
        // sight of it.
        hear(std::shared_ptr<Dog>(new Dog(), [&alive](const Dog* dog) {
            --alive;
            delete dog;
        }));
        mostAlive = std::max(mostAlive, alive);
    }
    // Fewer than 5,000 of the 100,000 dogs may be alive at once, so the collector must keep pace
    // with objects whose weight lies mostly outside Lua's own memory.
    EXPECT_LT(mostAlive, DOGS / 20);
    lua.Collect();
    EXPECT_EQ(alive, 0);
}

TEST(ScriptLimits, RunawayScriptsRaiseAndTheDomainGoesOn) {
    test::Script lua(Surface());
    // The recursions differ in what they pass through: plain Lua, C++ callbacks, gsub within
    // coroutines, a chain of 30,000 coroutines closing one another, and __close handlers that
    // raise. Each must end as a Lua error before the native stack runs out. The last case has 41
    // keys spread up to 2^40, which must not be taken for a list of that length.
    const std::pair<const char*, const char*> cases[] = {
        {"local function f() return 1 + f() end; f()", "stack overflow"},
        {"local function f() Probe.Call(f) end; f()", "stack overflow"},
        {R"(local function dive(n, f) if n == 0 then return Probe.Call(f) end; ("x"):gsub(".", function() dive(n - 1, f) end) end
            local function f() coroutine.wrap(dive)(60, f) end; f())",
         "stack overflow"},
        {R"(local last = coroutine.create(print)
            for _ = 1, 30000 do
                local previous = last
                last = coroutine.create(function()
                    local _ <close> = setmetatable({}, {__close = function() assert(coroutine.close(previous)) end})
                    coroutine.yield()
                end)
                coroutine.resume(last)
            end
            error(select(2, coroutine.close(last)), 0))",
         "stack overflow"},
        {R"(local function f()
                coroutine.wrap(function() local _ <close> = setmetatable({}, {__close = f}); error("again") end)()
            end
            f())",
         "stack overflow"},
        {"coroutine.wrap(function() Probe.Call(coroutine.yield) end)()", "attempt to yield"},
        {"return ('x'):rep(1 << 30)", "not enough memory"},
        {"error(setmetatable({}, {__tostring = function() error({}) end}))", "stack traceback"},
        {"local t = {}; for i = 40, 0, -1 do t[1 << i] = 1 end; Echo.longs(t)", "expected int64[]"},
    };
    // All cases share one domain, and a normal call follows each, so damage left by one shows up
    // right away.
    for (const auto& [source, message] : cases) {
        EXPECT_TRUE(lua.Fails(source, message)) << source;
        EXPECT_EQ(lua.Eval<std::string>("Dog.new():Sound()"), "woof");
    }
}

TEST(ScriptReference, ListsMembersAndDefinitionsRunAsLua) {
    const std::string reference = script::WriteReference(*Surface());
    // Keeper.Feed is an extension, so it appears both as a method of Animal and as a function of
    // Keeper. Brackets mark the argument that has a default.
    for (const char* line : {"Derives from [Named](#named), [Animal](#animal). Barks.", "- `:Feed([amount: int32])`",
                             "- `Keeper.Feed(animal: Animal, [amount: int32])`", "- `.bowl: Bowl` (read only)",
                             "`Calm` = 0, `Angry` = 5", "- `Probe.Divide(int32, int32): int32, int32`"}) {
        EXPECT_THAT(reference, HasSubstr(line));
    }
    test::Script lua(Surface());
    lua.Set("source", script::WriteDefinitions(*Surface()));
    // The definitions run with an empty table as their environment, so they must not rely on any
    // global, and what they define lands in that table for inspection.
    EXPECT_TRUE(lua.Runs(R"(
        local defined = {}
        assert(load(source, "definitions", "t", defined))()
        assert(defined.Animal.Feed and defined.Dbase.new); equal(defined.Animal.Mood.Angry, 5)
    )"));
}

}  // namespace
}  // namespace pyrrin::toys
