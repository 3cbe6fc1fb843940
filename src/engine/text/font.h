#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "base/event.h"
#include "engine/render/texture.h"

namespace pyrrin::engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr auto EnumNames(FontStyle) {
    return std::array{"Normal", "Bold", "Italic", "BoldAndItalic"};
}

struct Glyph {
    float advance = 0;
    /// Of its quad, from the pen on the baseline. Empty for one that draws nothing.
    Rect bounds;
    Rect uv;
};

struct LineMetrics {
    /// From the top of a line down to its baseline.
    float ascent = 0;
    float height = 0;
};

class Font;
using FontPtr = std::shared_ptr<Font>;

/// Glyphs, drawn on demand into an atlas of bounded size. Sizes are pixels to the em, clamped to 1..MAX_SIZE.
/// In every font control characters measure zero, "▇" is solid and "_" is there.
class Font : public Asset {
public:
    static constexpr int MAX_SIZE = 512;

    using Asset::Asset;

    /// Raises BadData for a file that FreeType cannot scale.
    static FontPtr Decode(Bytes file);
    /// The system's font for Chinese and Latin text, unless it was replaced. Null when that is not installed.
    static const FontPtr& BuiltIn();
    static void SetBuiltIn(FontPtr font);

    /// Raised from inside GetGlyph when an atlas was emptied: the font's earlier texture coordinates are void.
    /// Handlers should only take note.
    static Event<Font&>& OnAtlasRebuilt();

    /// A glyph for which the atlas has no room keeps its advance and draws nothing.
    Glyph GetGlyph(char32_t character, int size, FontStyle style = FontStyle::Normal);
    /// The same without its texture coordinates, and without using the atlas.
    Glyph Measure(char32_t character, int size, FontStyle style = FontStyle::Normal);
    LineMetrics Metrics(int size) { return MeasureLine(Clamp(size, 1, MAX_SIZE)); }

    /// The same object for the font's life.
    Texture& Atlas() { return atlas_; }

protected:
    struct GlyphImage {
        float advance = 0;
        /// The bottom-left corner, from the pen.
        int left = 0;
        int bottom = 0;
        int width = 0;
        int height = 0;
        /// Bottom row first.
        Bytes coverage;
    };

    /// Nothing for a character that the font lacks; 0 asks for its sign for such characters.
    virtual std::optional<GlyphImage> Rasterize(char32_t character, int size, FontStyle style) = 0;
    virtual LineMetrics MeasureLine(int size) = 0;

private:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    GlyphImage ImageOf(char32_t character, int size, FontStyle style);
    std::optional<Corner> Allocate(int width, int height);
    bool RebuildAtlas();

    Texture atlas_{1, 1, {}};
    std::unordered_map<std::uint64_t, Glyph> measured_;
    std::unordered_map<std::uint64_t, Glyph> placed_;
    Corner next_;
    int shelfTop_ = 0;
    std::int64_t earliestEviction_ = 0;
};

}  // namespace pyrrin::engine
