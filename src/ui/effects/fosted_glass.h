#pragma once

#include "engine/render/material.h"
#include "engine/ui/camera.h"

namespace pyrrin {

/// Blurs what the camera beside it draws. Its shader has the passes of the built-in "Blur"; without such a one the
/// image passes through.
class FostedGlass : public engine::Component, public engine::IImageEffect {
public:
    static constexpr int MAX_DOWN_SAMPLE = 13;
    static constexpr int MAX_ITERATIONS = 64;

    static void Declare(engine::ComponentSchema& schema);

    /// Null for a shader that is missing or not supported.
    static engine::MaterialPtr GenerateMaterial(const engine::ShaderPtr& shader);
    /// Made on first use.
    const engine::MaterialPtr& Mat();

    void OnRenderImage(engine::Texture& source, engine::Texture* destination) override;

    engine::ShaderPtr shader;
    /// How often the image's sides are halved before it is blurred.
    int DownSampleNum = 2;
    float BlurSpreadSize = 2.5f;
    int BlurIterations = 2;

private:
    engine::MaterialPtr material_;
};

}  // namespace pyrrin
