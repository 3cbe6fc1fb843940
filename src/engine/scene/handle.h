#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>

#include "base/error.h"

namespace pyrrin::engine {

/// Names one entity for good: an id is never given out twice. The default names nothing.
struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr std::uint64_t Key() const { return std::uint64_t{generation} << 32 | index; }
    constexpr bool operator==(const EntityId&) const = default;
};

/// What a Handle refers to: a SceneObject or a Component. Main thread only.
/// A destroyed entity keeps its memory until the frame ends, so `this` and references outlive any callback.
class Entity {
public:
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return id_; }
    bool IsAlive() const { return alive_; }

    /// Null once the entity is destroyed.
    static Entity* FromId(EntityId id);

protected:
    Entity();

    void MarkDestroyed();

    /// Takes the place of `other`, which counts as destroyed from now on: its handles lead here.
    void Succeed(Entity& other);

private:
    EntityId id_;
    bool alive_ = true;
};

namespace detail {
[[noreturn]] void RaiseDeadHandle(EntityId id, const std::type_info& type);
}

/// A stored reference to a scene object or component. It tests false once that is destroyed, and `*` and `->` then
/// raise NullValue. T may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* entity) : id_(entity ? entity->Id() : EntityId{}) {}
    Handle(T& entity) : id_(entity.Id()) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(Handle<Derived> other)
        : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(Entity::FromId(id_)); }
    explicit operator bool() const { return Entity::FromId(id_) != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* entity = Get();
        if (!entity) detail::RaiseDeadHandle(id_, typeid(T));
        return *entity;
    }

    EntityId Id() const { return id_; }

    /// Compares identity, dead or alive.
    bool operator==(const Handle&) const = default;

    /// True for a dead handle too.
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    EntityId id_;
};

}  // namespace pyrrin::engine

template <class T>
struct std::hash<pyrrin::engine::Handle<T>> {
    std::size_t operator()(pyrrin::engine::Handle<T> handle) const { return handle.Id().Key(); }
};
