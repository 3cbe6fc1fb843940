/*
 * Measures characters and places their images in a texture atlas, keeping a cache for each of the
 * two results under the same key. A request for a drawable glyph first measures it, then looks for
 * room in the atlas, and only then copies its coverage in. When there is no room, the atlas grows
 * or is emptied, which drops the placements but not the measurements, as these do not depend on
 * it.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "base/file.h"
#include "base/singleton.h"
#include "engine/scene/time.h"

namespace pyrrin::engine {
namespace {

constexpr const char* BUILT_IN_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr char32_t SOLID_BLOCK = U'▇';
// White even where transparent, because drawing a glyph writes nothing but alpha.
constexpr Color32 EMPTY{255, 255, 255, 0};
constexpr int SMALLEST_ATLAS = 512;
constexpr int LARGEST_ATLAS = 2048;
constexpr int GAP = 1;
constexpr std::size_t MAX_REMEMBERED_GLYPHS = 1 << 16;

// A screen that shows more than the atlas can hold must not have it rebuilt in every frame.
constexpr std::int64_t FRAMES_BETWEEN_EVICTIONS = 120;

struct Shared : Singleton<Shared> {
    std::optional<FontPtr> builtIn;
    Event<Font&> onAtlasRebuilt;
};

// Callers clamp the size to 512 first, so size and style stay clear of the character's upper half:
// size 16 in Bold gives 16 * 4 + 1 = 65 in the lower one.
std::uint64_t KeyOf(char32_t character, int size, FontStyle style) {
    return std::uint64_t{character} << 32 | size << 2 | (static_cast<int>(style) & 3);
}

Rect ToRect(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

const FontPtr& Font::BuiltIn() {
    std::optional<FontPtr>& font = Shared::I().builtIn;
    // An empty optional means not looked for yet and a null pointer inside it means not installed,
    // so a missing file is checked for only once.
    if (!font) font = FileExists(BUILT_IN_PATH) ? Decode(ReadFile(BUILT_IN_PATH)) : nullptr;
    return *font;
}

void Font::SetBuiltIn(FontPtr font) {
    Shared::I().builtIn = std::move(font);
}

Event<Font&>& Font::OnAtlasRebuilt() {
    return Shared::I().onAtlasRebuilt;
}

Font::GlyphImage Font::ImageOf(char32_t character, int size, FontStyle style) {
    const auto bar = [](int width, int height, int bottom) {
        return GlyphImage{
            static_cast<float>(width), 0, bottom, width, height, Bytes(std::size_t{1} * width * height, 255)};
    };
    if (character == '\t') return {.advance = ImageOf(' ', size, style).advance * 4};
    if (character < ' ') return {};
    if (character == SOLID_BLOCK) return bar(size, std::max(size * 7 / 8, 1), -size / 8);
    if (auto image = Rasterize(character == U'\u00A0' ? ' ' : character, size, style)) return std::move(*image);
    // Reached only when the font lacks an underscore: size 28 gives a bar 14 wide and 2 high, with
    // its bottom 3 below the baseline.
    if (character == '_') return bar(std::max(size / 2, 1), std::max(size / 14, 1), -size / 8);
    return Rasterize(0, size, style).value_or(GlyphImage{});
}

Glyph Font::Measure(char32_t character, int size, FontStyle style) {
    size = Clamp(size, 1, MAX_SIZE);
    const std::uint64_t key = KeyOf(character, size, style);
    if (const auto known = measured_.find(key); known != measured_.end()) return known->second;

    if (measured_.size() >= MAX_REMEMBERED_GLYPHS) measured_.clear();
    const GlyphImage image = ImageOf(character, size, style);
    return measured_[key] = {image.advance, ToRect(image.left, image.bottom, image.width, image.height)};
}

Glyph Font::GetGlyph(char32_t character, int size, FontStyle style) {
    size = Clamp(size, 1, MAX_SIZE);
    const std::uint64_t key = KeyOf(character, size, style);
    if (const auto known = placed_.find(key); known != placed_.end()) return known->second;

    Glyph glyph = Measure(character, size, style);
    const auto width = static_cast<int>(glyph.bounds.width);
    const auto height = static_cast<int>(glyph.bounds.height);
    if (width == 0 || height == 0) return glyph;

    // The loop ends because growth stops at the largest side, and emptying an atlas of that side
    // bars the next emptying for some frames.
    std::optional<Corner> corner = Allocate(width, height);
    while (!corner && RebuildAtlas()) corner = Allocate(width, height);
    if (corner) {
        const GlyphImage image = ImageOf(character, size, style);
        for (int y = 0; y < height; ++y) {
            const std::span<Color32> row = atlas_.EditRow(corner->y + y).subspan(corner->x);
            for (int x = 0; x < width; ++x) row[x].a = image.coverage[std::size_t{1} * y * width + x];
        }
        const Rect area = ToRect(corner->x, corner->y, width, height);
        glyph.uv = Rect::FromMinMax(area.Min() / atlas_.Size().x, area.Max() / atlas_.Size().x);
    } else {
        // Without bounds the layout adds no quad, while the advance still keeps the text's
        // spacing.
        glyph.bounds = {};
    }
    if (placed_.size() < MAX_REMEMBERED_GLYPHS) placed_[key] = glyph;
    return glyph;
}

// Fills shelves from left to right. In an atlas of 512, two glyphs of 10 by 20 land at (1, 1) and
// (12, 1); one that no longer fits the row starts a shelf at the highest top so far, here 21. A
// failed call changes nothing.
std::optional<Font::Corner> Font::Allocate(int width, int height) {
    const int limit = atlas_.Width() - GAP;
    const Corner start = next_.x + GAP + width <= limit ? next_ : Corner{0, shelfTop_};
    const Corner corner{start.x + GAP, start.y + GAP};
    if (corner.x + width > limit || corner.y + height > limit) return std::nullopt;
    next_ = {corner.x + width, start.y};
    shelfTop_ = std::max(shelfTop_, corner.y + height);
    return corner;
}

bool Font::RebuildAtlas() {
    if (atlas_.Width() == LARGEST_ATLAS) {
        if (Time::FrameCount() < earliestEviction_) return false;
        earliestEviction_ = Time::FrameCount() + FRAMES_BETWEEN_EVICTIONS;
    }
    const int side = Clamp(atlas_.Width() * 2, SMALLEST_ATLAS, LARGEST_ATLAS);
    // Must be read before the map is cleared. With nothing placed, as at the first growth from 1
    // to 512, there are no coordinates to void and no event.
    const bool wasInUse = !placed_.empty();
    atlas_.Reset(side, side, EMPTY);
    placed_.clear();
    next_ = {};
    shelfTop_ = 0;
    if (wasInUse) OnAtlasRebuilt()(*this);
    return true;
}

}  // namespace pyrrin::engine
