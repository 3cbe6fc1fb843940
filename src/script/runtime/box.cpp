/*
 * Puts native objects into Lua userdata and decides what keeps them alive. The stack::Push
 * functions find the class and, where one is needed, an anchor, and end in PushInstance, which
 * copies a struct, reuses the box an instance already has or makes a new one. Adopt moves the
 * counted share out of the box into a slot of the state's keeper, and EndCycle buries the shares
 * whose boxes the collector has dropped. OpenBoxes must run before the first push, since it makes
 * the registry tables the others read.
 */
#include "script/runtime/box.h"

#include <cstring>
#include <new>

#include "script/object.h"
#include "script/runtime/classes.h"

namespace pyrrin::script {
namespace {

bool IsLoanOpen(const Anchor& anchor) {
    return *static_cast<const bool*>(anchor.owner.get());
}

// The owner of a loan is the flag, not the object, so the boxes lent under one flag all read as
// dead once it turns false.
Anchor Lend(State& state) {
    if (!*state.loan) *state.loan = std::make_shared<bool>(true);
    return {*state.loan, IsLoanOpen};
}

// The collector sees the box only. What the object holds beyond its own size is unknown but seldom small (a record's
// entries, a message's strings), and a share costs a slot and a count, so each share weighs this much more. Without
// it a stream of dropped records would keep a heap's worth of them waiting for the next cycle.
constexpr std::size_t SHARE_WEIGHT = 256;

/// Gives the box on top `anchor`, and its share to the keeper.
void Adopt(lua_State* lua, Box& box, Anchor anchor) {
    box.anchor = std::move(anchor);
    if (!box.anchor.owner) return;
    std::shared_ptr<void> owner = std::exchange(box.anchor.owner, {});
    // The aliasing constructor over an empty pointer keeps the address but counts nothing, so the
    // liveness test still works. Lua frees a userdata without running a C++ destructor; a counted
    // share left here would never be given back.
    box.anchor.owner = std::shared_ptr<void>(std::shared_ptr<void>(), owner.get());
    if (box.kept) {
        *box.kept = std::move(owner);
        return;
    }
    State::Keeper& keeper = State::Of(lua).keeper;
    std::size_t slot = keeper.owners.size();
    if (keeper.freeSlots.empty()) {
        keeper.owners.emplace_back();
    } else {
        slot = keeper.freeSlots.back();
        keeper.freeSlots.pop_back();
    }
    // The table may grow and so end a cycle, which must not find the slot taken before the box is entered.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, keeper.boxes);
    lua_pushvalue(lua, -2);
    lua_rawseti(lua, -2, static_cast<lua_Integer>(slot) + 1);
    lua_pop(lua, 1);
    // The box stores the slot's address, so `owners` must grow without moving its elements. Until
    // this line the slot counts 0 and EndCycle passes over it.
    box.kept = &(keeper.owners[slot] = std::move(owner));
    // From zero, objects of 64 bytes weigh 320 each: the fourth brings the sum to 1280, which asks
    // for a step of 1 KiB and carries 256 over.
    keeper.unseenBytes += box.info->size + SHARE_WEIGHT;
    if (keeper.unseenBytes < 1024) return;
    const auto kibibytes = static_cast<int>(keeper.unseenBytes / 1024);
    keeper.unseenBytes %= 1024;
    // Comes last, as the step may run EndCycle, which must find the box entered and its slot
    // filled.
    lua_gc(lua, LUA_GCSTEP, kibibytes);
}

/// The finalizer of an object that is made anew each time: it runs once in every cycle, after the cycle has found
/// its garbage.
int EndCycle(lua_State* lua) {
    State& state = State::Of(lua);
    if (!state.IsOpen()) return 0;
    State::Keeper& keeper = state.keeper;
    luaL_checkstack(lua, 3, nullptr);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, keeper.boxes);
    for (std::size_t slot = 0; slot < keeper.owners.size(); ++slot) {
        std::shared_ptr<void>& owner = keeper.owners[slot];
        // Zero means free or reserved by Adopt; without this test a free slot would be listed as
        // free again in each cycle.
        if (owner.use_count() == 0) continue;
        if (lua_rawgeti(lua, -1, static_cast<lua_Integer>(slot) + 1) == LUA_TNIL) {
            state.Bury(std::move(owner));
            owner = nullptr;
            keeper.freeSlots.push_back(slot);
        }
        lua_pop(lua, 1);
    }
    // This table is garbage as soon as it is popped, so the next cycle finalizes it and calls this
    // function again.
    lua_newtable(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, keeper.cycleMark);
    lua_setmetatable(lua, -2);
    lua_pop(lua, 2);
    return 0;
}

Box& NewBox(lua_State* lua, const ClassInfo& info, std::size_t extra) {
    Box* box = new (lua_newuserdatauv(lua, sizeof(Box) + extra, 0)) Box{&info, nullptr, {}};
    PushMetatable(lua, info);
    lua_setmetatable(lua, -2);
    return *box;
}

/// An object and its first field share an address, so the class is part of the key.
lua_Integer IdentityKey(const ClassInfo& info, const void* object) {
    // With index 3 and address 0x7f0000001000 the key is 0x00037f0000001000. Should two keys still
    // meet, PushKnown compares object and class.
    return static_cast<lua_Integer>(reinterpret_cast<std::uintptr_t>(object) ^ (std::uint64_t{info.index} << 48));
}

/// Pushes the box that the instance already has, if it has one.
Box* PushKnown(lua_State* lua, const ClassInfo& info, const void* object) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, State::Of(lua).identities);
    lua_rawgeti(lua, -1, IdentityKey(info, object));
    Box* box = ToBox(lua, -1);
    // The entry may be a leftover: an address can be used again while the old, dead box still
    // waits for the collector.
    if (box && box->object == object && box->info == &info && box->IsAlive()) {
        lua_replace(lua, -2);
        return box;
    }
    lua_pop(lua, 2);
    return nullptr;
}

const ClassInfo& Identify(lua_State* lua, const std::type_info& native, void*& object) {
    const ClassInfo& declared = ClassOf(lua, native);
    if (!declared.identify || declared.derived.empty()) return declared;
    void* complete = object;
    const ClassInfo* exact = State::Of(lua).surface->Find(declared.identify(complete));
    if (!exact || !exact->Is(native)) return declared.MostDerived(object);
    object = complete;
    return *exact;
}

}  // namespace

std::shared_ptr<void> Box::Share(void* part) const {
    if (IsPlainStruct(*info)) return CopyToHeap(*info, object);
    // In a loan `*kept` holds only the flag, so sharing it would keep the flag alive and not the
    // object.
    if (!kept || anchor.isAlive == IsLoanOpen) return nullptr;
    return {*kept, part};
}

const ClassInfo& ClassOf(lua_State* lua, const std::type_info& native) {
    const Surface& surface = *State::Of(lua).surface;
    const ClassInfo* info = surface.Find(native);
    if (!info) Raise(ErrorKind::NotSupported, "{} is not bound", surface.Describe({Shape::Object, false, &native}));
    return *info;
}

std::shared_ptr<void> CopyToHeap(const ClassInfo& info, const void* object) {
    if (info.clone) return info.clone(object);
    constexpr std::align_val_t ALIGNMENT{alignof(std::max_align_t)};
    std::shared_ptr<void> copy(::operator new(info.size, ALIGNMENT),
                               [](void* block) { ::operator delete(block, ALIGNMENT); });
    std::memcpy(copy.get(), object, info.size);
    return copy;
}

void PushInstance(lua_State* lua, const ClassInfo& info, void* object, Anchor anchor) {
    luaL_checkstack(lua, 4, nullptr);
    if (info.native == &typeid(ClassRef)) return PushClass(lua, *static_cast<const ClassRef*>(object)->info);
    if (IsPlainStruct(info)) {
        Box& box = NewBox(lua, info, info.size);
        box.object = std::memcpy(static_cast<void*>(&box + 1), object, info.size);
        return;
    }
    if (info.kind == ClassKind::Struct) {
        Box& box = NewBox(lua, info, 0);
        std::shared_ptr<void> copy = info.clone(object);
        box.object = copy.get();
        return Adopt(lua, box, {std::move(copy)});
    }

    const bool isAlive = anchor.IsAlive();
    if (Box* known = isAlive ? PushKnown(lua, info, object) : nullptr) {
        // An instance first lent for a call and later pushed with a lasting anchor keeps its box,
        // so a value the script has stored outlives the loan.
        if (known->anchor.isAlive == IsLoanOpen && anchor && anchor.isAlive != IsLoanOpen) {
            Adopt(lua, *known, std::move(anchor));
        }
        return;
    }
    if (!anchor) Raise(ErrorKind::NotSupported, "this {} has no owner that a script could share", info.name);
    Box& box = NewBox(lua, info, 0);
    box.object = object;
    Adopt(lua, box, std::move(anchor));
    // A dead instance gets a box but no entry, as its address may soon belong to another object.
    if (!isAlive) return;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, State::Of(lua).identities);
    lua_pushvalue(lua, -2);
    lua_rawseti(lua, -2, IdentityKey(info, object));
    lua_pop(lua, 1);
}

Anchor AnchorWithinSelf(lua_State* lua, const void* part, Lender lender) {
    const Box* self = lender == Lender::Self || lender == Lender::SelfAlways ? ToBox(lua, 1) : nullptr;
    if (!self) return {};
    // The difference is unsigned, so one comparison checks both ends. With the object at 0x1000
    // and a size of 64, a part at 0x1020 gives 32 and passes, while one at 0x0ff0 wraps to a huge
    // number.
    const auto offset = reinterpret_cast<std::uintptr_t>(part) - reinterpret_cast<std::uintptr_t>(self->object);
    return lender == Lender::SelfAlways || offset < self->info->size ? self->Owning() : Anchor();
}

void OpenBoxes(lua_State* lua) {
    State& state = State::Of(lua);
    lua_createtable(lua, 0, 1);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    for (int* key : {&state.identities, &state.keeper.boxes}) {
        lua_newtable(lua);
        lua_pushvalue(lua, -2);
        lua_setmetatable(lua, -2);
        *key = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    lua_pop(lua, 1);

    lua_createtable(lua, 0, 1);
    lua_pushcfunction(lua, EndCycle);
    lua_setfield(lua, -2, "__gc");
    // This first mark starts the chain of cycles. `__gc` is set before lua_setmetatable, because
    // Lua registers an object for finalization only if the field is there by then.
    lua_newtable(lua);
    lua_pushvalue(lua, -2);
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);
    state.keeper.cycleMark = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void ReleaseKept(State& state) {
    // The old keeper goes away with this loop, and the `kept` pointers of the remaining boxes with
    // it, so no box may be used afterwards.
    for (std::shared_ptr<void>& owner : std::exchange(state.keeper, {}).owners) {
        if (owner.use_count() > 0) state.Bury(std::move(owner));
    }
}

void stack::PushCopy(lua_State* lua, const void* object, const std::type_info& native) {
    const ClassInfo& info = ClassOf(lua, native);
    if (info.kind == ClassKind::Struct) return PushInstance(lua, info, const_cast<void*>(object), {});
    PushShared(lua, CopyToHeap(info, object), native);
}

void stack::PushShared(lua_State* lua, std::shared_ptr<const void> shared, const std::type_info& native) {
    if (!shared) return PushNil(lua);
    std::shared_ptr<void> owner = std::const_pointer_cast<void>(std::move(shared));
    void* object = owner.get();
    const ClassInfo& info = Identify(lua, native, object);
    PushInstance(lua, info, object, info.anchor ? info.anchor(object, std::move(owner)) : Anchor{std::move(owner)});
}

void stack::PushPointer(lua_State* lua, const void* pointer, const std::type_info& native, Lender lender) {
    if (!pointer) return PushNil(lua);
    void* object = const_cast<void*>(pointer);
    const ClassInfo& info = Identify(lua, native, object);
    Anchor anchor;
    // The class's own anchor comes first, then a loan for Lender::Call or a share of the first
    // argument. If the anchor stays empty, PushInstance raises for an instance that has no box
    // yet.
    if (info.kind != ClassKind::Struct) {
        if (info.anchor) anchor = info.anchor(object, nullptr);
        if (!anchor) anchor = lender == Lender::Call ? Lend(State::Of(lua)) : AnchorWithinSelf(lua, object, lender);
    }
    PushInstance(lua, info, object, std::move(anchor));
}

bool ClassRef::IsInstance(const void* pointer, const std::type_info& native) const {
    if (info->native == &native) return true;
    void* object = const_cast<void*>(pointer);
    // Walk down from the base along this class's own line of descent.
    const auto cast = [&](const auto& self, const ClassInfo& to) -> void* {
        // For a class C derived from B, itself derived from A, and a pointer to A, the calls go
        // from C to B to A; the pointer then passes back through the `down` of B and of C. Null at
        // the end means the object is no C.
        if (to.native == &native) return object;
        for (const ClassInfo::Base& base : to.bases) {
            void* asBase = base.down ? self(self, *base.info) : nullptr;
            if (asBase) return base.down(asBase);
        }
        return nullptr;
    };
    return cast(cast, *info) != nullptr;
}

}  // namespace pyrrin::script
