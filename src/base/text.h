#pragma once

#include <string>
#include <string_view>
#include <vector>

// Views in the results point into the argument.

namespace pyrrin {

/// Without the Unicode white space at that end.
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text);

enum class EmptyPieces { Keep, Drop };

/// Splits at each of the ASCII characters in `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Keep);

/// Lines end in LF, CR or CR LF. Nothing follows a final line end.
std::vector<std::string_view> SplitLines(std::string_view text);

/// An empty `from` matches nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// With std::equal_to<>, lets an unordered container of strings be searched by view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace pyrrin
