#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/text_layout.h"
#include "ui/text/ubo_rich_text_parser.h"

namespace pyrrin {

/// The settings of a rich text that decide where its characters go.
struct RichTextStyle {
    int fontSize = 28;
    /// The least height of a line.
    float lineHeght = 40;
    float lineSpacing = 0;
    /// The gap after every character.
    float offCharX = 8;
    /// Whether to wrap at `customWidthToNewLine` and not at the rectangle's width.
    bool isCustomWidthToNewLine = false;
    float customWidthToNewLine = 100;
    Color32 color{0, 0, 0, 255};
    engine::HorizontalOverflow horizontalOverflow = engine::HorizontalOverflow::Wrap;
    engine::VerticalOverflow verticalOverflow = engine::VerticalOverflow::Truncate;
    engine::Alignment alignment = engine::Alignment::UpperLeft;
};

/// A parsed text, broken into lines and placed in a rectangle's local space. It holds no texture coordinates, so it
/// outlasts a rebuild of the font's atlas.
struct RichTextLayout {
    enum class CharType { Normal, UnderWire, DeleteWire };

    /// One quad: a glyph, or a bar under or through the text.
    struct CharData {
        CharType cType = CharType::Normal;
        Rect area;
        Color32 topColor;
        Color32 bottomColor;
        char32_t character = 0;
        int fontSize = 0;
        engine::FontStyle fontStyle = engine::FontStyle::Normal;
    };

    struct AssetData {
        std::string assetPath;
        int aType = 0;
        engine::AssetPtr obj;
        Vector2 size;
        Vector2 center;
    };

    /// The part of a link that is on one line.
    struct LinkData {
        Rect rect;
        std::string arg;
    };

    struct LineData {
        /// The top-left corner.
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        /// How far its glyphs reach below and above the baseline.
        float charMinY = 0;
        float charMaxY = 0;
        std::vector<CharData> charDatas;
        std::vector<AssetData> assetDatas;
        std::vector<LinkData> linkDatas;

        float CharMaxHeight() const { return charMaxY - charMinY; }
    };

    /// The loaded inline assets, by path.
    using Assets = std::unordered_map<std::string, AssetData>;

    /// Never fails, whatever the text. The tag of an asset that is not among `assets` is laid out as text.
    static RichTextLayout Compute(const ParsedRichText& parsed, engine::Font& font, const RichTextStyle& style,
                                  const Rect& area, const Assets& assets = {});

    /// The first link that holds the point, or null.
    const LinkData* LinkAt(Vector2 point) const;

    /// Draws with the font's atlas. An outline goes around glyphs only.
    void AppendTo(engine::Mesh& mesh, engine::Font& font, std::optional<Color32> outline) const;

    std::vector<LineData> lines;
    /// Its height also counts the first line that was cut off.
    Vector2 preferredSize;
};

}  // namespace pyrrin
