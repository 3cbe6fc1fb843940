#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/text/font.h"
#include "engine/ui/alignment.h"

namespace pyrrin::engine {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

constexpr auto EnumNames(HorizontalOverflow) {
    return std::array{"Wrap", "Overflow"};
}

constexpr auto EnumNames(VerticalOverflow) {
    return std::array{"Truncate", "Overflow"};
}

struct TextStyle {
    int fontSize = 28;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    /// Truncating drops whole lines, but never the first.
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// A factor of the font's line height.
    float lineSpacing = 1;
    /// Whether `<color=#RRGGBB>` or `<color=#RRGGBBAA>`, up to `</color>`, is markup.
    bool richText = true;
};

/// A text broken into lines: at line feeds, and where it would pass the width, at a space or beside a CJK character.
/// A word longer than a line is cut. The font must outlive the layout.
class TextLayout {
public:
    TextLayout(std::string_view text, Font& font, const TextStyle& style, float width);

    /// Of the longest line, and of all lines.
    Vector2 Size() const;

    /// One quad for each visible character, aligned in `area`.
    void AppendTo(Mesh& mesh, const Rect& area, Color color) const;

private:
    struct Character {
        char32_t code;
        float advance;
        std::optional<Color> color;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void Parse(std::string_view text);
    void BreakLines(float width);
    bool CanBreakBefore(std::size_t index) const;
    void AddLine(std::size_t begin, std::size_t end, bool wrapped);
    float HeightOf(std::size_t lineCount) const;

    Font& font_;
    TextStyle style_;
    LineMetrics metrics_;
    std::vector<Character> characters_;
    std::vector<Line> lines_;
};

}  // namespace pyrrin::engine
