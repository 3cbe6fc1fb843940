#include "data/shared_block.h"

#include <cstring>
#include <new>

#include "data/last_owner.h"

namespace pyrrin {

SharedBlock::SharedBlock(std::size_t size) : memory_(static_cast<std::byte*>(::operator new(size))), size_(size) {
    new (memory_) Header{0};
}

SharedBlock::~SharedBlock() {
    // Once a part has it, the parts free it, perhaps already.
    if (!partTaken_) ::operator delete(memory_);
}

void* SharedBlock::Take(std::size_t bytes) {
    const std::size_t start = used_;
    used_ += Rounded(bytes);
    if (used_ > size_) throw std::bad_alloc();
    return memory_ + start;
}

void* SharedBlock::TakePart(std::size_t bytes) {
    auto* header = reinterpret_cast<Header*>(memory_);
    std::byte* part = static_cast<std::byte*>(Take(HEADER_SIZE + bytes)) + HEADER_SIZE;
    std::memcpy(part - HEADER_SIZE, &header, sizeof header);
    // No other thread can see the block before its parts are made, so this needs no locked addition.
    header->parts.store(header->parts.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    partTaken_ = true;
    return part;
}

void SharedBlock::Release(void* part) noexcept {
    Header* header;
    std::memcpy(&header, static_cast<std::byte*>(part) - HEADER_SIZE, sizeof header);
    if (DropsLastOwner(header->parts)) ::operator delete(header);
}

}  // namespace pyrrin
