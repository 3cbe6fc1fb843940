/*
 * Draws a single quad over the whole target, without blending or clipping, so that what was there
 * is replaced. The target stays set on the device afterwards.
 */
#include "engine/render/render_device.h"

#include "engine/app/screen.h"

namespace pyrrin::engine {

void Blit(Texture& source, Texture* destination, const Material& material, std::size_t pass) {
    CheckIndex(static_cast<std::int64_t>(pass), material.GetShader()->Passes().size());
    Mesh cover;
    // Positions are in target pixels, so the quad is sized by the destination, not the source.
    cover.AddQuad(
        MakeQuad(Rect::FromMinMax({}, destination ? destination->Size() : Screen::Size()), WHOLE_TEXTURE, {}));
    RenderDevice::I().SetTarget(destination);
    RenderDevice::I().Draw({cover, source, material, std::nullopt, pass, false});
}

}  // namespace pyrrin::engine
