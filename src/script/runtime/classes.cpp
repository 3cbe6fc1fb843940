/*
 * Builds what Lua sees of the bound classes: a class object with the static members, published
 * under its global name, and a metatable for the instances, made on first use. Both go through
 * Gather, which collects the members of a class and its bases, and PushTables, which turns them
 * into closures. At run time Index and NewIndex look names up, and calls end in Dispatch. The
 * closures hold bare addresses, so the surface and the state's mergedMembers must outlive them and
 * stay in place. OpenClasses must run before PushClass.
 */
#include "script/runtime/classes.h"

#include <map>

#include "script/binder.h"
#include "script/runtime/box.h"
#include "script/runtime/dispatch.h"
#include "script/runtime/match.h"

// A table of members maps a name to the closure of a function, to the Member of a property as a light userdata, or to
// a plain value. Scripts never see these tables or the metatables.

namespace pyrrin::script {
namespace {

using Members = std::map<std::string_view, const Member*>;

// The type is not checked: T must be what was pushed at that position. A null address comes back
// as null, which is how a class without an indexer is told.
template <class T>
const T* Upvalue(lua_State* lua, int number) {
    return static_cast<const T*>(lua_touserdata(lua, lua_upvalueindex(number)));
}

void PushAddress(lua_State* lua, const void* address) {
    lua_pushlightuserdata(lua, const_cast<void*>(address));
}

/// A function gathers the overloads of all bases; a property hides theirs.
void Gather(State& state, const ClassInfo& info, bool statics, Members& members) {
    for (const Member& member : info.members) {
        if (member.IsStatic() != statics) continue;
        const auto [entry, isNew] = members.emplace(member.name, &member);
        // Own members are entered before those of the bases, so the nearest one wins. A base's
        // member adds nothing if it is a property, of another kind or a constructor.
        if (isNew || member.IsProperty() || entry->second->kind != member.kind || member.name == "new") continue;
        // The merge works on a copy, since the Member in the surface belongs to one class. If a
        // class has two overloads and its base one, the copy lists three, its own first.
        Member& merged = state.mergedMembers.emplace_back(*entry->second);
        merged.overloads.insert(merged.overloads.end(), member.overloads.begin(), member.overloads.end());
        entry->second = &merged;
    }
    for (const ClassInfo::Base& base : info.bases) Gather(state, *base.info, statics, members);
}

// Removes the entry, so that the loop in PushTables does not set it as an ordinary operator and
// overwrite Index or NewIndex.
const Member* Take(Members& members, std::string_view name) {
    const auto node = members.extract(name);
    return node ? node.mapped() : nullptr;
}

int CallMember(lua_State* lua) {
    const Member& member = *Upvalue<Member>(lua, 1);
    return Dispatch(lua, member, member.overloads);
}

/// Lua passes the operand of a unary operator twice.
int CallUnary(lua_State* lua) {
    lua_settop(lua, 1);
    return CallMember(lua);
}

/// Scripts do much arithmetic between Floats, which needs no choice among the overloads.
int CallBetweenFloats(lua_State* lua) {
    if (lua_type(lua, 1) != LUA_TLIGHTUSERDATA || lua_type(lua, 2) != LUA_TLIGHTUSERDATA) return CallMember(lua);
    return Dispatch(lua, *Upvalue<Member>(lua, 1), {Upvalue<Overload>(lua, 2), 1});
}

/// The overload of a binary operator that takes two Floats, if there is one.
const Overload* BetweenFloats(const Member& member) {
    const auto isFloat = [](const Type* type) {
        return type->shape == Shape::Object && *type->native == typeid(Float);
    };
    for (const Overload& overload : member.overloads) {
        if (overload.parameters.size() == 2 &&
            std::all_of(overload.parameters.begin(), overload.parameters.end(), isFloat))
            return &overload;
    }
    return nullptr;
}

int CallEqual(lua_State* lua) {
    const Member& member = *Upvalue<Member>(lua, 1);
    // Lua also asks here about two userdata of unrelated classes. When no overload fits, returning
    // no value makes the comparison false.
    const Overload* overload = ChooseOverload(lua, member.overloads);
    return overload ? Dispatch(lua, member, {overload, 1}) : 0;
}

/// An entity has two boxes when it has replaced another that a script held.
int SameEntity(lua_State* lua) {
    const Box* a = ToLiveBox(lua, 1);
    const Box* b = ToLiveBox(lua, 2);
    lua_pushboolean(lua, a && b && a->info == b->info && a->object == b->object);
    return 1;
}

int DefaultText(lua_State* lua) {
    lua_pushfstring(lua, "%s: %p", DescribeValue(lua, 1).c_str(), lua_topointer(lua, 1));
    return 1;
}

int CallText(lua_State* lua) {
    const Box* box = ToBox(lua, 1);
    // The bound function must not run on an object that is gone. A value that is no box, such as a
    // Float, goes to it as well.
    return !box || box->IsAlive() ? CallMember(lua) : DefaultText(lua);
}

int ClassText(lua_State* lua) {
    stack::PushText(lua, ToBox(lua, 1)->As<ClassRef>()->Name());
    return 1;
}

int Concatenate(lua_State* lua) {
    luaL_tolstring(lua, 1, nullptr);
    luaL_tolstring(lua, 2, nullptr);
    lua_concat(lua, 2);
    return 1;
}

int RaiseNoMember(lua_State* lua, const char* problem) {
    // Reads upvalue 2 of the running closure, so this works only beneath Index and NewIndex, which
    // carry the class there.
    const ClassInfo& info = *Upvalue<ClassInfo>(lua, 2);
    const std::string key = lua_type(lua, 2) == LUA_TSTRING ? std::string(ToView(lua, 2)) : DescribeValue(lua, 2);
    return RaiseInScript(lua, info.name + "." + key + problem);
}

/// The upvalues are the table of members, the class and its indexer, if it has one.
int CallIndexer(lua_State* lua, int count) {
    lua_settop(lua, count);
    // The name was not found in the old class. Once the box has turned into its successor the
    // access is repeated, so a name that only the new class has is found.
    if (const Box* box = ToBox(lua, 1); box && !box->IsAlive() && FollowSuccessor(lua, 1)) {
        if (count == 2) lua_gettable(lua, 1);
        if (count == 3) lua_settable(lua, 1);
        return 1;
    }
    const Member* indexer = Upvalue<Member>(lua, 3);
    const bool isName = lua_type(lua, 2) == LUA_TSTRING;
    const auto takesKey = [&](const Overload& overload) { return Cost(lua, 2, *overload.parameters[1]) != NO_MATCH; };
    // A string key that no overload takes is reported as an unknown member; keys of other types go
    // on to Dispatch.
    if (!indexer || (isName && std::none_of(indexer->overloads.begin(), indexer->overloads.end(), takesKey))) {
        return RaiseNoMember(lua, " does not exist");
    }
    return Dispatch(lua, *indexer, indexer->overloads);
}

int Index(lua_State* lua) {
    lua_pushvalue(lua, 2);
    const int found = lua_rawget(lua, lua_upvalueindex(1));
    if (found == LUA_TNIL) return CallIndexer(lua, 2);
    // A function, an enumerator or a nested class is the result as it stands; only a property is a
    // light userdata and needs a call.
    if (found != LUA_TLIGHTUSERDATA) return 1;
    const auto& property = *static_cast<const Member*>(lua_touserdata(lua, 3));
    lua_settop(lua, property.IsStatic() ? 0 : 1);
    return Dispatch(lua, property, {property.overloads.data(), 1});
}

int NewIndex(lua_State* lua) {
    lua_pushvalue(lua, 2);
    const int found = lua_rawget(lua, lua_upvalueindex(1));
    if (found == LUA_TNIL) return CallIndexer(lua, 3);
    const auto* property = found == LUA_TLIGHTUSERDATA ? static_cast<const Member*>(lua_touserdata(lua, 4)) : nullptr;
    if (!property || property->setters.empty()) return RaiseNoMember(lua, " cannot be assigned");
    // A static setter takes the value alone, any other the object and the value. The stack holds
    // object, key, value and the entry found, so the value is copied to position 1 or 2 and the
    // rest cut off.
    const int valueIndex = property->IsStatic() ? 1 : 2;
    lua_copy(lua, 3, valueIndex);
    lua_settop(lua, valueIndex);
    return Dispatch(lua, *property, property->setters);
}

void PushClosure(lua_State* lua, const Member& member, lua_CFunction function) {
    PushAddress(lua, &member);
    lua_pushcclosure(lua, function, 1);
}

lua_CFunction OperatorCaller(std::string_view name) {
    if (name == OperatorName(Op::Negate) || name == OperatorName(Op::Length)) return CallUnary;
    if (name == OperatorName(Op::Equal)) return CallEqual;
    return name == OperatorName(Op::Text) ? CallText : CallMember;
}

void SetFunction(lua_State* lua, int table, const char* name, lua_CFunction function) {
    lua_pushcfunction(lua, function);
    lua_setfield(lua, table, name);
}

/// Pushes a metatable and, above it, its table of members.
void PushTables(lua_State* lua, const ClassInfo& info, Members members) {
    luaL_checkstack(lua, 8, nullptr);
    lua_newtable(lua);
    const int metatable = lua_gettop(lua);
    stack::PushText(lua, info.name);
    lua_setfield(lua, metatable, "__metatable");
    stack::PushText(lua, info.name);
    lua_setfield(lua, metatable, "__name");

    // Spare room keeps the chains of a lookup short.
    lua_createtable(lua, 0, static_cast<int>(2 * members.size()));
    const int table = lua_gettop(lua);
    for (const auto& [name, function] : {std::pair(INDEXER_READ, &Index), std::pair(INDEXER_WRITE, &NewIndex)}) {
        // The order matches the upvalue numbers that Index and NewIndex read. The table is shared,
        // not copied, so entries that MakeClass and Publish add later are found too.
        lua_pushvalue(lua, table);
        PushAddress(lua, &info);
        PushAddress(lua, Take(members, name));
        lua_pushcclosure(lua, function, 3);
        lua_setfield(lua, metatable, std::string(name).c_str());
    }
    for (const auto& [name, member] : members) {
        const bool isOperator = member->kind == MemberKind::Operator;
        const bool callsMember = isOperator && OperatorCaller(name) == CallMember;
        const Overload* ofFloats =
            callsMember && info.native && *info.native == typeid(Float) ? BetweenFloats(*member) : nullptr;
        if (member->IsProperty()) {
            PushAddress(lua, member);
        } else if (ofFloats) {
            PushAddress(lua, member);
            PushAddress(lua, ofFloats);
            lua_pushcclosure(lua, CallBetweenFloats, 2);
        } else {
            PushClosure(lua, *member, isOperator ? OperatorCaller(name) : CallMember);
        }
        lua_setfield(lua, isOperator ? metatable : table, member->name.c_str());
    }
}

void MakeMetatable(lua_State* lua, const ClassInfo& info) {
    Members members;
    Gather(State::Of(lua), info, false, members);
    const bool hasText = members.contains(OperatorName(Op::Text));
    const bool hasEqual = members.contains(OperatorName(Op::Equal));
    PushTables(lua, info, std::move(members));
    lua_pop(lua, 1);
    const int metatable = lua_gettop(lua);
    if (!hasEqual && info.Is(typeid(engine::Component))) SetFunction(lua, metatable, "__eq", SameEntity);
    if (hasText) {
        SetFunction(lua, metatable, "__concat", Concatenate);
    } else {
        SetFunction(lua, metatable, "__tostring", DefaultText);
    }
}

/// Leaves the class object and, above it, its table of members.
void MakeClass(lua_State* lua, const ClassInfo& info) {
    Members members;
    Gather(State::Of(lua), info, true, members);
    // A class without a constructor does not inherit one.
    if (const auto found = members.find("new"); found != members.end() && found->second->owner != &info)
        members.erase(found);

    void* memory = lua_newuserdatauv(lua, sizeof(Box) + sizeof(ClassRef), 0);
    // The ClassRef lies right behind its Box, so Lua frees both together. ClassRef must itself be
    // bound, or ClassOf raises.
    new (memory) Box{&ClassOf(lua, typeid(ClassRef)), new (static_cast<Box*>(memory) + 1) ClassRef{&info}, {}};
    const int object = lua_gettop(lua);
    PushTables(lua, info, std::move(members));
    SetFunction(lua, object + 1, "__tostring", ClassText);
    for (const auto& [name, value] : info.enumerators) {
        lua_pushinteger(lua, value);
        lua_setfield(lua, -2, name.c_str());
    }
    lua_insert(lua, -2);
    lua_setmetatable(lua, object);
}

/// Stores the value on top under `name`. Outer names that are no class become plain tables.
void Publish(lua_State* lua, int scopes, const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return lua_setglobal(lua, name.c_str());
    const std::string outer = name.substr(0, dot);
    luaL_checkstack(lua, 4, nullptr);
    // For `A.B.C` the value goes into the table of `A.B`. If that is a class, its table of members
    // is already in `scopes`; otherwise a new table is made and published into `A` in the same
    // way, until a name without a dot becomes a global.
    if (!luaL_getsubtable(lua, scopes, outer.c_str())) {
        lua_pushvalue(lua, -1);
        Publish(lua, scopes, outer);
    }
    lua_insert(lua, -2);
    lua_setfield(lua, -2, name.c_str() + dot + 1);
    lua_pop(lua, 1);
}

}  // namespace

void OpenClasses(lua_State* lua) {
    State& state = State::Of(lua);
    lua_newtable(lua);
    const int scopes = lua_gettop(lua);
    // All named classes enter `scopes` before the first is published; otherwise an inner class
    // that comes first would get a plain table in place of its outer class.
    for (const ClassInfo& info : state.surface->Classes()) {
        if (info.name.empty()) continue;
        MakeClass(lua, info);
        lua_setfield(lua, scopes, info.name.c_str());
        state.classObjects[info.index] = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    for (const ClassInfo& info : state.surface->Classes()) {
        if (info.name.empty()) continue;
        PushClass(lua, info);
        Publish(lua, scopes, info.name);
    }
    lua_pop(lua, 1);

    // All light userdata share one metatable.
    if (const ClassInfo* number = state.surface->Find(typeid(Float))) {
        // For a light userdata Lua sets the metatable of the whole type, so any pointer will do.
        lua_pushlightuserdata(lua, nullptr);
        PushMetatable(lua, *number);
        lua_setmetatable(lua, -2);
        lua_pop(lua, 1);
    }
}

void PushClass(lua_State* lua, const ClassInfo& info) {
    State& state = State::Of(lua);
    // An index counts only within one surface, so an `info` from another is first matched to this
    // state's class, by native type or, without one, by name.
    const ClassInfo* own = info.native ? state.surface->Find(*info.native) : state.surface->Find(info.name);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, state.classObjects[Require(own, info.name).index]);
}

void PushMetatable(lua_State* lua, const ClassInfo& info) {
    int& key = State::Of(lua).metatables[info.index];
    // luaL_ref never returns 0, so 0 can stand for not yet made. The index is used directly here,
    // so `info` must belong to this state's surface.
    if (key == 0) {
        MakeMetatable(lua, info);
        key = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, key);
}

}  // namespace pyrrin::script
