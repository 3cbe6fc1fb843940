#include "services/text/string_util.h"

#include "base/unicode.h"

namespace pyrrin {

std::optional<std::string> StringUtil::ImplodeString(std::span<const std::optional<std::string>> strArr,
                                                     std::string_view sperator) {
    if (strArr.empty()) return std::nullopt;
    std::string text;
    for (const std::optional<std::string>& element : strArr) {
        if (&element != strArr.data()) text += sperator;
        if (element) text += *element;
    }
    return text;
}

std::string StringUtil::ToHexString(ByteSpan bytes) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

std::uint8_t StringUtil::Convert2Digest(char16_t c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return 15;
}

Bytes StringUtil::FromHexString(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    if (units.size() % 2 != 0) Raise(ErrorKind::NumberFormat, "Invalid hex string:{}", text);
    Bytes bytes(units.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(Convert2Digest(units[2 * i]) << 4 | Convert2Digest(units[2 * i + 1]));
    }
    return bytes;
}

std::string StringUtil::FormatString(std::string_view format, FormatArgs args) {
    return args.empty() ? std::string(format) : FormatWith(format, args);
}

std::string& StringUtil::FormatStringBuilder() {
    thread_local std::string builder;
    builder.clear();
    return builder;
}

}  // namespace pyrrin
