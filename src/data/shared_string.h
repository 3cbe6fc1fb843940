#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pyrrin {

/// Immutable UTF-8 text that is cheap to copy, also between threads: up to 15 bytes live inside the object, longer
/// texts in one shared block. A view of it is therefore only valid while this very object stays where it is.
class SharedString {
public:
    static constexpr std::size_t INLINE_CAPACITY = 15;

    SharedString() = default;
    SharedString(std::string_view text) : words_(text.size() <= INLINE_CAPACITY ? Pack(text) : NewBlock(text)) {}
    SharedString(const std::string& text) : SharedString(std::string_view(text)) {}
    SharedString(const char* text) : SharedString(std::string_view(text)) {}

    class Zone;

    /// For text from outside: malformed sequences become U+FFFD.
    static SharedString Decode(std::string_view bytes) {
        if (const std::optional<SharedString> ascii = ShortAscii(bytes)) return *ascii;
        return Validate(bytes);
    }

    SharedString(const SharedString& other) noexcept : words_(other.words_) {
        // Asking the source rather than the copy spares a read of the bytes just written, which can stall.
        if (other.IsShared()) Retain();
    }
    SharedString(SharedString&& other) noexcept : words_(std::exchange(other.words_, {})) {}
    SharedString& operator=(SharedString other) noexcept {
        std::swap(words_, other.words_);
        return *this;
    }
    ~SharedString() {
        if (IsShared()) Release();
    }

    std::string_view View() const {
        return IsShared() ? SharedView() : std::string_view(reinterpret_cast<const char*>(&words_), LastByte());
    }
    std::string ToString() const { return std::string(View()); }
    operator std::string_view() const { return View(); }

    /// For a text beyond INLINE_CAPACITY this is the standard hash of its view.
    std::size_t Hash() const {
        if (IsShared()) return std::hash<std::string_view>()(SharedView());
        std::uint64_t hash = words_.first * 0x9E3779B97F4A7C15;
        hash = (hash ^ hash >> 32 ^ words_.second) * 0xD6E8FEB86659FD93;
        return hash ^ hash >> 32;
    }

    bool operator==(const SharedString& other) const {
        if (words_.second != other.words_.second) return false;
        return words_.first == other.words_.first || (IsShared() && SharedView() == other.SharedView());
    }
    bool operator==(std::string_view text) const { return View() == text; }
    bool operator==(const std::string& text) const { return View() == text; }
    bool operator==(const char* text) const { return View() == text; }

private:
    struct Block;

    /// A short text padded with zeros, with its length in the last byte; or the address of a block, then the length of
    /// its text with SHARED_MARK in the last byte.
    struct Words {
        std::uint64_t first;
        std::uint64_t second;
    };
    static_assert(std::endian::native == std::endian::little);

    static constexpr int LAST_BYTE_SHIFT = 56;
    static constexpr std::uint64_t SHARED_MARK = INLINE_CAPACITY + 1;

    explicit SharedString(Words words) : words_(words) {}

    template <class T>
    static std::uint64_t Load(std::string_view text, std::size_t offset) {
        T bits;
        std::memcpy(&bits, text.data() + offset, sizeof bits);
        return bits;
    }

    /// Overlapping loads of a fixed size take a fraction of the time of a copy of variable length.
    static Words Pack(std::string_view text) {
        const std::size_t size = text.size();
        Words words{0, std::uint64_t{size} << LAST_BYTE_SHIFT};
        if (size > 8) {
            words.first = Load<std::uint64_t>(text, 0);
            words.second |= Load<std::uint64_t>(text, size - 8) >> 8 * (16 - size);
        } else if (size >= 4) {
            words.first = Load<std::uint32_t>(text, 0) | Load<std::uint32_t>(text, size - 4) << 8 * (size - 4);
        } else {
            for (std::size_t i = 0; i < size; ++i) words.first |= Load<std::uint8_t>(text, i) << 8 * i;
        }
        return words;
    }

    static std::optional<SharedString> ShortAscii(std::string_view bytes) {
        if (bytes.size() > INLINE_CAPACITY) return std::nullopt;
        const Words words = Pack(bytes);
        if (((words.first | words.second) & 0x8080808080808080) != 0) return std::nullopt;
        return SharedString(words);
    }

    static Words NewBlock(std::string_view text);
    static Words Wrap(Block* block, std::size_t size);
    static SharedString Validate(std::string_view bytes);

    std::size_t LastByte() const { return words_.second >> LAST_BYTE_SHIFT; }
    bool IsShared() const { return LastByte() == SHARED_MARK; }
    Block* SharedBlock() const;
    std::string_view SharedView() const;
    void Retain() const noexcept;
    void Release() noexcept;

    Words words_{};
};

/// Lets the long texts that one decoder makes share a few hundred bytes of heap among them, which spares most of their
/// allocations. A text that outlives the others keeps only those bytes. The texts are as free to move between
/// threads as any; the zone itself belongs to one.
class SharedString::Zone {
public:
    Zone() = default;
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;
    ~Zone() { Close(); }

    /// As SharedString::Decode.
    SharedString Decode(std::string_view bytes);

private:
    void Close() noexcept;

    std::byte* memory_ = nullptr;
    std::size_t used_ = 0;
};

}  // namespace pyrrin
