/*
 * Marks the tags of a text without removing them. Parse runs ParseSingle once for each entry of
 * TAGS, and each pass records its finds in mask, parms and preLoadAsset. MatchParameter decides
 * whether an opening really starts a tag; if not, nothing is recorded. Passes ignore one another's
 * marks, so a tag inside another's parameter is marked as well.
 */
#include "ui/text/ubo_rich_text_parser.h"

#include "base/format.h"
#include "base/number_text.h"
#include "base/text.h"
#include "base/unicode.h"
#include "ui/text/ubo_rich_text_asset.h"

namespace pyrrin {
namespace {

using Parser = UboRichTextParser;
using Parameter = Parser::Parameter;

// At most 99, so that a code plus a length stays below the next code: 10000 + 99 is still an
// emote, 10100 is not.
constexpr std::size_t MAX_TAG_LENGTH = Parser::RICHTEXT_MULL_BASE - 1;
constexpr std::size_t NOWHERE = std::u32string_view::npos;

struct Tag {
    Parser::Pattern pattern;
    int baseCode;
};

// Openings leave out the '>'. Those without a parameter need it right behind them, which keeps
// "<u" from matching "<url=".
constexpr Tag TAGS[] = {
    {{U"<emote=", Parameter::ThreeDigits}, Parser::RICHTEXT_EMOTE_BASE},
    {{U"<icon=", Parameter::Any}, Parser::RICHTEXT_CICON_BASE},
    {{U"<res=", Parameter::PngPath}, Parser::RICHTEXT_RES_PATH_BASE},
    {{U"<color=", Parameter::Colors}, Parser::RICHTEXT_COLOR_BASE},
    {{U"<url=", Parameter::Any}, Parser::RICHTEXT_LINK_BASE},
    {{U"<u"}, Parser::RICHTEXT_UNDER_LINE_BASE},
    {{U"</url"}, Parser::RICHTEXT_LINK_END},
    {{U"</color"}, Parser::RICHTEXT_COLOR_END},
    {{U"</u"}, Parser::RICHTEXT_UNDER_LINE_END},
    {{U"<b"}, Parser::RICHTEXT_BOLD_BASE},
    {{U"</b"}, Parser::RICHTEXT_BOLD_END},
    {{U"<i"}, Parser::RICHTEXT_ITALIC_BASE},
    {{U"</i"}, Parser::RICHTEXT_ITALIC_END},
    {{U"<size=", Parameter::Digits}, Parser::RICHTEXT_SIZE_BASE},
    {{U"</size"}, Parser::RICHTEXT_SIZE_END},
    {{U"<d"}, Parser::RICHTEXT_DELETE_LINE_BASE},
    {{U"</d"}, Parser::RICHTEXT_DELETE_LINE_END},
};

/// The length of the parameter at the start of `rest`, which a '>' must follow on the same line.
std::optional<std::size_t> MatchParameter(std::u32string_view rest, Parameter parameter) {
    constexpr std::u32string_view DIGITS = U"0123456789";
    constexpr std::u32string_view HEX_DIGITS = U"0123456789abcdefABCDEF";
    constexpr std::u32string_view PNG_ENDING = U".png>";

    // A search that found nothing gives NOWHERE as the length, which fails the comparison with the
    // size.
    const auto closed = [rest](std::size_t length, bool fits) {
        const bool matches = fits && length < rest.size() && rest[length] == '>';
        return matches && rest.substr(0, length).find('\n') == NOWHERE ? std::optional(length) : std::nullopt;
    };
    switch (parameter) {
    case Parameter::None: return closed(0, true);
    case Parameter::ThreeDigits: return closed(3, rest.find_first_not_of(DIGITS) == 3);
    case Parameter::Digits: {
        const std::size_t length = rest.find_first_not_of(DIGITS);
        // At least one digit is needed, so "<size=>" stays text.
        return closed(length, length > 0);
    }
    case Parameter::Colors: {
        const std::size_t length = rest.find_first_not_of(HEX_DIGITS);
        return closed(length, length == 8 || length == 16);
    }
    // Searching from 1 makes the parameter at least one character long, even if that is itself a
    // '>'.
    case Parameter::Any: return closed(rest.find('>', 1), true);
    case Parameter::PngPath: {
        const std::size_t ending = rest.find(PNG_ENDING, 1);
        // The length takes in ".png" but not the '>'. With nothing found the sum wraps round to 3,
        // hence the separate check.
        return closed(ending + PNG_ENDING.size() - 1, ending != NOWHERE);
    }
    }
    return std::nullopt;
}

}  // namespace

ParsedRichText UboRichTextParser::Parse(std::string_view text, bool enableRichText) {
    ParsedRichText parsed;
    parsed.text = enableRichText ? ToUtf32(ReplaceAll(text, "<r>", "\n")) : ToUtf32(text);
    parsed.text += '\n';
    // Sized after the line feed is added, which needs an entry too.
    parsed.mask.resize(parsed.text.size());
    if (enableRichText) {
        for (const Tag& tag : TAGS) ParseSingle(parsed, tag.pattern, tag.baseCode);
    }
    return parsed;
}

void UboRichTextParser::ParseSingle(ParsedRichText& parsed, const Pattern& pattern, int baseCode) {
    const std::u32string_view text = parsed.text;
    const std::size_t opening = pattern.opening.size();
    for (std::size_t at = text.find(pattern.opening); at != NOWHERE; at = text.find(pattern.opening, at)) {
        // Looking no further than a tag can reach also keeps a text full of unclosed tags cheap.
        const std::u32string_view rest = text.substr(at, MAX_TAG_LENGTH).substr(opening);
        const std::optional<std::size_t> parameterLength = MatchParameter(rest, pattern.parameter);
        if (!parameterLength) {
            // Only one step, as a real tag may open within the characters just refused.
            ++at;
            continue;
        }
        // The 1 is for the '>': "<size=28>" has 6 + 2 + 1 = 9 characters, and its mask is 21109.
        const std::size_t length = opening + *parameterLength + 1;
        std::string parameter =
            ToUtf8(pattern.parameter == Parameter::None ? text.substr(at, length) : rest.substr(0, *parameterLength));
        // A path named twice is kept once, with the kind it had first.
        if (const auto asset = AssetOf(baseCode, parameter); asset && !parsed.preLoadAsset.Contains(asset->path)) {
            parsed.preLoadAsset.Set(asset->path, asset->kind);
        }
        parsed.mask.at(at) = baseCode + static_cast<int>(length);
        parsed.parms[at] = std::move(parameter);
        at += length;
    }
}

std::optional<Parser::InlineAsset> UboRichTextParser::AssetOf(int baseCode, std::string_view parameter) {
    switch (baseCode) {
    case RICHTEXT_RES_PATH_BASE: return InlineAsset{std::string(parameter), baseCode};
    case RICHTEXT_CICON_BASE: return InlineAsset{Format(UboRichTextAsset::cIconPngPathFormat, parameter), baseCode};
    case RICHTEXT_EMOTE_BASE:
        // The number only picks the kind; the path takes the digits as written. 007 gives
        // "Assets/UboRichText/Atlas/i007.png", and 500 gives
        // "Assets/UboRichText/Templates/i500.template".
        if (GetEmoteType(TryParseNumber<int>(parameter).value_or(0)) == RICHTEXT_ANIM_EMOTE_BASE) {
            return InlineAsset{Format(UboRichTextAsset::animEmoteTemplatePathFormat, parameter),
                               RICHTEXT_ANIM_EMOTE_BASE};
        }
        return InlineAsset{Format(UboRichTextAsset::emotePngPathFormat, parameter), baseCode};
    default: return std::nullopt;
    }
}

// 1 to 499 are still, 500 to 999 animated. 0 is unknown, which AssetOf treats like a still one.
int UboRichTextParser::GetEmoteType(int number) {
    if (number >= ANIM_EMOTE_IDX_BEGIN && number <= ANIM_EMOTE_IDX_END) return RICHTEXT_ANIM_EMOTE_BASE;
    return number >= EMOTE_IDX_BEGIN && number <= EMOTE_IDX_END ? RICHTEXT_EMOTE_BASE : RICHTEXT_UNKNOWN;
}

bool UboRichTextParser::IsPunctuation(char32_t character) {
    // The literal is a set of single characters, in which brackets count too.
    return std::u32string_view(U"[【】]~!！#,，.。？?@").find(character) != NOWHERE;
}

}  // namespace pyrrin
