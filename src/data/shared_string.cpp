#include "data/shared_string.h"

#include <atomic>
#include <new>

#include "base/unicode.h"

namespace pyrrin {

/// The text follows the block in the same allocation.
struct SharedString::Block {
    std::atomic<std::size_t> owners;

    char* Text() { return reinterpret_cast<char*>(this + 1); }
};

SharedString::Words SharedString::NewBlock(std::string_view text) {
    auto* block = new (::operator new(sizeof(Block) + text.size())) Block{1};
    text.copy(block->Text(), text.size());
    return {reinterpret_cast<std::uintptr_t>(block), SHARED_MARK << LAST_BYTE_SHIFT | text.size()};
}

SharedString SharedString::Validate(std::string_view bytes) {
    return IsValidUtf8(bytes) ? SharedString(bytes) : SharedString(DecodeUtf8(AsBytes(bytes)));
}

SharedString::Block* SharedString::SharedBlock() const {
    return std::bit_cast<Block*>(static_cast<std::uintptr_t>(words_.first));
}

std::string_view SharedString::SharedView() const {
    return {SharedBlock()->Text(), static_cast<std::size_t>(words_.second ^ SHARED_MARK << LAST_BYTE_SHIFT)};
}

void SharedString::Retain() const noexcept {
    SharedBlock()->owners.fetch_add(1, std::memory_order_relaxed);
}

void SharedString::Release() noexcept {
    // Most texts have one owner, whom nobody can race, and a load costs far less than a locked subtraction.
    Block* block = SharedBlock();
    if (block->owners.load(std::memory_order_acquire) == 1 ||
        block->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        ::operator delete(block);
    }
}

}  // namespace pyrrin
