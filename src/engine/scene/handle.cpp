/*
 * Gives each entity an id of slot index and generation, so that an id whose entity is gone leads
 * to null even after the slot is reused.
 */
#include "engine/scene/handle.h"

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace pyrrin::engine {
namespace {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

// No singleton: generations must outlast every world, or a handle from an old one could come back to life.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Entity::Entity() {
    auto& [slots, free] = Table();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = free.back();
    free.pop_back();
    slots[index].entity = this;
    // Slot 3 first yields generation 1 and on reuse 2, so the older id no longer matches. No
    // entity has generation 0.
    id_ = {index, ++slots[index].generation};
}

Entity::~Entity() {
    MarkDestroyed();
}

Entity* Entity::FromId(EntityId id) {
    const std::vector<Slot>& slots = Table().slots;
    return id.index < slots.size() && slots[id.index].generation == id.generation ? slots[id.index].entity : nullptr;
}

void Entity::MarkDestroyed() {
    // The destructor calls this again; freeing the index twice would let two entities share a
    // slot.
    if (!std::exchange(alive_, false)) return;
    auto& [slots, free] = Table();
    slots[id_.index].entity = nullptr;
    // A slot at the last generation is retired, as wrapping round would revive old ids.
    if (id_.generation != UINT32_MAX) free.push_back(id_.index);
}

// Handles to other lead to this entity afterwards, while other takes this one's former id and
// gives it up. Other must still be alive, or that id's slot would not be cleared.
void Entity::Succeed(Entity& other) {
    std::swap(id_, other.id_);
    Table().slots[id_.index].entity = this;
    other.MarkDestroyed();
}

void detail::RaiseDeadHandle(EntityId id, const std::type_info& type) {
    Raise(ErrorKind::NullValue, "the {} {}", SimpleName(type), id == EntityId{} ? "is null" : "has been destroyed");
}

}  // namespace pyrrin::engine
