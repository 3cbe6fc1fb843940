// Records from properties lines and from query strings.

#include <algorithm>
#include <charconv>

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"
#include "data/dbase.h"
#include "data/json_text.h"

namespace pyrrin {
namespace {

constexpr std::string_view BLANKS = " \t\f";

bool IsBlank(char c) {
    return BLANKS.find(c) != std::string_view::npos;
}

bool IsHardSeparator(char c) {
    return c == '=' || c == ':';
}

// Finds where the key ends: at the first blank, equals sign or colon that no backslash escapes.
// For a\=b=1 it gives 4, the length of a\=b. A backslash at the very end moves i past the size,
// and the whole line is the key.
std::size_t KeyLength(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (IsBlank(line[i]) || IsHardSeparator(line[i])) {
            return i;
        }
    }
    return line.size();
}

/// What is left of `rest` after blanks with at most one hard separator among them.
std::string_view SkipSeparator(std::string_view rest) {
    bool hardSeen = false;
    // The exchange lets the first hard separator through and stops at the second, so == 1 leaves =
    // 1.
    while (!rest.empty() && (IsBlank(rest[0]) || (IsHardSeparator(rest[0]) && !std::exchange(hardSeen, true)))) {
        rest.remove_prefix(1);
    }
    return rest;
}

char16_t ParseCodeUnit(std::u16string_view units) {
    const std::string digits = ToUtf8(units);
    std::uint16_t unit = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    // Parsing stops at the first character that is no hex digit, so 12g4 ends after two, and an
    // escape cut short by the end of the text fails as well.
    if (end - digits.data() != 4) Raise(ErrorKind::BadData, "Malformed \\uxxxx encoding.");
    return unit;
}

/// Works in 16-bit units, so that two escapes can make up one character. A backslash at the very end is kept.
std::string LoadConvert(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    std::u16string result;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] != u'\\' || i + 1 == units.size()) {
            result += units[i];
            continue;
        }
        switch (units[++i]) {
        case u't': result += u'\t'; break;
        case u'n': result += u'\n'; break;
        case u'r': result += u'\r'; break;
        case u'f': result += u'\f'; break;
        case u'u':
            result += ParseCodeUnit(std::u16string_view(units).substr(i + 1, 4));
            // Lands on the fourth digit; the loop's own step moves past it.
            i += 4;
            break;
        default: result += units[i];
        }
    }
    return ToUtf8(result);
}

}  // namespace

DbasePtr Dbase::RestoreProperties(std::string_view text) {
    DbasePtr db = New();
    for (const std::string_view rawLine : SplitLines(text)) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t keyLength = KeyLength(line);
        const std::string key = LoadConvert(line.substr(0, keyLength));
        // Escapes are undone before the JSON is parsed, so a backslash meant for the JSON has to
        // be doubled in the line.
        db->Set(key, JsonText::Deserialize(LoadConvert(SkipSeparator(line.substr(keyLength)))));
    }
    return db;
}

DbasePtr Dbase::RestoreHttpParam(std::string_view param) {
    DbasePtr db = New();
    for (const std::string_view piece : Split(param, "&")) {
        const std::size_t equals = piece.find('=');
        // Splits at the first equals sign, so a=b=c stores b=c under a. A piece without one is
        // skipped, and the last of several equal keys wins.
        if (equals != std::string_view::npos) db->Set(piece.substr(0, equals), piece.substr(equals + 1));
    }
    return db;
}

}  // namespace pyrrin
