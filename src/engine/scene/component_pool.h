#pragma once

#include <cstddef>

namespace pyrrin::engine {

/// Memory for components. Those of one size are carved one after the other from shared blocks, so that components
/// made together also lie together, and a frame that runs their hooks reads memory in order instead of all over the
/// heap. Blocks are kept for later components once their tenants are gone. Any thread may call these.
void* TakeComponentMemory(std::size_t size);
void GiveBackComponentMemory(void* memory, std::size_t size);

}  // namespace pyrrin::engine
