#include "base/text_encoding.h"

#include <bit>

#include "base/unicode.h"

namespace pyrrin {
namespace {

using namespace std::string_view_literals;

template <class Unit>
std::string DecodeUnits(ByteSpan bytes, std::endian order) {
    constexpr std::size_t WIDTH = sizeof(Unit);
    std::basic_string<Unit> units;
    for (; bytes.size() >= WIDTH; bytes = bytes.subspan(WIDTH)) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < WIDTH; ++i) unit = unit << 8 | bytes[order == std::endian::big ? i : WIDTH - 1 - i];
        units += static_cast<Unit>(unit);
    }
    if (!bytes.empty()) units += static_cast<Unit>(REPLACEMENT_CHARACTER);
    return ToUtf8(units);
}

}  // namespace

std::string DecodeText(ByteSpan bytes) {
    const std::string_view raw = AsText(bytes);
    if (raw.starts_with("\xFF\xFE\0\0"sv)) return DecodeUnits<char32_t>(bytes.subspan(4), std::endian::little);
    if (raw.starts_with("\0\0\xFE\xFF"sv)) return DecodeUnits<char32_t>(bytes.subspan(4), std::endian::big);
    if (raw.starts_with("\xFF\xFE")) return DecodeUnits<char16_t>(bytes.subspan(2), std::endian::little);
    if (raw.starts_with("\xFE\xFF")) return DecodeUnits<char16_t>(bytes.subspan(2), std::endian::big);
    return DecodeUtf8(AsBytes(SkipByteOrderMark(raw)));
}

std::string DecodeText(ByteSpan bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16: return DecodeUnits<char16_t>(bytes, std::endian::little);
    case TextEncoding::Utf16BigEndian: return DecodeUnits<char16_t>(bytes, std::endian::big);
    case TextEncoding::Utf32: return DecodeUnits<char32_t>(bytes, std::endian::little);
    case TextEncoding::Utf32BigEndian: return DecodeUnits<char32_t>(bytes, std::endian::big);
    default: return DecodeUtf8(bytes);
    }
}

}  // namespace pyrrin
