/*
 * Trims, splits, replaces in and compares UTF-8 text. White space and letter case are judged on
 * whole code points from NextCodePoint, which moves forward even over malformed bytes, so those
 * loops end. Separators and line ends are sought bytewise, since an ASCII byte never occurs inside
 * a multi-byte character.
 */
#include "base/text.h"

#include <algorithm>

#include "base/unicode.h"

namespace pyrrin {

std::string_view TrimStart(std::string_view text) {
    for (std::size_t next = 0; !text.empty() && IsWhiteSpace(NextCodePoint(text, next)); next = 0) {
        text.remove_prefix(next);
    }
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    // Follows the last character that is not white space, and stays 0 when there is none.
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, i))) end = i;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // With `<=` the piece after a final separator counts: "a," gives "a" and "" when empty pieces
    // are kept.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        // Inserted text is not searched again, so replacing "a" by "aa" ends.
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (ToUpper(NextCodePoint(a, i)) != ToUpper(NextCodePoint(b, j))) return false;
    }
    // Case variants may differ in byte length, so sizes can't be compared up front; both texts
    // must run out together.
    return i == a.size() && j == b.size();
}

}  // namespace pyrrin
