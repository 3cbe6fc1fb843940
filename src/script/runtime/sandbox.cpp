/*
 * Builds the environment that scripts run in. OpenSandbox opens a chosen set of Lua's libraries,
 * replaces some functions by native wrappers and then runs the prelude, a Lua chunk that narrows
 * the library further and defines modules and classes. The order matters, because the prelude
 * keeps the functions it finds in locals, and these must already be the wrapped ones. A wrapper
 * holds the original as its first upvalue and hands its own arguments on to it through
 * CallWrapped.
 */
#include "script/runtime/sandbox.h"

#include "platform/console.h"
#include "script/runtime/box.h"
#include "script/runtime/dispatch.h"

namespace pyrrin::script {
namespace {

// Library functions are kept in locals, so a script that overwrites the globals does not disturb
// the prelude. Chunks load as text only. A path such as "ui/menu.lua" becomes the module
// "ui.menu". While its body runs it is marked as loading, which catches cycles; the closing
// variable clears the mark even after an error, and the module can then be required again. A body
// that returns nil counts as true. A class copies its base's metamethods when it is defined, so
// those added to the base later do not reach it.
constexpr std::string_view PRELUDE = R"lua(
local load, collect, setmetatable = load, collectgarbage, setmetatable
local error, ipairs, next, type = error, ipairs, next, type
local format, gsub, match = string.format, string.gsub, string.match

dofile, loadfile, string.dump = nil, nil, nil
os = {clock = os.clock, date = os.date, difftime = os.difftime, time = os.time}
getmetatable("").__metatable = "string"

function _G.load(chunk, name, _, ...)
    return load(chunk, name, "t", ...)
end

local collectorOptions = {collect = true, count = true, step = true}
function collectgarbage(option, ...)
    if option ~= nil and not collectorOptions[option] then error("the collector cannot be reconfigured", 2) end
    return collect(option, ...)
end

local modules, loaded, loading = {}, {}, {}

local function moduleName(path)
    return (gsub(gsub(path, "%.lua$", ""), "/", "."))
end

local function addModule(path, source)
    modules[moduleName(path)] = {path = path, source = source}
end

local unmarkOnClose = {__close = function(mark) loading[mark.name] = nil end}

local function require(name)
    if type(name) ~= "string" then error("bad argument #1 to 'require' (string expected)", 2) end
    name = gsub(name, "/", ".")
    if loaded[name] ~= nil then return loaded[name] end
    local module = modules[name]
    if not module then error(format("module '%s' not found", name), 2) end
    if loading[name] then error(format("module '%s' requires itself", name), 2) end
    local body, problem = load(module.source, "@" .. module.path, "t")
    if not body then error(problem, 0) end

    loading[name] = true
    local _ <close> = setmetatable({name = name}, unmarkOnClose)
    local result = body(name)
    if result == nil then result = true end
    loaded[name], modules[name] = result, nil
    return result
end
_G.require = require

local classes, classByName, facts = {}, {}, {}

function class(fullName, base, options)
    if type(fullName) ~= "string" then error("bad argument #1 to 'class' (string expected)", 2) end
    if base ~= nil and not facts[base] then error("bad argument #2 to 'class' (script class expected)", 2) end
    if classByName[fullName] then error(format("class %s is defined twice", fullName), 2) end
    local abstract = options and options.abstract and true or false

    local class = {}
    -- Lua looks for metamethods in the metatable itself, so they are not inherited like the rest.
    for key, value in next, base or {} do
        if type(key) == "string" and match(key, "^__") then class[key] = value end
    end
    class.__index, class.__name = class, fullName
    class.FullName, class.Name, class.IsAbstract, class.super = fullName, match(fullName, "[^.]*$"), abstract, base

    function class.new(...)
        if abstract then error(format("class %s is abstract", fullName), 2) end
        local object = setmetatable({}, class)
        if class.ctor then class.ctor(object, ...) end
        return object
    end

    classes[#classes + 1], classByName[fullName], facts[class] = class, class, {base = base, abstract = abstract}
    return setmetatable(class, {__index = base})
end

local function subclasses(base)
    local found = {}
    for _, class in ipairs(classes) do
        local ancestor = facts[class].base
        while ancestor and ancestor ~= base do ancestor = facts[ancestor].base end
        if ancestor and not facts[class].abstract then found[#found + 1] = class end
    end
    return found
end

return {globals = _G, addModule = addModule, require = require, classes = classes, classByName = classByName,
        subclasses = subclasses}
)lua";

int CallWrapped(lua_State* lua) {
    // The original runs as a plain C call in the wrapper's own frame: it sees the same arguments,
    // and its results are the wrapper's. This works only for originals without upvalues, since
    // they would find the wrapper's instead.
    return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

/// A finalizer could run script code inside any allocation, in the middle of a native operation.
int SetMetatable(lua_State* lua) {
    if (lua_istable(lua, 2)) {
        lua_pushliteral(lua, "__gc");
        // Lua looks for __gc when the metatable is set, so a field added afterwards has no effect
        // and this one check is enough. It is a raw lookup, as is Lua's own.
        if (lua_rawget(lua, 2) != LUA_TNIL) return RaiseInScript(lua, "scripts cannot have finalizers (__gc)");
        // The original must find just its arguments on the stack.
        lua_pop(lua, 1);
    }
    return CallWrapped(lua);
}

/// Closing handlers that close further coroutines escape Lua's own count of nested calls.
int CloseCoroutine(lua_State* lua) {
    try {
        // The guard has to live until the wrapped call is over, since the nesting happens inside
        // it.
        const StackGuard guard;
        return CallWrapped(lua);
    } catch (const Error& error) {
        return RaiseInScript(lua, error.what());
    }
}

/// Wraps `xpcall`, so that an error which a script catches and then logs still knows where it was raised.
int ProtectedCall(lua_State* lua) {
    // Without an argument the insertion at 2 below would have no valid slot.
    luaL_checkany(lua, 1);
    lua_pushcfunction(lua, NoteFailure);
    // Turns pcall(f, a, b) into xpcall(f, NoteFailure, a, b).
    lua_insert(lua, 2);
    // Nothing may follow this call: if the function yields, Lua resumes in the continuation of
    // xpcall and does not come back here.
    return CallWrapped(lua);
}

int Print(lua_State* lua) {
    std::string line;
    try {
        for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
            // Honours __tostring and __name, and pushes the text, which is popped again so that
            // many arguments do not fill the stack.
            luaL_tolstring(lua, index, nullptr);
            line.append(index > 1 ? "\t" : "").append(ToView(lua, -1));
            lua_pop(lua, 1);
        }
        Console::Log(line);
    } catch (const std::exception& exception) {
        return RaiseInScript(lua, Describe(exception));
    }
    return 0;
}

int IsAlive(lua_State* lua) {
    // A value that is no native object counts as alive unless it is nil, so even false gives true.
    lua_pushboolean(lua, ToBox(lua, 1) ? ToLiveBox(lua, 1) != nullptr : !lua_isnoneornil(lua, 1));
    return 1;
}

/// Replaces a function of the table on top by `wrapper`, which gets the old one as its upvalue.
void Wrap(lua_State* lua, const char* name, lua_CFunction wrapper) {
    lua_getfield(lua, -1, name);
    lua_pushcclosure(lua, wrapper, 1);
    lua_setfield(lua, -2, name);
}

}  // namespace

void OpenSandbox(lua_State* lua) {
    constexpr luaL_Reg LIBRARIES[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                      {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                      {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8},
                                      {LUA_OSLIBNAME, luaopen_os}};
    for (const auto& [name, open] : LIBRARIES) {
        // Sets the library as a global and leaves it on the stack, where Wrap expects the table.
        // For the base library that table is _G.
        luaL_requiref(lua, name, open, 1);
        if (open == luaopen_base) Wrap(lua, "setmetatable", SetMetatable);
        if (open == luaopen_coroutine) Wrap(lua, "close", CloseCoroutine);
        lua_pop(lua, 1);
    }
    // pcall becomes a closure over xpcall, because only xpcall takes a message handler, and that
    // runs before the stack of the failed call is unwound.
    lua_getglobal(lua, "xpcall");
    lua_pushcclosure(lua, ProtectedCall, 1);
    lua_setglobal(lua, "pcall");
    lua_register(lua, "print", Print);
    lua_register(lua, "IsAlive", IsAlive);
    // On failure the loader leaves its message on top, which is what lua_error raises.
    if (luaL_loadbufferx(lua, PRELUDE.data(), PRELUDE.size(), "=prelude", "t") != LUA_OK) lua_error(lua);
    lua_call(lua, 0, 1);
}

}  // namespace pyrrin::script
