/*
 * Draws glyphs and reads line metrics through FreeType, from a font file held in memory. A single
 * face serves all sizes, so the size is set before each load or metrics query. Outlines are
 * loaded, optionally styled, then rendered and copied into the bottom-up layout that the atlas
 * code expects.
 */
#include <freetype/freetype.h>
#include <freetype/ftsynth.h>

#include <algorithm>

#include "engine/text/font.h"

namespace pyrrin::engine {
namespace {

// A damaged or hostile font can claim any size for a glyph.
constexpr FT_Pos MAX_GLYPH_SIDE = 3 * Font::MAX_SIZE;

// FreeType counts in 64ths of a pixel: 672 is 10.5 and becomes 11. Whole advances keep the pen on
// whole pixels.
float ToPixels(FT_Pos sixtyFourths) {
    return std::round(static_cast<float>(sixtyFourths) / 64);
}

class FreeTypeFont final : public Font {
public:
    explicit FreeTypeFont(Bytes file) : file_(std::move(file)) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the checks below, so that raising from here still frees the library and its
        // face.
        library_.reset(library);
        if (FT_New_Memory_Face(library, file_.data(), std::ssize(file_), 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) {
            Raise(ErrorKind::BadData, "not a scalable font");
        }
    }

private:
    std::optional<GlyphImage> Rasterize(char32_t character, int size, FontStyle style) override {
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        // Index 0 is the font's sign for missing characters, let through only when asked for by
        // character 0.
        if (index == 0 && character != 0) return std::nullopt;
        SetSize(size);
        if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return std::nullopt;

        FT_GlyphSlot slot = face_->glyph;
        // Checked before rendering, which is what allocates the bitmap.
        if (std::max(slot->metrics.width, slot->metrics.height) / 64 > MAX_GLYPH_SIDE) return std::nullopt;
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(slot);
        if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;

        const FT_Bitmap& bitmap = slot->bitmap;
        const auto rows = static_cast<int>(bitmap.rows);
        // The bitmap's top is measured up from the baseline: a top of 12 with 16 rows puts the
        // bottom at -4.
        GlyphImage image{ToPixels(slot->advance.x), slot->bitmap_left, slot->bitmap_top - rows,
                         static_cast<int>(bitmap.width), rows};
        // FreeType's first row is the top one, so the rows are copied in reverse, without the
        // padding that the pitch may include.
        for (int y = rows - 1; y >= 0; --y) {
            const std::uint8_t* row = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
            image.coverage.insert(image.coverage.end(), row, row + bitmap.width);
        }
        return image;
    }

    LineMetrics MeasureLine(int size) override {
        SetSize(size);
        return {ToPixels(face_->size->metrics.ascender), ToPixels(face_->size->metrics.height)};
    }

    void SetSize(int size) {
        if (face_->size->metrics.y_ppem != size) FT_Set_Pixel_Sizes(face_, 0, size);
    }

    // FreeType reads from these bytes without copying them, so they are declared before the
    // library and outlive it.
    const Bytes file_;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // The library's.
};

}  // namespace

FontPtr Font::Decode(Bytes file) {
    return std::make_shared<FreeTypeFont>(std::move(file));
}

}  // namespace pyrrin::engine
