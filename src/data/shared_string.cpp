#include "data/shared_string.h"

#include <atomic>
#include <cstring>
#include <new>

#include "base/unicode.h"
#include "data/last_owner.h"

namespace pyrrin {

namespace {

/// A zone's allocation starts with the count of its texts that live, and of the zone while it is open.
struct ZoneHeader {
    std::atomic<std::uint32_t> users;
};

constexpr std::size_t ZONE_BYTES = 512;
/// Longer texts get an allocation of their own; a text that stays keeps no more than a few times its size.
constexpr std::size_t MAX_ZONE_PART = ZONE_BYTES / 4;
constexpr std::size_t ZONE_ALIGNMENT = 8;

constexpr std::size_t ZoneRounded(std::size_t bytes) {
    return (bytes + ZONE_ALIGNMENT - 1) / ZONE_ALIGNMENT * ZONE_ALIGNMENT;
}

constexpr std::size_t ZONE_START = ZoneRounded(sizeof(ZoneHeader));

/// For the lengths that a zone takes, copies of a fixed size cost less than a call to copy any length.
void CopyShort(std::string_view text, char* target) {
    constexpr std::size_t STEP = 16;
    if (text.size() < STEP) {
        text.copy(target, text.size());
        return;
    }
    for (std::size_t offset = 0; offset + STEP < text.size(); offset += STEP) {
        std::memcpy(target + offset, text.data() + offset, STEP);
    }
    // The last step may overlap the one before.
    std::memcpy(target + text.size() - STEP, text.data() + text.size() - STEP, STEP);
}

void ReleaseZone(std::byte* memory) noexcept {
    if (DropsLastOwner(reinterpret_cast<ZoneHeader*>(memory)->users)) ::operator delete(memory);
}

}  // namespace

/// The text follows the block, which lies in an allocation of its own or, `zoneOffset` bytes in, in a zone's.
struct SharedString::Block {
    std::atomic<std::uint32_t> owners;
    std::uint32_t zoneOffset;

    char* Text() { return reinterpret_cast<char*>(this + 1); }

    void Free() noexcept {
        if (zoneOffset == 0) {
            ::operator delete(this);
        } else {
            ReleaseZone(reinterpret_cast<std::byte*>(this) - zoneOffset);
        }
    }
};

SharedString::Words SharedString::NewBlock(std::string_view text) {
    auto* block = new (::operator new(sizeof(Block) + text.size())) Block{1, 0};
    text.copy(block->Text(), text.size());
    return Wrap(block, text.size());
}

SharedString::Words SharedString::Wrap(Block* block, std::size_t size) {
    return {reinterpret_cast<std::uintptr_t>(block), SHARED_MARK << LAST_BYTE_SHIFT | size};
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
    Block* block = SharedBlock();
    if (DropsLastOwner(block->owners)) block->Free();
}

SharedString SharedString::Zone::Decode(std::string_view bytes) {
    static_assert(sizeof(Block) % ZONE_ALIGNMENT == 0 && alignof(Block) <= ZONE_ALIGNMENT);
    if (const std::optional<SharedString> ascii = ShortAscii(bytes)) return *ascii;
    const std::size_t bytesTaken = ZoneRounded(sizeof(Block) + bytes.size());
    if (bytesTaken > MAX_ZONE_PART || !IsValidUtf8(bytes)) return Validate(bytes);

    if (!memory_ || used_ + bytesTaken > ZONE_BYTES) {
        Close();
        memory_ = static_cast<std::byte*>(::operator new(ZONE_BYTES));
        new (memory_) ZoneHeader{1};
        used_ = ZONE_START;
    }
    auto* block = new (memory_ + used_) Block{1, static_cast<std::uint32_t>(used_)};
    used_ += bytesTaken;
    // Texts taken from the zone before may have gone to other threads already and be released there.
    reinterpret_cast<ZoneHeader*>(memory_)->users.fetch_add(1, std::memory_order_relaxed);
    CopyShort(bytes, block->Text());
    return SharedString(Wrap(block, bytes.size()));
}

void SharedString::Zone::Close() noexcept {
    if (memory_) ReleaseZone(std::exchange(memory_, nullptr));
}

}  // namespace pyrrin
