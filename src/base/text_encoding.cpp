/*
 * Converts between bytes in a chosen encoding and the UTF-8 text used inside the program. Decoding
 * joins bytes into 16- or 32-bit units and hands these to ToUtf8, which deals with surrogates and
 * invalid values; encoding goes the other way through ToUtf16 or ToUtf32. Byte order is handled
 * here alone, by one pair of templates for both widths.
 */
#include "base/text_encoding.h"

#include <bit>

#include "base/text.h"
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
        // The highest byte goes in first: little-endian 41 00 takes bytes[1], then bytes[0], and
        // gives 0x0041.
        for (std::size_t i = 0; i < WIDTH; ++i) unit = unit << 8 | bytes[order == std::endian::big ? i : WIDTH - 1 - i];
        units += static_cast<Unit>(unit);
    }
    // One to three bytes may be left over, too few for a unit; together they become a single
    // replacement character.
    if (!bytes.empty()) units += static_cast<Unit>(REPLACEMENT_CHARACTER);
    return ToUtf8(units);
}

template <class Unit>
Bytes EncodeUnits(const std::basic_string<Unit>& units, std::endian order) {
    constexpr std::size_t WIDTH = sizeof(Unit);
    Bytes bytes;
    for (const Unit unit : units) {
        for (std::size_t i = 0; i < WIDTH; ++i) {
            // Little-endian emits the lowest byte first, so the unit 0x20AC becomes AC 20, and
            // big-endian 20 AC.
            bytes.push_back(static_cast<std::uint8_t>(unit >> 8 * (order == std::endian::big ? WIDTH - 1 - i : i)));
        }
    }
    return bytes;
}

// Works unit by unit: a byte when decoding, a UTF-16 unit when encoding. A character above U+FFFF
// therefore encodes as two question marks.
template <class Units>
std::string ToAscii(const Units& units) {
    std::string text;
    for (const auto unit : units) text += unit < 0x80 ? static_cast<char>(unit) : '?';
    return text;
}

constexpr std::pair<std::string_view, TextEncoding> NAMES[] = {
    {"utf-8", TextEncoding::Utf8},
    {"utf-16", TextEncoding::Utf16},
    {"utf-16le", TextEncoding::Utf16},
    {"unicode", TextEncoding::Utf16},
    {"utf-16be", TextEncoding::Utf16BigEndian},
    {"utf-32", TextEncoding::Utf32},
    {"utf-32le", TextEncoding::Utf32},
    {"utf-32be", TextEncoding::Utf32BigEndian},
    {"ascii", TextEncoding::Ascii},
    {"us-ascii", TextEncoding::Ascii},
};

}  // namespace

std::string DecodeText(ByteSpan bytes) {
    const std::string_view raw = AsText(bytes);
    // Must come before the UTF-16 test, whose mark FF FE is the beginning of this one. The `sv`
    // suffix keeps the zeros in the literal; without it the view would end at the first zero, and
    // the next test would compare with an empty prefix and match every input.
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
    case TextEncoding::Ascii: return ToAscii(bytes);
    default: return DecodeUtf8(bytes);
    }
}

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16: return EncodeUnits(ToUtf16(text), std::endian::little);
    case TextEncoding::Utf16BigEndian: return EncodeUnits(ToUtf16(text), std::endian::big);
    case TextEncoding::Utf32: return EncodeUnits(ToUtf32(text), std::endian::little);
    case TextEncoding::Utf32BigEndian: return EncodeUnits(ToUtf32(text), std::endian::big);
    case TextEncoding::Ascii: return ToBytes(ToAscii(ToUtf16(text)));
    // UTF-8 is passed on as it stands, while the other encodings decode the text first and so turn
    // malformed parts into U+FFFD, or '?' for ASCII.
    default: return ToBytes(text);
    }
}

std::optional<TextEncoding> FindTextEncoding(std::string_view name) {
    for (const auto& [known, encoding] : NAMES) {
        if (EqualsIgnoreCase(name, known)) return encoding;
    }
    return std::nullopt;
}

}  // namespace pyrrin
