/*
 * Counts allocations for each thread and reads the heap in use for the whole process. Sanitizer
 * builds feed the counters from a malloc hook, others from a replaced operator new. The counters
 * only grow, so a measurement is the difference of two readings.
 */
#include "support/allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local pyrrin::test::Allocations allocations;

void Count(std::size_t size) {
    ++allocations.count;
    allocations.bytes += size;
}

}  // namespace

pyrrin::test::Allocations pyrrin::test::AllocationsSoFar() {
    return allocations;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers own the allocator, and replacing operator new would blunt their checks.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// Sees plain malloc calls as well, which the other build does not count.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size) {
    Count(size);
}

std::int64_t pyrrin::test::HeapBytesInUse() {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}

#else

void* operator new(std::size_t size) {
    Count(size);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::int64_t pyrrin::test::HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks mapped on their own are missing from the first figure.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

#endif
