/*
 * Gathers transformed vertices until the texture, material or clip changes, then draws them
 * together. The last batch waits for a call to Flush.
 */
#include "engine/render/batcher.h"

namespace pyrrin::engine {

void Batcher::Add(const Mesh& mesh, const Matrix& toPixels, float alpha, Texture* texture, const Material* material,
                  const std::optional<Rect>& clip) {
    if (mesh.Indices().empty()) return;
    if (!texture || !texture->IsAlive()) texture = Texture::White().get();
    if (!material || !material->IsAlive()) material = &Material::Default();
    // Must come before the fields change, since Flush draws the old batch with them.
    if (texture != texture_ || material != material_ || clip != clip_) Flush();
    texture_ = texture;
    material_ = material;
    clip_ = clip;

    batch_.Append(mesh, [&](Vertex vertex) {
        vertex.position = toPixels.MultiplyPoint(vertex.position);
        // The half rounds to nearest: 255 at alpha 0.5 becomes 128.
        if (alpha < 1) vertex.color.a = SaturatingCast<std::uint8_t>(vertex.color.a * alpha + 0.5f);
        return vertex;
    });
}

void Batcher::Flush() {
    if (!batch_.Indices().empty()) RenderDevice::I().Draw({batch_, *texture_, *material_, clip_});
    batch_.Clear();
}

}  // namespace pyrrin::engine
