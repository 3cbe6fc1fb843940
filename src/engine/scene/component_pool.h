#pragma once

#include <cstddef>

namespace pyrrin::engine {

/// Memory for components. Those of one size are carved one after the other from shared blocks, so that components
/// made together also lie together, and a frame that runs their hooks reads memory in order instead of all over the
/// heap. Blocks are kept for later components once their tenants are gone. Any thread may call these.
void* TakeComponentMemory(std::size_t size);
void GiveBackComponentMemory(void* memory, std::size_t size);

/// For what a component's hooks read in every frame, so that it lies with the like of other components:
/// `std::allocate_shared<Play>(ComponentAllocator<Play>(), ...)`.
template <class T>
struct ComponentAllocator {
    using value_type = T;

    ComponentAllocator() = default;
    template <class U>
    ComponentAllocator(const ComponentAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeComponentMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { GiveBackComponentMemory(memory, count * sizeof(T)); }

    friend bool operator==(ComponentAllocator, ComponentAllocator) { return true; }
};

}  // namespace pyrrin::engine
