#include <cmath>
#include <cstdlib>

#include "ui/text/rich_text_layout.h"

namespace pyrrin {
namespace {

/// Glyphs that cost next to nothing to draw, at any size.
class ThinFont : public engine::Font {
    std::optional<GlyphImage> Rasterize(char32_t, int size, engine::FontStyle) override {
        return GlyphImage{static_cast<float>(size), 0, -size / 5, 1, size, Bytes(static_cast<std::size_t>(size), 255)};
    }
    engine::LineMetrics MeasureLine(int) override { return {}; }
};

void Check(bool holds) {
    if (!holds) std::abort();
}

void CheckTags(const ParsedRichText& parsed) {
    for (std::size_t at = 0; at < parsed.text.size(); ++at) {
        const std::size_t length = parsed.mask.at(at) % UboRichTextParser::RICHTEXT_MULL_BASE;
        if (parsed.mask[at] != 0) Check(parsed.text[at] == '<' && parsed.text.at(at + length - 1) == '>');
    }
}

RichTextStyle StyleOf(std::uint8_t settings) {
    RichTextStyle style;
    style.horizontalOverflow = static_cast<engine::HorizontalOverflow>(settings & 1);
    style.verticalOverflow = static_cast<engine::VerticalOverflow>(settings >> 1 & 1);
    style.offCharX = settings & 4 ? -30 : 8;
    style.isCustomWidthToNewLine = settings & 8;
    style.customWidthToNewLine = 0;
    style.alignment = static_cast<engine::Alignment>((settings >> 4) % 9);
    return style;
}

}  // namespace
}  // namespace pyrrin

// The first byte picks the settings; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pyrrin;
    if (size == 0) return 0;
    static ThinFont font;

    const ParsedRichText parsed = UboRichTextParser::Parse(AsText({data + 1, size - 1}), true);
    CheckTags(parsed);

    // Every other asset counts as loaded.
    RichTextLayout::Assets assets;
    bool loaded = false;
    for (const auto& [path, kind] : parsed.preLoadAsset) {
        if ((loaded = !loaded)) assets[path] = {path, kind, nullptr, {50, 60}};
    }

    const RichTextLayout layout = RichTextLayout::Compute(parsed, font, StyleOf(data[0]), {0, 0, 300, 400}, assets);
    Check(std::isfinite(layout.preferredSize.x) && std::isfinite(layout.preferredSize.y));
    Check(layout.lines.size() <= parsed.text.size());
    engine::Mesh mesh;
    layout.AppendTo(mesh, font, std::nullopt);
    // A character gives one quad at most, and as the first of a line may end two bars.
    Check(mesh.Vertices().size() <= parsed.text.size() * 3 * 4);
    return 0;
}
