/*
 * Serves component memory from one free list and one current block per size class, with sizes
 * above LARGEST_POOLED going to operator new. Take prefers the slot given back last, then carves
 * the current block, and only then allocates another. One mutex guards all classes, and blocks are
 * kept for good. Memory must be given back with the size it was taken with, since that size alone
 * picks the list or the deallocator.
 */
#include "engine/scene/component_pool.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace pyrrin::engine {
namespace {

// Slot sizes are multiples of this, so slots within a block stay aligned as plain new would align
// them.
constexpr std::size_t GRAIN = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t LARGEST_POOLED = 1024;
constexpr std::size_t SLOTS_PER_BLOCK = 64;

struct FreeSlot {
    FreeSlot* next;
};

class Pool {
public:
    void* Take(std::size_t size) {
        const std::lock_guard lock(mutex_);
        SizeClass& kind = classes_[ClassOf(size)];
        if (FreeSlot* slot = kind.free) {
            // Must come before the read of next, because GiveBack poisoned the whole slot, link
            // included.
            ASAN_UNPOISON_MEMORY_REGION(slot, SlotSize(size));
            kind.free = slot->next;
            return slot;
        }
        if (kind.next == kind.end) {
            blocks_.push_back(std::make_unique<std::byte[]>(SlotSize(size) * SLOTS_PER_BLOCK));
            kind.next = blocks_.back().get();
            kind.end = kind.next + SlotSize(size) * SLOTS_PER_BLOCK;
        }
        return std::exchange(kind.next, kind.next + SlotSize(size));
    }

    void GiveBack(void* memory, std::size_t size) {
        const std::lock_guard lock(mutex_);
        SizeClass& kind = classes_[ClassOf(size)];
        // The link lives in the freed memory itself, so it is written before the slot is poisoned.
        kind.free = new (memory) FreeSlot{kind.free};
        ASAN_POISON_MEMORY_REGION(memory, SlotSize(size));
    }

private:
    struct SizeClass {
        FreeSlot* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };

    // With a GRAIN of 16, sizes 17 to 32 fall in class 1 and take slots of 32 bytes. The size must
    // be at least 1.
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / GRAIN; }
    static std::size_t SlotSize(std::size_t size) { return (ClassOf(size) + 1) * GRAIN; }

    std::mutex mutex_;
    std::array<SizeClass, LARGEST_POOLED / GRAIN> classes_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

// Never destroyed: a component may outlive every other static.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

}  // namespace

void* TakeComponentMemory(std::size_t size) {
    return size <= LARGEST_POOLED ? ThePool().Take(size) : ::operator new(size);
}

void GiveBackComponentMemory(void* memory, std::size_t size) {
    if (size <= LARGEST_POOLED) return ThePool().GiveBack(memory, size);
    ::operator delete(memory, size);
}

}  // namespace pyrrin::engine
