#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"

namespace pyrrin {

/// A text with its tags marked, and left in place. Positions count characters.
struct ParsedRichText {
    /// Ends in a line feed, unless it is empty.
    std::u32string text;
    /// For each character, the base code of the tag that starts there plus that tag's length, or 0.
    std::vector<int> mask;
    /// For each tag its parameter; the tag itself when it takes none.
    std::unordered_map<std::size_t, std::string> parms;
    /// The kind of each inline asset that the text names, by path.
    OrderedMap<std::string, int> preLoadAsset;
};

/// Finds the tags of docs/formats/rich-text.md. Whatever is not a tag is text, so parsing never fails, and it takes
/// time in proportion to the length.
struct UboRichTextParser {
    /// The step between base codes. A tag must be shorter than this.
    static constexpr int RICHTEXT_MULL_BASE = 100;

    /// These four are also the kinds of inline asset. No tag has the code of an animated emote.
    static constexpr int RICHTEXT_EMOTE_BASE = 10000;
    static constexpr int RICHTEXT_ANIM_EMOTE_BASE = 10100;
    static constexpr int RICHTEXT_RES_PATH_BASE = 10200;
    static constexpr int RICHTEXT_CICON_BASE = 10300;

    static constexpr int RICHTEXT_COLOR_BASE = 20000;
    static constexpr int RICHTEXT_LINK_BASE = 20100;
    static constexpr int RICHTEXT_UNDER_LINE_BASE = 20200;
    static constexpr int RICHTEXT_LINK_END = 20300;
    static constexpr int RICHTEXT_COLOR_END = 20400;
    static constexpr int RICHTEXT_ENTER = 20500;  ///< Reserved: "<r>" becomes a line feed before tags are looked for.
    static constexpr int RICHTEXT_UNDER_LINE_END = 20600;
    static constexpr int RICHTEXT_BOLD_BASE = 20700;
    static constexpr int RICHTEXT_BOLD_END = 20800;
    static constexpr int RICHTEXT_ITALIC_BASE = 20900;
    static constexpr int RICHTEXT_ITALIC_END = 21000;
    static constexpr int RICHTEXT_SIZE_BASE = 21100;
    static constexpr int RICHTEXT_SIZE_END = 21200;
    static constexpr int RICHTEXT_DELETE_LINE_BASE = 21300;
    static constexpr int RICHTEXT_DELETE_LINE_END = 21400;
    static constexpr int RICHTEXT_UNKNOWN = -9999;

    static constexpr int FIXED_LEN_COLOR_BLOCK = 16;
    static constexpr int FIXED_LEN_COLOR_MORPH_BLOCK = 24;

    static constexpr int EMOTE_IDX_BEGIN = 1;
    static constexpr int EMOTE_IDX_END = 499;
    static constexpr int ANIM_EMOTE_IDX_BEGIN = 500;
    static constexpr int ANIM_EMOTE_IDX_END = 999;

    /// What may stand between the opening of a tag and its '>'.
    enum class Parameter { None, ThreeDigits, Digits, Colors, Any, PngPath };

    struct Pattern {
        std::u32string_view opening;
        Parameter parameter = Parameter::None;
    };

    struct InlineAsset {
        std::string path;
        int kind = 0;
    };

    static ParsedRichText Parse(std::string_view text, bool enableRichText);

    /// Marks the matches of one pattern, which do not overlap one another. The mask must be as long as the text.
    static void ParseSingle(ParsedRichText& parsed, const Pattern& pattern, int baseCode);

    /// Nothing for a tag that names no asset.
    static std::optional<InlineAsset> AssetOf(int baseCode, std::string_view parameter);

    static int GetEmoteType(int number);
    static bool IsPunctuation(char32_t character);
    static std::string_view GetLog() { return "为了避免不必要的性能消耗，富文本的log被屏蔽了=、="; }
};

}  // namespace pyrrin
