/*
 * Decodes, checks and encodes UTF-8, and answers questions about characters from the tables of
 * utf8proc. Reading goes through one strict decoder, which reports a fault as a marker value;
 * NextCodePoint turns that into U+FFFD, whereas validation stops at it. Writing goes through
 * AppendUtf8, which replaces what is no valid code point, so text built here is well-formed even
 * from bad input. Positions are byte offsets, must lie inside the text when a character is read,
 * and are left just past what was consumed.
 */
#include "base/unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace pyrrin {
namespace {

// Lies beyond U+10FFFF, so no decoded character equals it, and a genuine U+FFFD in the text still
// counts as valid.
constexpr char32_t MALFORMED = 0xFFFFFFFF;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// Consumes the longest prefix that could begin a character, so that one fault gives one replacement.
inline char32_t Decode(std::string_view text, std::size_t& position) {
    // At least this byte is consumed, whatever follows, which is what lets the callers' loops end.
    const auto lead = static_cast<std::uint8_t>(text[position++]);
    if (lead < 0x80) return lead;
    // 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and leads
    // above F4 exceed U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return MALFORMED;

    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead: 5, 4 or 3 of them for 1, 2 or 3 following bytes. E2 82
    // AC starts with 2, grows to 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x3F >> following);
    // The narrowed ranges of the second byte rule out overlong forms, surrogates and values past U+10FFFF.
    int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // The narrowed range holds for the second byte only; later ones get the full 80 to BF.
    for (; following > 0; --following, ++position, low = 0x80, high = 0xBF) {
        if (position == text.size()) return MALFORMED;
        const auto byte = static_cast<std::uint8_t>(text[position]);
        // The offending byte is not consumed, so E2 41 gives one fault and then 'A'.
        if (byte < low || byte > high) return MALFORMED;
        character = character << 6 | (byte & 0x3F);
    }
    return character;
}

bool IsEightAscii(const std::uint8_t* text) {
    std::uint64_t bytes = 0;
    // Copied because the address need not be aligned. The caller guarantees eight readable bytes.
    std::memcpy(&bytes, text, sizeof bytes);
    return (bytes & 0x8080808080808080) == 0;
}

// The three-byte forms that need no range check, which is nearly all of Chinese.
bool IsPlainTriple(const std::uint8_t* text) {
    // E0 and ED are left out because their second byte has a narrower range.
    return text[0] >= 0xE1 && text[0] <= 0xEC && (text[1] & 0xC0) == 0x80 && (text[2] & 0xC0) == 0x80;
}

template <class Mapping>
std::string MapCharacters(std::string_view text, Mapping map) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendUtf8(result, map(NextCodePoint(text, i)));
    return result;
}

// Relies on the order of utf8proc's enumeration, where related categories are neighbours: LU to LO
// are the letters, ND to NO the numbers, ZS to ZP the separators.
bool InCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= first && category <= last;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const char32_t character = Decode(text, position);
    return character == MALFORMED ? REPLACEMENT_CHARACTER : character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) return text.push_back(static_cast<char>(character));
    const auto code = static_cast<utf8proc_int32_t>(character);
    utf8proc_uint8_t encoded[4];
    // Surrogates and values past U+10FFFF are not valid code points and are written as U+FFFD.
    const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : REPLACEMENT_CHARACTER, encoded);
    text.append(AsText({encoded, static_cast<std::size_t>(length)}));
}

bool IsValidUtf8(std::string_view text) {
    // Most texts begin with ASCII, often are nothing else: a word at a time finds where they stop being it. The last
    // word may overlap the one before.
    std::size_t start = 0;
    for (std::uint64_t bytes = 0; start < text.size() && text.size() >= sizeof bytes; start += sizeof bytes) {
        // Pulls the last word back to end with the text: for 12 bytes the words start at 0 and 4.
        // Texts under eight bytes skip this loop.
        start = std::min(start, text.size() - sizeof bytes);
        std::memcpy(&bytes, text.data() + start, sizeof bytes);
        if (const std::uint64_t high = bytes & 0x8080808080808080; high != 0) {
            // The lowest set bit marks the first byte that is not ASCII, given little-endian
            // order: bit 23 means byte 2. Everything before it is ASCII, so `start` lands on the
            // beginning of a character.
            start += static_cast<std::size_t>(std::countr_zero(high)) / 8;
            break;
        }
    }
    // The tests read the bytes in place; a view of the rest for each character costs a third of the time.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t i = start; i < text.size();) {
        if (bytes[i] < 0x80) {
            i += i + 8 <= text.size() && IsEightAscii(bytes + i) ? 8 : 1;
        } else if (i + 3 <= text.size() && IsPlainTriple(bytes + i)) {
            // Only the triple is skipped here; in the next branch Decode advances `i` itself.
            i += 3;
        } else if (Decode(text, i) == MALFORMED) {
            return false;
        }
    }
    return true;
}

std::string DecodeUtf8(ByteSpan bytes) {
    const std::string_view text = AsText(bytes);
    // Valid text is copied whole. Otherwise decoding and re-encoding each character is what puts
    // U+FFFD in place of the faults.
    return IsValidUtf8(text) ? std::string(text) : MapCharacters(text, [](char32_t c) { return c; });
}

std::string_view SkipByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t character = NextCodePoint(text, i);
        if (character < FIRST_SUPPLEMENTARY) {
            result += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and the lower
            // ten, 0x200, give DE00. The subtraction leaves the lower ten unchanged, so the next
            // line can do without it.
            result += static_cast<char16_t>(0xD800 + ((character - FIRST_SUPPLEMENTARY) >> 10));
            result += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) result += NextCodePoint(text, i);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (IsHighSurrogate(character) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Also steps over the low surrogate. One without its partner stays as it is and
            // becomes U+FFFD in AppendUtf8.
            character = FIRST_SUPPLEMENTARY + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
        }
        AppendUtf8(result, character);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) AppendUtf8(result, character);
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    // Counts by the same rule as ToUtf16, so it equals the length of that result without building
    // it.
    for (std::size_t i = 0; i < text.size();) length += NextCodePoint(text, i) < FIRST_SUPPLEMENTARY ? 1 : 2;
    return length;
}

bool IsWhiteSpace(char32_t character) {
    // Tab to carriage return and U+0085 are control characters by category, so the separator test
    // alone would miss them.
    return (character >= '\t' && character <= '\r') || character == 0x85 ||
           InCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsUpper(char32_t character) {
    return InCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LU);
}

bool IsLetter(char32_t character) {
    return InCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsDigit(char32_t character) {
    return InCategories(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND);
}

bool IsNumber(char32_t character) {
    return InCategories(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_NO);
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

std::string ToLower(std::string_view text) {
    // The lambda selects the overload for one character; the bare name would be ambiguous as a
    // template argument. The result may differ from the input in byte length.
    return MapCharacters(text, [](char32_t c) { return ToLower(c); });
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, [](char32_t c) { return ToUpper(c); });
}

}  // namespace pyrrin
