/*
 * Lays text out with the built-in font and draws it to the screen at once, or does nothing without
 * that font.
 */
#include "engine/app/gui.h"

#include "engine/app/screen.h"
#include "engine/render/batcher.h"
#include "engine/text/text_layout.h"

namespace pyrrin::engine {

void Gui::Label(const Rect& area, std::string_view text, int fontSize, Color color) {
    const FontPtr& font = Font::BuiltIn();
    if (!font) return;
    Mesh mesh;
    // On a screen 1280 high, an area at y 10 with height 40 starts at 1280 - 50 = 1230.
    const Rect fromBottom{area.x, Screen::Size().y - area.Max().y, area.width, area.height};
    TextLayout(text, *font, {.fontSize = fontSize}, area.width).AppendTo(mesh, fromBottom, color);

    Batcher batcher;
    batcher.Add(mesh, {}, 1, &font->Atlas(), nullptr);
    RenderDevice::I().SetTarget(nullptr);
    batcher.Flush();
}

}  // namespace pyrrin::engine
