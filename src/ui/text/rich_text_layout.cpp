/*
 * Turns parsed rich text into positioned quads, assets and link rectangles. LineBreaker walks the
 * characters once, applying tags to its running style and collecting items in the current line,
 * measured from that line's left end and baseline. BreakLine closes a line and hands it to the
 * layout. Only when all lines are known can Compute align them in the area, and FinishLine then
 * shifts their content to the final place. LinkAt searches the finished rectangles.
 */
#include "ui/text/rich_text_layout.h"

#include <algorithm>
#include <charconv>

#include "base/number_text.h"

namespace pyrrin {
namespace {

using namespace engine;
using Parser = UboRichTextParser;
using CharType = RichTextLayout::CharType;
using LineData = RichTextLayout::LineData;

constexpr std::size_t COLOR_DIGITS = 8;

// Text that does not start with a hex digit leaves the value 0.
Color32 ParseColor(std::string_view digits) {
    std::uint32_t rgba = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16);
    return Color32::FromRgba(rgba);
}

// A start tag combines only with the other style alone: inside both, it leaves just its own.
FontStyle Started(FontStyle current, FontStyle own, FontStyle other) {
    return current == other ? FontStyle::BoldAndItalic : own;
}

// Ending bold inside both styles, or inside italic alone, leaves italic; otherwise the style
// becomes normal.
FontStyle Ended(FontStyle current, FontStyle other) {
    return current == other || current == FontStyle::BoldAndItalic ? other : FontStyle::Normal;
}

/// Walks the text once and fills the lines, each with its origin at the left end of its baseline.
class LineBreaker {
public:
    LineBreaker(const ParsedRichText& parsed, Font& font, const RichTextStyle& style, Vector2 room,
                const RichTextLayout::Assets& assets)
        : parsed_(parsed), font_(font), style_(style), room_(room), assets_(assets) {
        // Replaces only the width at which lines wrap. Compute still aligns them in the full area.
        if (style.isCustomWidthToNewLine) room_.x = style.customWidthToNewLine;
    }

    // Lines reach the layout only through BreakLine, so the last one needs a closing '\n' in the
    // parsed text.
    RichTextLayout Run() {
        for (std::size_t at = 0; at < parsed_.text.size() && !truncated_;) {
            const std::size_t taken = parsed_.mask[at] == 0 ? 0 : TakeTag(at);
            if (taken == 0) AddCharacter(parsed_.text[at]);
            // Always moves on by at least one, also when a refused tag has its '<' added as a
            // character.
            at += std::max<std::size_t>(taken, 1);
        }
        // Each finished line adds a gap after itself, and the last gap is taken off here: two
        // lines of 30 with spacing 5 give 70 - 5 = 65. Without lines the result is held at 0.
        layout_.preferredSize.y = std::max(height_ - style_.lineSpacing, 0.0f);
        return std::move(layout_);
    }

private:
    /// An underline or strike-through that is still open.
    struct WireData {
        CharType type;
        float beginX;
        Color32 color;
    };

    /// Gives the number of characters used up: none for a tag that is to show as text.
    std::size_t TakeTag(std::size_t at) {
        // A mask entry is a base code plus the tag's length. Were RICHTEXT_MULL_BASE 100, then 307
        // would mean code 300 and 7 characters.
        const int length = parsed_.mask[at] % Parser::RICHTEXT_MULL_BASE;
        const int baseCode = parsed_.mask[at] - length;
        if (ApplyTag(baseCode, parsed_.parms.at(at))) return static_cast<std::size_t>(length);
        // Unlike other stray end tags, this one loses its '<'.
        return baseCode == Parser::RICHTEXT_DELETE_LINE_END ? 1 : 0;
    }

    bool ApplyTag(int baseCode, std::string_view parameter) {
        switch (baseCode) {
        case Parser::RICHTEXT_COLOR_BASE:
            // The first eight digits colour the top and the last eight the bottom, so a parameter
            // of exactly eight gives one plain colour. Fewer than eight are not allowed.
            SetColors(ParseColor(parameter.substr(0, COLOR_DIGITS)),
                      ParseColor(parameter.substr(parameter.size() - COLOR_DIGITS)));
            return true;
        case Parser::RICHTEXT_COLOR_END: SetColors(style_.color, style_.color); return true;
        case Parser::RICHTEXT_UNDER_LINE_BASE: underline_ = WireData{CharType::UnderWire, x_, topColor_}; return true;
        case Parser::RICHTEXT_UNDER_LINE_END: return EndWire(underline_);
        case Parser::RICHTEXT_DELETE_LINE_BASE: strike_ = WireData{CharType::DeleteWire, x_, style_.color}; return true;
        case Parser::RICHTEXT_DELETE_LINE_END: return EndWire(strike_);
        case Parser::RICHTEXT_LINK_BASE:
            link_ = RichTextLayout::LinkData{{.x = x_}, std::string(parameter)};
            return true;
        case Parser::RICHTEXT_LINK_END: return EndLink();
        case Parser::RICHTEXT_BOLD_BASE:
            fontStyle_ = Started(fontStyle_, FontStyle::Bold, FontStyle::Italic);
            return true;
        case Parser::RICHTEXT_BOLD_END: fontStyle_ = Ended(fontStyle_, FontStyle::Italic); return true;
        case Parser::RICHTEXT_ITALIC_BASE:
            fontStyle_ = Started(fontStyle_, FontStyle::Italic, FontStyle::Bold);
            return true;
        case Parser::RICHTEXT_ITALIC_END: fontStyle_ = Ended(fontStyle_, FontStyle::Bold); return true;
        case Parser::RICHTEXT_SIZE_BASE: {
            const std::optional<int> size = TryParseNumber<int>(parameter);
            // A parameter that is no number keeps the size, and the tag then shows as text.
            fontSize_ = size.value_or(fontSize_);
            return size.has_value();
        }
        case Parser::RICHTEXT_SIZE_END: fontSize_ = style_.fontSize; return true;
        default: return AddAsset(baseCode, parameter);
        }
    }

    void SetColors(Color32 top, Color32 bottom) {
        topColor_ = top;
        bottomColor_ = bottom;
        // An open underline is split here so that each part has its own colour. The new part
        // begins where the old bar ended, which leaves no hole in the gap between characters. If
        // nothing has been drawn since the underline began, it just starts at the present
        // position.
        if (underline_) underline_ = WireData{CharType::UnderWire, AddBar(*underline_) ? ContentEnd() : x_, top};
    }

    bool EndWire(std::optional<WireData>& wire) {
        if (!wire) return false;
        AddBar(*wire);
        wire.reset();
        return true;
    }

    bool EndLink() {
        if (!link_) return false;
        AddLinkRect();
        link_.reset();
        // The end of a link also ends any colour set within it, but an underline that is still
        // open keeps the colour it has.
        topColor_ = bottomColor_ = style_.color;
        return true;
    }

    /// The right edge of the last item on the line, without the gap after it.
    float ContentEnd() const { return x_ - style_.offCharX; }

    bool AddBar(const WireData& wire) {
        // Nothing has been placed since the wire began, so there is nothing to cover.
        if (wire.beginX > ContentEnd()) return false;
        const float thickness = font_.Measure('_', style_.fontSize).bounds.height;
        // The height of 0 is provisional: FinishLine lifts a strike-through to the middle of the
        // characters and leaves an underline at the bottom.
        line_.charDatas.push_back({wire.type,
                                   {wire.beginX, 0, ContentEnd() - wire.beginX, thickness},
                                   wire.color,
                                   wire.color,
                                   U'▇',
                                   style_.fontSize});
        return true;
    }

    void AddLinkRect() {
        // Only the horizontal extent is known yet. FinishLine fills in the rest once the line's
        // height is final.
        link_->rect.width = ContentEnd() - link_->rect.x;
        line_.linkDatas.push_back(*link_);
    }

    bool AddAsset(int baseCode, std::string_view parameter) {
        const std::optional<Parser::InlineAsset> named = Parser::AssetOf(baseCode, parameter);
        const auto loaded = named ? assets_.find(named->path) : assets_.end();
        // An unknown tag or an asset that was not loaded is refused, so its source text shows.
        if (loaded == assets_.end()) return false;

        RichTextLayout::AssetData item = loaded->second;
        // Advance may close the line, so it has to run before anything is written to line_. With
        // the left edge at 50 and a width of 20, the centre is 60.
        item.center.x = Advance(item.size.x) + item.size.x / 2;
        line_.height = std::max(line_.height, item.size.y);
        line_.assetDatas.push_back(std::move(item));
        return true;
    }

    void AddCharacter(char32_t character) {
        if (character == '\n') return BreakLine();

        const Glyph glyph = font_.Measure(character, fontSize_, fontStyle_);
        Rect area = glyph.bounds;
        area.x += Advance(glyph.advance);
        // Blanks take up room but get no quad and do not affect the line's height.
        if (character == ' ' || character == '\t') return;

        line_.charMinY = std::min(line_.charMinY, area.y);
        line_.charMaxY = std::max(line_.charMaxY, area.Max().y);
        line_.height = std::max(line_.height, line_.CharMaxHeight());
        line_.charDatas.push_back({CharType::Normal, area, topColor_, bottomColor_, character, fontSize_, fontStyle_});
    }

    /// Makes room for an item, on a new line if it would reach the limit, and gives its left edge.
    float Advance(float width) {
        // Reaching the limit exactly also breaks: in a room of 100, an item of 10 at position 90
        // goes to the next line.
        if (style_.horizontalOverflow == HorizontalOverflow::Wrap && x_ + width >= room_.x) BreakLine();
        // Gives the old position and moves past the item and its gap: from 30, a width of 10 with
        // a gap of 2 returns 30 and leaves 42.
        return std::exchange(x_, x_ + width + style_.offCharX);
    }

    void BreakLine() {
        // On an empty line ContentEnd is minus the gap, hence the lower bound of 0.
        line_.width = std::max(ContentEnd(), 0.0f);
        // Wires and links that are still open get their piece on this line and go on from the left
        // end of the next, so a wrapped link has one rectangle per line.
        for (std::optional<WireData>* wire : {&underline_, &strike_}) {
            if (!*wire) continue;
            AddBar(**wire);
            (*wire)->beginX = 0;
        }
        if (link_) {
            AddLinkRect();
            link_->rect.x = 0;
        }

        height_ += line_.height;
        // Tested before the line is stored, so a line that does not fit is dropped whole and the
        // walk ends. In a room of 100 with lines of 40 and spacing 10, two lines reach 90 and the
        // third would reach 140.
        truncated_ = style_.verticalOverflow == VerticalOverflow::Truncate && height_ > room_.y;
        if (truncated_) return;
        height_ += style_.lineSpacing;
        layout_.preferredSize.x = std::max(layout_.preferredSize.x, line_.width);
        layout_.lines.push_back(std::exchange(line_, EmptyLine()));
        x_ = 0;
    }

    LineData EmptyLine() const {
        LineData line;
        line.height = style_.lineHeght;
        return line;
    }

    const ParsedRichText& parsed_;
    Font& font_;
    const RichTextStyle& style_;
    Vector2 room_;
    const RichTextLayout::Assets& assets_;

    RichTextLayout layout_;
    // The initialisers from here on read style_, so it must stay declared above them.
    LineData line_ = EmptyLine();
    float x_ = 0;
    float height_ = 0;
    bool truncated_ = false;

    Color32 topColor_ = style_.color;
    Color32 bottomColor_ = style_.color;
    int fontSize_ = style_.fontSize;
    FontStyle fontStyle_ = FontStyle::Normal;
    std::optional<WireData> underline_;
    std::optional<WireData> strike_;
    std::optional<RichTextLayout::LinkData> link_;
};

float HeightAboveBottom(const LineData& line, CharType type) {
    // Lifts the baseline so that the lowest character touches the bottom: a charMinY of -6 gives
    // 6.
    if (type == CharType::Normal) return -line.charMinY;
    return type == CharType::DeleteWire ? line.CharMaxHeight() / 2 : 0;
}

/// Moves a line's content to where the line's corner has been put.
void FinishLine(LineData& line) {
    // The corner is the top left one and y points up, so y 100 and height 30 put the bottom at 70.
    const float bottom = line.y - line.height;
    for (RichTextLayout::CharData& quad : line.charDatas) {
        quad.area.x += line.x;
        quad.area.y += bottom + HeightAboveBottom(line, quad.cType);
    }
    for (RichTextLayout::AssetData& asset : line.assetDatas) {
        // Assets stand on the bottom of the line, whatever their height.
        asset.center = {line.x + asset.center.x, bottom + asset.size.y / 2};
    }
    for (RichTextLayout::LinkData& link : line.linkDatas) {
        link.rect = {line.x + link.rect.x, bottom, link.rect.width, line.CharMaxHeight()};
    }
}

}  // namespace

RichTextLayout RichTextLayout::Compute(const ParsedRichText& parsed, Font& font, const RichTextStyle& style,
                                       const Rect& area, const Assets& assets) {
    RichTextLayout layout = LineBreaker(parsed, font, style, area.Size(), assets).Run();

    // A text that is too tall starts at the top edge, however it is aligned.
    const Vector2 share = SpareShare(style.alignment);
    // In an area from 0 to 100, a text 60 high with a share of 0.5 starts at 100 - 40 * 0.5 = 80.
    float y = area.Max().y - std::max(area.height - layout.preferredSize.y, 0.0f) * share.y;
    for (LineData& line : layout.lines) {
        // Each line is aligned by its own width: 40 in an area of 100 with a share of 0.5 starts
        // 30 from the left.
        line.x = area.x + (area.width - line.width) * share.x;
        line.y = y;
        FinishLine(line);
        y -= line.height + style.lineSpacing;
    }
    return layout;
}

// The point is in the coordinates of the area given to Compute. The first match wins, and the
// pointer is valid only while the layout's lines stay unchanged.
const RichTextLayout::LinkData* RichTextLayout::LinkAt(Vector2 point) const {
    for (const LineData& line : lines) {
        for (const LinkData& link : line.linkDatas) {
            if (link.rect.Contains(point)) return &link;
        }
    }
    return nullptr;
}

}  // namespace pyrrin
