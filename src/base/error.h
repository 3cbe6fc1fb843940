#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pyrrin {

enum class ErrorKind {
    General,
    InvalidArgument,
    InvalidOperation,
    InvalidCast,
    NullValue,
    KeyNotFound,
    IndexOutOfRange,
    Overflow,
    DivideByZero,
    NumberFormat,
    NotSupported,
    BadData,  ///< Bytes or text from outside that are damaged, cut short or beyond a limit.
    Io,
    Script,
};

std::string_view KindName(ErrorKind kind);

/// Every failure that Pyrrin raises. Derive from it only to carry more than a kind and a message.
class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    ErrorKind Kind() const { return kind_; }

private:
    ErrorKind kind_;
};

/// "Kind: message" for an Error, the bare message for any other exception.
std::string Describe(const std::exception& exception);

namespace detail {
[[noreturn]] void Raise(ErrorKind kind, fmt::string_view format, fmt::format_args args);
}

template <class... Args>
[[noreturn]] void Raise(ErrorKind kind, fmt::format_string<const Args&...> format, const Args&... args) {
    detail::Raise(kind, format, fmt::make_format_args(args...));
}

/// Raises the error again, of the same kind, with "`place`: " before its message.
[[noreturn]] void RaiseWithin(std::string_view place, const Error& error);

/// What `read` gives. An Error that it raises is raised again with "`place`: " before its message.
template <class Function>
decltype(auto) Within(std::string_view place, const Function& read) {
    try {
        return read();
    } catch (const Error& error) {
        RaiseWithin(place, error);
    }
}

/// Dereferences a pointer or optional; an empty one raises NullValue, naming `what`.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, std::string_view what) {
    if (!pointer) Raise(ErrorKind::NullValue, "{} is null", what);
    return *pointer;
}

/// Gives `index` back as a size, or raises IndexOutOfRange.
inline std::size_t CheckIndex(std::int64_t index, std::size_t size) {
    if (static_cast<std::uint64_t>(index) >= size) {
        Raise(ErrorKind::IndexOutOfRange, "index {} is outside {} items", index, size);
    }
    return static_cast<std::size_t>(index);
}

/// Raises IndexOutOfRange unless `count` items from `offset` lie within `size`.
inline void CheckRange(std::int64_t offset, std::int64_t count, std::size_t size) {
    const auto start = static_cast<std::uint64_t>(offset);
    if (start > size || static_cast<std::uint64_t>(count) > size - start) {
        Raise(ErrorKind::IndexOutOfRange, "{} items from {} are outside {} items", count, offset, size);
    }
}

/// How deep readers, writers and deep copies follow nested data.
constexpr int MAX_NESTING = 256;

/// Counts one level in `depth` while it lives; raises BadData beyond MAX_NESTING.
class NestingGuard {
public:
    explicit NestingGuard(int& depth) : depth_(depth) {
        if (depth_ >= MAX_NESTING) Raise(ErrorKind::BadData, "nested deeper than {} levels", MAX_NESTING);
        ++depth_;
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

}  // namespace pyrrin
