/*
 * Turns a finished layout into quads in a mesh. AppendTo asks the font for each glyph at draw
 * time, since the layout keeps no texture coordinates, and passes the rectangles on to AddQuad.
 */
#include "ui/text/rich_text_layout.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr std::array<Vector2, 4> OUTLINE_OFFSETS{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

// The rim of a glyph blends with the empty texels around it.
Rect SolidMiddle(const Rect& uv) {
    // Cuts a quarter off each side: a span from 0.2 to 0.6 becomes 0.3 to 0.5.
    return Rect::FromMinMax(uv.Min() + uv.Size() / 4, uv.Max() - uv.Size() / 4);
}

void AddQuad(Mesh& mesh, const Rect& area, const Rect& uv, Color32 top, Color32 bottom) {
    Quad quad = MakeQuad(area, uv, top);
    quad[2].color = quad[3].color = bottom;

    // Indices count from the vertices already there: with 8 present, the triangles are 8, 9, 10
    // and 8, 10, 11.
    const std::size_t first = mesh.Vertices().size();
    for (const Vertex& vertex : quad) mesh.AddVertex(vertex);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

void RichTextLayout::AppendTo(Mesh& mesh, Font& font, std::optional<Color32> outline) const {
    for (const LineData& line : lines) {
        for (const CharData& quad : line.charDatas) {
            const Glyph glyph = font.GetGlyph(quad.character, quad.fontSize, quad.fontStyle);
            // It is blank, or the atlas has no room for it.
            if (glyph.bounds.width == 0 || glyph.bounds.height == 0) continue;

            const bool isBar = quad.cType != CharType::Normal;
            if (outline && !isBar) {
                // The shifted copies go in before the glyph, so that it is drawn over them.
                for (const Vector2 offset : OUTLINE_OFFSETS) {
                    const Rect moved = Rect::FromMinMax(quad.area.Min() + offset, quad.area.Max() + offset);
                    AddQuad(mesh, moved, glyph.uv, *outline, *outline);
                }
            }
            AddQuad(mesh, quad.area, isBar ? SolidMiddle(glyph.uv) : glyph.uv, quad.topColor, quad.bottomColor);
        }
    }
}

}  // namespace pyrrin
