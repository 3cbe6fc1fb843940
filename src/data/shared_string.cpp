#include "data/shared_string.h"

#include <atomic>
#include <new>

#include "base/unicode.h"

namespace pyrrin {

/// The text follows the block in the same allocation.
struct SharedString::Block {
    std::atomic<std::size_t> owners;
    std::size_t size;

    char* Text() { return reinterpret_cast<char*>(this + 1); }
};

SharedString::SharedString(std::string_view text) {
    if (text.size() <= INLINE_CAPACITY) {
        text.copy(bytes_.data(), text.size());
        bytes_.back() = static_cast<char>(text.size());
        return;
    }
    auto* block = new (::operator new(sizeof(Block) + text.size())) Block{1, text.size()};
    text.copy(block->Text(), text.size());
    std::memcpy(bytes_.data(), &block, sizeof(Block*));
    bytes_.back() = SHARED_MARK;
}

SharedString SharedString::Decode(std::string_view bytes) {
    unsigned char allBits = 0;
    for (const char byte : bytes) allBits |= static_cast<unsigned char>(byte);
    if (allBits < 0x80 || IsValidUtf8(bytes)) return bytes;
    return DecodeUtf8(AsBytes(bytes));
}

std::size_t SharedString::Hash() const {
    if (IsShared()) return std::hash<std::string_view>()(SharedView());
    std::uint64_t words[2];
    std::memcpy(words, bytes_.data(), sizeof words);
    std::uint64_t hash = words[0] * 0x9E3779B97F4A7C15;
    hash = (hash ^ hash >> 32 ^ words[1]) * 0xD6E8FEB86659FD93;
    return hash ^ hash >> 32;
}

SharedString::Block* SharedString::SharedBlock() const {
    Block* block = nullptr;
    std::memcpy(&block, bytes_.data(), sizeof(Block*));
    return block;
}

std::string_view SharedString::SharedView() const {
    Block* block = SharedBlock();
    return {block->Text(), block->size};
}

void SharedString::Retain() const noexcept {
    SharedBlock()->owners.fetch_add(1, std::memory_order_relaxed);
}

void SharedString::Release() noexcept {
    Block* block = SharedBlock();
    if (block->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) ::operator delete(block);
}

}  // namespace pyrrin
