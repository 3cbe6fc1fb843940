/*
 * Blurs a camera image by shrinking it into a temporary texture, then drawing it through
 * alternating vertical and horizontal passes, each into another temporary of the same small size,
 * before the result goes to the destination. The material is made from the shader when first
 * needed; where that fails, the source is copied unchanged.
 */
#include "ui/effects/fosted_glass.h"

#include "engine/render/render_device.h"
#include "engine/scene/fields.h"

namespace pyrrin {

using namespace engine;

namespace {

// The values are passed to Blit as pass indices, so their order must match the shader's; PassCount
// is the least number of passes it needs.
enum Pass : std::size_t { Shrink, BlurVertically, BlurHorizontally, PassCount };

}  // namespace

void FostedGlass::Declare(ComponentSchema& schema) {
    schema.Field("shader", &FostedGlass::shader)
        .Field("DownSampleNum", &FostedGlass::DownSampleNum)
        .Field("BlurSpreadSize", &FostedGlass::BlurSpreadSize)
        .Field("BlurIterations", &FostedGlass::BlurIterations);
}

MaterialPtr FostedGlass::GenerateMaterial(const ShaderPtr& shader) {
    return shader && shader->IsSupported() ? std::make_shared<Material>(shader) : nullptr;
}

const MaterialPtr& FostedGlass::Mat() {
    if (!material_) material_ = GenerateMaterial(shader);
    return material_;
}

void FostedGlass::OnRenderImage(Texture& source, Texture* destination) {
    // Mat() comes first because it fills material_, which the rest of the test reads.
    if (!Mat() || material_->GetShader()->Passes().size() < PassCount) return Blit(source, destination);

    const int halvings = Clamp(DownSampleNum, 0, MAX_DOWN_SAMPLE);
    // The spread shrinks with the image: 2.5 at two halvings gives 2.5 / 4 = 0.625, to which each
    // round adds its index.
    const float spread = BlurSpreadSize / static_cast<float>(1 << halvings);
    const auto run = [&](Texture& input, Pass pass, int iteration) {
        TexturePtr output =
            Texture::Temporary(std::max(source.Width() >> halvings, 1), std::max(source.Height() >> halvings, 1));
        material_->SetFloat("_DownSampleValue", spread + static_cast<float>(iteration));
        Blit(input, output.get(), *material_, pass);
        return output;
    };

    TexturePtr image = run(source, Shrink, 0);
    for (int i = 0; i < std::min(BlurIterations, MAX_ITERATIONS); ++i) {
        // The old image is let go only after the pass that reads it has drawn the new one.
        image = run(*image, BlurVertically, i);
        image = run(*image, BlurHorizontally, i);
    }
    Blit(*image, destination);
}

}  // namespace pyrrin
