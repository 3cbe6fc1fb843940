#pragma once

#include "engine/render/render_device.h"
#include "engine/scene/matrix.h"

namespace pyrrin::engine {

/// Joins consecutive meshes of one texture, material and clip into one draw call.
class Batcher {
public:
    /// `toPixels` leads from the mesh's space to the target's. Texture and material must last until Flush; a missing
    /// or destroyed one means the default.
    void Add(const Mesh& mesh, const Matrix& toPixels, float alpha, Texture* texture, const Material* material,
             const std::optional<Rect>& clip = std::nullopt);
    void Flush();

private:
    Mesh batch_;
    Texture* texture_ = nullptr;
    const Material* material_ = nullptr;
    std::optional<Rect> clip_;
};

}  // namespace pyrrin::engine
