/*
 * Defines how engine types cross between C++ and Lua, and what ties a native instance to its
 * lifetime. FindAnchor picks the lifetime rule from the class at compile time. Handles and
 * prototypes reuse the raw pointer conversions, while a script function read as a routine goes
 * through MakeRoutine.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "script/convert.h"

namespace pyrrin::script {

Anchor AnchorOf(const engine::Entity& entity);
Anchor AnchorOf(engine::Asset& asset, std::shared_ptr<void> owner);

/// See ClassInfo::anchor.
template <class T>
Anchor FindAnchor(void* instance, std::shared_ptr<void> owner) {
    [[maybe_unused]] T& object = *static_cast<T*>(instance);
    if constexpr (std::is_base_of_v<engine::Entity, T>) {
        // The owner is not used here: an entity's anchor watches its id and does not keep it
        // alive.
        return AnchorOf(object);
    } else if constexpr (std::is_base_of_v<engine::Asset, T>) {
        // Has to be tested before the generic weak_from_this case, which would also match assets
        // but set no liveness check.
        return AnchorOf(object, std::move(owner));
    } else if constexpr (requires { object.weak_from_this(); }) {
        // A given owner wins; otherwise the object's own shared ownership is used, which is null
        // when no shared_ptr manages it.
        return {owner ? std::move(owner) : object.weak_from_this().lock()};
    } else {
        return {std::move(owner)};
    }
}

/// A dead handle crosses as nil.
template <class T>
struct Convert<engine::Handle<T>> : Convert<T*> {
    static engine::Handle<T> Read(lua_State* lua, int index) { return Convert<T*>::Read(lua, index); }
    static void Push(lua_State* lua, engine::Handle<T> handle, Lender lender) {
        Convert<T*>::Push(lua, handle.Get(), lender);
    }
};

template <>
struct Convert<engine::Prototype> : Convert<engine::Handle<engine::SceneObject>> {
    static engine::Prototype Read(lua_State* lua, int index) { return Convert<engine::SceneObject*>::Read(lua, index); }
    static void Push(lua_State* lua, const engine::Prototype& prototype, Lender lender) {
        Convert<engine::SceneObject*>::Push(lua, prototype.Get(), lender);
    }
};

/// A scene object, a component, an asset or nil.
template <>
struct Convert<engine::ObjectRef> {
    // Declares the type of a plain Value, so the narrowing to entities, assets and nil is left to
    // Read.
    static constexpr Type TYPE = Convert<Value>::TYPE;

    static engine::ObjectRef Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const engine::ObjectRef& reference, Lender);
};

/// A result that suspends the calling routine, as `coroutine.yield(seconds)` does.
template <>
struct Convert<engine::Wait> : Convert<void> {
    static void Push(lua_State* lua, engine::Wait wait, Lender);
};

/// Runs a script function as a coroutine: `coroutine.yield()` waits a frame, `coroutine.yield(seconds)` that long.
std::shared_ptr<engine::Routine> MakeRoutine(Object function, std::vector<Value> arguments = {});

template <>
struct Convert<std::shared_ptr<engine::Routine>> {
    static constexpr Type TYPE{Shape::Routine};

    // Each read makes a separate routine without arguments, so passing the same function twice
    // gives two independent coroutines. The function first runs at the first Resume.
    static std::shared_ptr<engine::Routine> Read(lua_State* lua, int index) {
        return MakeRoutine(Object(stack::ReadReference(lua, index, TYPE)));
    }
};

}  // namespace pyrrin::script
