#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/number_text.h"

namespace pyrrin {

/// A borrowed value that can write itself as text. Making one neither allocates nor formats, and it must not outlive
/// the value. It takes texts, numbers, `bool` ("True", "False"), characters and enumerators (as numbers), and looks
/// through pointers, smart pointers and optionals, which may be null.
///
/// Any other type takes part through a member `ToString()`, or, when it understands formats, through a function
/// `void AppendFormatted(std::string& out, const T& value, std::string_view format)` in its own namespace.
/// With a member `IsNull()` it can also stand for null.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(std::nullopt_t) {}
    FormatArg(const char* text) : object_(text), append_(text != nullptr ? &AppendCString : nullptr) {}

    template <typename T>
    requires(!std::is_convertible_v<const T&, const char*>) FormatArg(const T& value) {
        if constexpr (!HAS_TEXT<T> && requires { *value; }) {
            if (value) {
                *this = FormatArg(*value);
            }
        } else {
            if constexpr (requires { value.IsNull(); }) {
                if (value.IsNull()) {
                    return;
                }
            }
            object_ = &value;
            append_ = &Append<T>;
        }
    }

    bool IsNull() const { return append_ == nullptr; }

    /// Null appends nothing. Values other than numbers may ignore `format`.
    void AppendTo(std::string& out, std::string_view format = {}) const;

    std::string ToString() const;

private:
    template <typename T>
    static constexpr bool HAS_FORMATTER = requires(std::string& out, const T& value) {
        AppendFormatted(out, value, std::string_view());
    };
    template <typename T>
    static constexpr bool HAS_TEXT = requires(const T& value) {
        value.ToString();
    };

    template <typename T>
    static void Append(std::string& out, const void* object, std::string_view format) {
        const T& value = *static_cast<const T*>(object);
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char> || std::is_convertible_v<const T&, std::string_view>) {
            out += value;
        } else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>) {
            AppendCharacter(out, value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            AppendNumber(out, value, format);
        } else if constexpr (HAS_FORMATTER<T>) {
            AppendFormatted(out, value, format);
        } else if constexpr (std::is_enum_v<T>) {
            AppendNumber(out, static_cast<std::underlying_type_t<T>>(value), format);
        } else {
            out += value.ToString();
        }
    }

    static void AppendCString(std::string& out, const void* text, std::string_view format);
    static void AppendCharacter(std::string& out, char32_t character);

    const void* object_ = nullptr;
    void (*append_)(std::string&, const void*, std::string_view) = nullptr;
};

using FormatArgs = std::span<const FormatArg>;

/// The widest alignment that a placeholder may ask for.
constexpr int MAX_FORMAT_WIDTH = 4096;

/// Fills the placeholders `{index[,alignment][:format]}` of a composite format text; `{{` and `}}` are braces.
/// The alignment pads with blanks to that many 16-bit units, on the right when negative. See number_text.h for the
/// formats. A malformed text, or an index without an argument, raises a format error.
std::string FormatWith(std::string_view format, FormatArgs args);

/// `Format("{0,-6}{1:F2}", "fps", 59.949)` is "fps   59.95".
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace pyrrin
