/*
 * Turns text into characters with advances and colours, then into lines that are index ranges over
 * them. The constructor does all of this by measuring alone; the atlas comes into play only when
 * quads are appended. A layout can therefore be sized without being drawn, and appended more than
 * once.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/unicode.h"

namespace pyrrin::engine {
namespace {

constexpr std::string_view COLOR_START = "<color=#";
constexpr std::string_view COLOR_END = "</color>";
constexpr std::u32string_view NEVER_FIRST = U"，。、！？；：）】》」』”’…,.!?;:)]";
constexpr std::u32string_view NEVER_LAST = U"（【《「『“‘([";

// A width that was set from the preferred one must fit it again, whatever rounding did in between.
constexpr float FIT_TOLERANCE = 0.01f;

// Scripts written largely without spaces, where a line may break beside a character.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsBreakingSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// The colour of a start tag at the front of `text`, which is then stepped past it.
std::optional<Color> TakeColorTag(std::string_view& text) {
    if (!text.starts_with(COLOR_START)) return std::nullopt;
    // Room for eight digits and the closing bracket. A ninth digit leaves no bracket to find, so
    // the tag is refused and stays in the text.
    const std::string_view rest = text.substr(COLOR_START.size(), 9);
    std::uint32_t rgba = 0;
    const std::size_t digits = std::from_chars(rest.data(), rest.data() + rest.size(), rgba, 16).ptr - rest.data();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;

    text.remove_prefix(COLOR_START.size() + digits + 1);
    // Six digits get full alpha: FF8000 becomes FF8000FF.
    return ToColor(Color32::FromRgba(digits == 6 ? rgba << 8 | 0xFF : rgba));
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, const TextStyle& style, float width)
    : font_(font), style_(style), metrics_(font.Metrics(style.fontSize)) {
    Parse(text);
    BreakLines(style.horizontalOverflow == HorizontalOverflow::Wrap ? width : std::numeric_limits<float>::infinity());
}

// Colours nest, and an end tag returns to the one outside it. An end tag with no colour open is
// kept as plain text, as is a malformed start tag. Characters outside tags store no colour and
// take the one given to AppendTo.
void TextLayout::Parse(std::string_view text) {
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const std::optional<Color> color = style_.richText ? TakeColorTag(text) : std::nullopt) {
            colors.push_back(*color);
        } else if (!colors.empty() && text.starts_with(COLOR_END)) {
            colors.pop_back();
            text.remove_prefix(COLOR_END.size());
        } else {
            std::size_t length = 0;
            const char32_t code = NextCodePoint(text, length);
            text.remove_prefix(length);
            characters_.push_back({code, font_.Measure(code, style_.fontSize, style_.fontStyle).advance,
                                   colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
}

// Needs an index of at least 1. Spaces stay with the word before them, and a no-break space binds
// on both sides. After a space a break is allowed even before closing punctuation; beside CJK
// characters the two punctuation lists can forbid it.
bool TextLayout::CanBreakBefore(std::size_t index) const {
    const char32_t before = characters_[index - 1].code;
    const char32_t after = characters_[index].code;
    if (IsBreakingSpace(after) || before == U'\u00A0' || after == U'\u00A0') return false;
    if (IsBreakingSpace(before)) return true;
    return (IsCjk(before) || IsCjk(after)) && NEVER_FIRST.find(after) == std::u32string_view::npos &&
           NEVER_LAST.find(before) == std::u32string_view::npos;
}

// With advances of 10 and a width of 50, "abc defg" passes the width at "e", goes back to the
// break before "d", and gives "abc" and "defg". With no break in the line, it is cut before the
// current character. Each line takes at least one character or a line feed, so the loop advances
// even at width 0. The last line is added even when empty, so there is always one.
void TextLayout::BreakLines(float width) {
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < characters_.size();) {
        const Character& character = characters_[i];
        if (i > begin && CanBreakBefore(i)) lastBreak = i;
        used += character.advance;
        if (character.code == '\n') {
            AddLine(begin, i++, false);
        } else if (i > begin && used > width + FIT_TOLERANCE && !IsBreakingSpace(character.code)) {
            if (lastBreak > begin) i = lastBreak;
            AddLine(begin, i, true);
        } else {
            ++i;
            continue;
        }
        begin = i;
        used = 0;
    }
    AddLine(begin, characters_.size(), false);
}

// Only a wrapped line loses its trailing spaces. The width is summed afresh because the caller's
// count includes these and any characters carried over to the next line.
void TextLayout::AddLine(std::size_t begin, std::size_t end, bool wrapped) {
    while (wrapped && end > begin && IsBreakingSpace(characters_[end - 1].code)) --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += characters_[i].advance;
    lines_.push_back({begin, end, width});
}

// Spacing applies between lines only: three lines of height 20 at spacing 1.5 take 20 * (1 + 2 *
// 1.5) = 80. The count must not be 0, as the subtraction is unsigned.
float TextLayout::HeightOf(std::size_t lineCount) const {
    return metrics_.height * (1 + static_cast<float>(lineCount - 1) * style_.lineSpacing);
}

Vector2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return {width, HeightOf(lines_.size())};
}

void TextLayout::AppendTo(Mesh& mesh, const Rect& area, Color color) const {
    std::size_t shown = lines_.size();
    while (style_.verticalOverflow == VerticalOverflow::Truncate && shown > 1 &&
           HeightOf(shown) > area.height + FIT_TOLERANCE)
        --shown;

    const Vector2 share = SpareShare(style_.alignment);
    // Y points up, so the pen starts from the area's top. With the area from 0 to 100, text 40
    // high, the middle share and an ascent of 16, the baseline is 100 - 30 - 16 = 54.
    Vector2 pen{0, area.Max().y - std::round((area.height - HeightOf(shown)) * share.y) - metrics_.ascent};
    for (const Line& line : std::span(lines_).first(shown)) {
        pen.x = area.x + std::round((area.width - line.width) * share.x);
        for (const Character& character : std::span(characters_).subspan(line.begin, line.end - line.begin)) {
            // Fetched at each call because coordinates do not survive an atlas rebuild. One may
            // happen within this loop and void quads already added, which the font's event
            // reports.
            const Glyph glyph = font_.GetGlyph(character.code, style_.fontSize, style_.fontStyle);
            // A tag replaces the colour but multiplies the alpha, so tagged parts fade along with
            // the rest.
            const Color tint = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
            if (glyph.bounds.width > 0) {
                mesh.AddQuad(MakeQuad(Rect::FromMinMax(pen + glyph.bounds.Min(), pen + glyph.bounds.Max()), glyph.uv,
                                      ToColor32(tint)));
            }
            pen.x += character.advance;
        }
        pen.y -= metrics_.height * style_.lineSpacing;
    }
}

}  // namespace pyrrin::engine
