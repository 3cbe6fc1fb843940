#pragma once

#include "script/binder.h"

namespace pyrrin::script {

/// Kind, File, events, and the values that only pass through a script.
void BindCore(Binder& lua);

/// Records, lists, dictionaries and live vectors.
void BindContainers(Binder& lua);

/// A value of exactly one kind: `Kind.int64(5)`.
struct Marker {
    Value value;

    bool operator==(const Marker&) const = default;
    std::string ToString() const { return value.ToString(); }
};

/// Something inside a native object.
struct View {
    void* target;
    Anchor anchor;

    /// Raises once the object is gone.
    void* Target() const;
};

struct EventView : View {
    const stack::EventAccess* access;
};

struct VectorView : View {
    const stack::VectorAccess* access;

    std::size_t Size() const { return access->size(Target()); }
};

/// An argument that the function reads from the stack itself. It is described as a T.
template <class T>
struct Slot {
    lua_State* lua;
    int index;
};

template <class T>
struct Convert<Slot<T>> {
    static constexpr Type TYPE = Convert<T>::TYPE;

    static Slot<T> Read(lua_State* lua, int index) { return {lua, index}; }
};

/// A typed list takes a plain Lua number as its own kind, and any list keeps a table as it is unless it holds records.
Value ElementOf(const ValueList& list, Slot<Value> item);

/// An element of a live vector as a result.
struct VectorElement {
    const VectorView* view;
    std::size_t position;
};

template <>
struct Convert<VectorElement> {
    static constexpr Type TYPE = Convert<Value>::TYPE;

    static void Push(lua_State* lua, VectorElement element, Lender) {
        element.view->access->push(lua, element.view->Target(), element.position);
    }
};

}  // namespace pyrrin::script
