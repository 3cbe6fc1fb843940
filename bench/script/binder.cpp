/*
 * Measures what the binder adds to calls between Lua and C++, by running the same scripts against
 * bound classes and against functions written by hand on the Lua C API. The bodies compile their
 * script once and time only its calls. Further measurements cover Float multiplication in a script
 * and the allocations of calling a script's Update.
 */
#include "script/binder.h"

#include <lua.hpp>

#include <cstring>

#include "bench/support/ratio.h"
#include "bindings/bindings.h"
#include "script/domain.h"
#include "tests/support/allocations.h"

namespace pyrrin::bench {
namespace {

struct Counter {
    // With steps from 1 to 1,000, the exclusive or stays below 1,024 however often the loop runs,
    // while a sum would in time overflow.
    int Add(int step) { return total ^= step; }

    int total = 0;
};

// The loop sits in the script, so the cost of entering Lua is spread over 1,000 member accesses.
constexpr const char* CALLS = "local counter = ...; for i = 1, 1000 do counter:Add(i) end";
constexpr const char* READS = "local counter, sum = ..., 0; for i = 1, 1000 do sum = sum + counter.Total end";

script::SurfacePtr CounterSurface() {
    script::Binder lua;
    lua.Class<Counter>("Counter").Method<&Counter::Add>("Add").Field<&Counter::total>("Total");
    return std::move(lua).Finish();
}

Body Bound(const char* source) {
    return [source](benchmark::State& state) {
        const script::Object loop = script::Domain(CounterSurface()).Compile(source, "loop");
        const auto counter = std::make_shared<Counter>();
        for (auto _ : state) loop.Call(counter);
    };
}

Counter& CheckCounter(lua_State* lua) {
    // Raises a Lua error unless argument 1 is a userdata with the metatable registered as
    // "Counter".
    return *static_cast<Counter*>(luaL_checkudata(lua, 1, "Counter"));
}

int AddByHand(lua_State* lua) {
    // The colon call passes the counter as argument 1, so the step is argument 2.
    lua_pushinteger(lua, CheckCounter(lua).Add(static_cast<int>(luaL_checkinteger(lua, 2))));
    return 1;
}

int IndexByHand(lua_State* lua) {
    lua_pushvalue(lua, 2);
    // The upvalue is the method table that ByHand attaches. Methods are found here first; reading
    // Total misses and goes on to the comparison below.
    if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    if (std::strcmp(luaL_checkstring(lua, 2), "Total") != 0) return luaL_error(lua, "no such member");
    lua_pushinteger(lua, CheckCounter(lua).total);
    return 1;
}

/// A class without properties can let Lua find its methods in a table, with no call of __index.
enum class Members { MethodsOnly, WithProperty };

Body ByHand(const char* source, Members members) {
    return [=](benchmark::State& state) {
        lua_State* lua = luaL_newstate();
        // Leaves the compiled chunk at stack index 1; the userdata pushed next takes index 2, and
        // both stay there for the loop.
        luaL_loadstring(lua, source);
        // Lua owns this memory. Counter has a trivial destructor, so no __gc is needed.
        new (lua_newuserdatauv(lua, sizeof(Counter), 0)) Counter();
        luaL_newmetatable(lua, "Counter");
        lua_newtable(lua);
        lua_pushcfunction(lua, AddByHand);
        lua_setfield(lua, -2, "Add");
        // Takes the method table off the stack as its upvalue, so either the closure or the plain
        // table is on top to become __index.
        if (members == Members::WithProperty) lua_pushcclosure(lua, IndexByHand, 1);
        lua_setfield(lua, -2, "__index");
        lua_setmetatable(lua, -2);
        for (auto _ : state) {
            // lua_call removes the function and its argument, so fresh copies are pushed each
            // time.
            lua_pushvalue(lua, 1);
            lua_pushvalue(lua, 2);
            lua_call(lua, 1, 0);
        }
        lua_close(lua);
    };
}

// Both operands stay the same, so that neither product wraps around.
template <class Number>
Body Multiplies(Number a, Number b) {
    return [=](benchmark::State& state) {
        const script::Object loop = script::Domain(ScriptSurface())
                                        .Compile("local a, b = ...; local x; for i = 1, 1000 do x = a * b end", "loop");
        for (auto _ : state) loop.Call(a, b);
    };
}

double CountUpdateAllocations() {
    const auto root =
        script::Domain(CounterSurface()).Compile("return {Update = function() end}", "root").Call<script::Object>();
    // A first call outside the count, so that one-time setup is not taken for a cost per call.
    root.CallMethod("Update");
    return static_cast<double>(test::AllocationsOf([&] { root.CallMethod("Update"); }).count);
}

const Ratio call("bound method call / hand-written C function", Bound(CALLS), ByHand(CALLS, Members::WithProperty),
                 AtMost(1.5));
const Ratio bareCall("bound method call / hand-written, class without properties", Bound(CALLS),
                     ByHand(CALLS, Members::MethodsOnly), AtMost(1.5));
const Ratio read("bound property read / hand-written C function", Bound(READS), ByHand(READS, Members::WithProperty),
                 AtMost(1.5));
const Ratio multiply("Float multiply in a script / Lua integer multiply", Multiplies(Float::New(3), Float::New(0.5)),
                     Multiplies(3, 5), AtMost(20));
const Figure update("allocations in a call of a script's Update", CountUpdateAllocations, AtMost(0));

}  // namespace
}  // namespace pyrrin::bench
