#pragma once

#include <optional>

#include "base/singleton.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace pyrrin::engine {

struct DrawCall {
    /// Positions are pixels from the target's bottom-left corner, and so is `clip`.
    const Mesh& mesh;
    Texture& texture;
    const Material& material;
    std::optional<Rect> clip;
    std::size_t pass = 0;
    bool blend = true;
};

/// All that the engine asks of a graphics card. This base is the null back end: it draws nothing.
/// A window replaces it with its own. Main thread only.
class RenderDevice : public Singleton<RenderDevice, ShutdownPhase::Foundation> {
public:
    virtual ~RenderDevice() = default;

    /// A render target, which must outlive its use, or null for the screen.
    virtual void SetTarget(Texture* /*target*/) {}
    virtual void Clear(Color /*color*/) {}
    virtual void Draw(const DrawCall& /*call*/) {}
    virtual bool Supports(const Shader& /*shader*/) { return true; }
    /// What the screen shows so far; null when there is none.
    virtual TexturePtr ReadScreen() { return nullptr; }

    /// Frees what the device keeps for it.
    virtual void Forget(const Texture& /*texture*/) {}
    virtual void Forget(const Shader& /*shader*/) {}
};

/// Replaces all of `destination` (null is the screen) by `source`, seen through one pass of a material.
void Blit(Texture& source, Texture* destination, const Material& material = Material::Default(), std::size_t pass = 0);

}  // namespace pyrrin::engine
