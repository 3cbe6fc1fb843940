#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace pyrrin::engine {

class Shader;
using ShaderPtr = std::shared_ptr<Shader>;

/// Passes in GLSL ES 3.00. Each defines `vec4 Shade()`, which sees `uv`, `tint` (the vertex colour times "_Color"),
/// the sampler `_MainTex` and `_MainTex_TexelSize`, and may declare uniforms of its own for a material to set.
class Shader final : public Asset {
public:
    Shader(std::string name, std::vector<std::string> passes) : Asset(std::move(name)), passes_(std::move(passes)) {}
    ~Shader() override;

    /// A built-in one, or null: "Default", "UI/SetImageGray", "UI/SetImageBlack", and "Blur", whose passes shrink,
    /// blur vertically and blur horizontally by "_DownSampleValue".
    static ShaderPtr Find(std::string_view name);

    const std::vector<std::string>& Passes() const { return passes_; }
    bool IsSupported() const;

private:
    const std::vector<std::string> passes_;
};

}  // namespace pyrrin::engine
