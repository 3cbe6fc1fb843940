#pragma once

#include <cstdlib>

#include "base/file.h"
#include "engine/app/screen.h"
#include "engine/app/window.h"
#include "engine/render/render_device.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "support/driver_leaks.h"
#include "support/scene.h"

namespace pyrrin::test {

/// Solid glyphs, half their size wide for ASCII and a whole one otherwise. A line is as high as the size, a fifth of
/// it below the baseline.
class FixedFont : public engine::Font {
public:
    using Font::Font;

private:
    std::optional<GlyphImage> Rasterize(char32_t character, int size, engine::FontStyle) override {
        const int width = character < 0x80 ? size / 2 : size;
        if (character == '_') return std::nullopt;
        if (character == ' ') return GlyphImage{static_cast<float>(width)};
        return GlyphImage{
            static_cast<float>(width), 0, -size / 5, width, size, Bytes(std::size_t{1} * width * size, 255)};
    }

    engine::LineMetrics MeasureLine(int size) override {
        const int ascent = size - size / 5;
        return {static_cast<float>(ascent), static_cast<float>(size)};
    }
};

inline void UseFixedFont() {
    engine::Font::SetBuiltIn(std::make_shared<FixedFont>("Fixed"));
}

/// A canvas without a camera: on the default screen a unit is a pixel, and its centre is at (360, 640).
inline engine::SceneObject& MakeCanvas() {
    return engine::SceneObject::CreateRect("Canvas").AddComponent<engine::Canvas>().Owner();
}

/// Really draws, without a display, for as long as it lives.
class Offscreen {
public:
    /// Runs a frame and gives what it drew. With PYRRIN_SHOTS set to a folder, that also gets `name`.png.
    engine::TexturePtr Shoot(std::string_view name) const {
        Step();
        engine::TexturePtr image = engine::RenderDevice::I().ReadScreen();
        if (const char* folder = std::getenv("PYRRIN_SHOTS"))
            WriteFileAtomically(fmt::format("{}/{}.png", folder, name), image->EncodePng());
        return image;
    }

private:
    IgnoreDriverLeaks ignoreLeaks_;
    engine::Window window_{"Test", engine::Window::Kind::Offscreen, false};
};

}  // namespace pyrrin::test
