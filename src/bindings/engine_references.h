/*
 * Converts prototypes and object references between Lua and C++ by building on the conversions for
 * scene objects, entities and assets. Reading an ObjectRef goes through From, which component
 * field writes also call for values that are not plain data.
 */
#pragma once

#include "engine/assets/template.h"
#include "script/engine_types.h"

namespace pyrrin::script {

/// A scene object or a template.
template <>
struct Convert<engine::Prototype> : Convert<engine::SceneObject*> {
    static engine::Prototype Read(lua_State* lua, int index) { return Convert<engine::SceneObject*>::Read(lua, index); }
    static void Push(lua_State* lua, const engine::Prototype& prototype, Lender lender) {
        Convert<engine::SceneObject*>::Push(lua, prototype.Get(), lender);
    }
};

/// A scene object, a component, an asset or nil.
template <>
struct Convert<engine::ObjectRef> : Convert<Value> {
    /// Raises InvalidCast for any other value.
    static engine::ObjectRef From(const Value& value) {
        if (auto* entity = Unbox<engine::Entity>(value)) return {entity, nullptr};
        // shared_from_this makes the reference a co-owner of the asset, so the asset must already
        // be held by a shared_ptr.
        if (auto* asset = Unbox<engine::Asset>(value)) return {nullptr, asset->shared_from_this()};
        if (value.IsNull()) return {};
        Raise(ErrorKind::InvalidCast, "expected a live scene object, component or asset, got {}", value.TypeName());
    }

    static engine::ObjectRef Read(lua_State* lua, int index) { return From(stack::ReadValue(lua, index)); }
    static void Push(lua_State* lua, const engine::ObjectRef& reference, Lender lender) {
        // From fills at most one of the two members. With neither set, the push below receives a
        // null entity pointer.
        if (reference.asset) return Convert<engine::AssetPtr>::Push(lua, reference.asset, lender);
        Convert<engine::Entity*>::Push(lua, reference.entity.Get(), lender);
    }
};

}  // namespace pyrrin::script
