#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    SharedString(std::string_view text);
    SharedString(const std::string& text) : SharedString(std::string_view(text)) {}
    SharedString(const char* text) : SharedString(std::string_view(text)) {}

    /// For text from outside: malformed sequences become U+FFFD.
    static SharedString Decode(std::string_view bytes);

    SharedString(const SharedString& other) noexcept : bytes_(other.bytes_) {
        if (IsShared()) {
            Retain();
        }
    }
    SharedString(SharedString&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = {}; }
    SharedString& operator=(SharedString other) noexcept {
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~SharedString() {
        if (IsShared()) {
            Release();
        }
    }

    std::string_view View() const {
        return IsShared() ? SharedView() : std::string_view(bytes_.data(), static_cast<std::size_t>(bytes_.back()));
    }
    std::string ToString() const { return std::string(View()); }
    operator std::string_view() const { return View(); }

    /// For a text beyond INLINE_CAPACITY this is the standard hash of its view.
    std::size_t Hash() const;

    bool operator==(const SharedString& other) const {
        return std::memcmp(bytes_.data(), other.bytes_.data(), sizeof bytes_) == 0 ||
               (IsShared() && other.IsShared() && SharedView() == other.SharedView());
    }
    bool operator==(std::string_view text) const { return View() == text; }
    bool operator==(const std::string& text) const { return View() == text; }
    bool operator==(const char* text) const { return View() == text; }

private:
    struct Block;
    static constexpr char SHARED_MARK = INLINE_CAPACITY + 1;

    bool IsShared() const { return bytes_.back() == SHARED_MARK; }
    Block* SharedBlock() const;
    std::string_view SharedView() const;
    void Retain() const noexcept;
    void Release() noexcept;

    // The text or the address of its block, padded with zeros; the last byte is the length or SHARED_MARK.
    alignas(std::uint64_t) std::array<char, INLINE_CAPACITY + 1> bytes_{};
};

}  // namespace pyrrin
