#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/handle.h"
#include "script/runtime/state.h"

namespace pyrrin::script {

/// The content of every full userdata in a domain. Scripts have no way to make a userdata of their own, so whatever
/// has an address is a Box; a light userdata is a Float. A plain struct lies right behind its Box.
struct Box {
    const ClassInfo* info;
    void* object;
    /// In a box of a script's heap the owner only points: the share itself is `*kept`, in the domain's keeper.
    Anchor anchor;
    std::shared_ptr<void>* kept = nullptr;

    bool IsAlive() const { return object && anchor.IsAlive(); }

    /// The anchor with its share of the ownership, for a holder outside the script's heap or another box.
    Anchor Owning() const {
        Anchor owning = anchor;
        if (kept) owning.owner = *kept;
        return owning;
    }

    /// Null for another class. Says nothing about life.
    void* As(const std::type_info& native) const {
        void* adjusted = object;
        return info->native == &native || info->DistanceTo(native, adjusted) >= 0 ? adjusted : nullptr;
    }
    template <class T>
    T* As() const {
        return static_cast<T*>(As(typeid(T)));
    }

    /// A pointer to `part` that shares the ownership of the object; null when the box has no share to give.
    std::shared_ptr<void> Share(void* part) const;
};

inline Box* ToBox(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TUSERDATA ? static_cast<Box*>(lua_touserdata(lua, index)) : nullptr;
}

/// Turns a box whose entity was replaced by another, as a Transform by a RectTransform, into a box of that one.
bool FollowSuccessor(lua_State* lua, int index);

/// Null also when the instance is destroyed.
inline Box* ToLiveBox(lua_State* lua, int index) {
    Box* box = ToBox(lua, index);
    return box && (box->IsAlive() || FollowSuccessor(lua, index)) ? box : nullptr;
}

/// The live instance at `index` if it is a T, else null.
template <class T>
T* ToInstance(lua_State* lua, int index) {
    const Box* box = ToLiveBox(lua, index);
    return box ? box->As<T>() : nullptr;
}

inline bool IsPlainStruct(const ClassInfo& info) {
    return info.kind == ClassKind::Struct && !info.clone;
}

/// Raises for a type that was never declared.
const ClassInfo& ClassOf(lua_State* lua, const std::type_info& native);

/// Pushes the one Lua value of an instance whose most derived class is `info`, or a copy of a struct.
void PushInstance(lua_State* lua, const ClassInfo& info, void* object, Anchor anchor);

std::shared_ptr<void> CopyToHeap(const ClassInfo& info, const void* object);

/// What the first argument can promise for `part`; empty when nothing.
Anchor AnchorWithinSelf(lua_State* lua, const void* part, Lender lender);

/// Both are null for a box of anything else, and for a dead one.
engine::Entity* EntityOf(const Box& box);
engine::AssetPtr AssetOf(const Box& box);

void OpenBoxes(lua_State* lua);
/// Buries what the boxes that are left owned. For a closed state.
void ReleaseKept(State& state);

}  // namespace pyrrin::script
