#pragma once

#include <cstdint>

namespace pyrrin::test {

struct Allocations {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
};

/// What this thread has asked of operator new so far.
Allocations AllocationsSoFar();

template <class Function>
Allocations AllocationsOf(Function&& action) {
    const Allocations before = AllocationsSoFar();
    action();
    const Allocations after = AllocationsSoFar();
    return {after.count - before.count, after.bytes - before.bytes};
}

/// The process's heap in use, over all threads and C libraries.
std::int64_t HeapBytesInUse();

}  // namespace pyrrin::test
