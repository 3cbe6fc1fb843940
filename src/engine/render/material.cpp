/*
 * Keeps the built-in shaders as GLSL ES source, together with the material that is used when
 * nothing else is given, and implements property lookup and copying for materials. A shader here
 * is only text: the render device is asked whether it can be used, and is told when it goes. The
 * shaders and the default material sit in one singleton, so both come from the same set.
 */
#include "engine/render/material.h"

#include "base/singleton.h"
#include "engine/render/render_device.h"

namespace pyrrin::engine {
namespace {

constexpr const char* PLAIN = "vec4 Shade() { return texture(_MainTex, uv) * tint; }";

// The weights add up to 1, so white stays white; pure red (1, 0, 0) becomes a grey of 0.299. Alpha
// passes through.
constexpr const char* GREY = R"(
    vec4 Shade() {
        vec4 color = texture(_MainTex, uv) * tint;
        return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
    })";

constexpr const char* BLACK = "vec4 Shade() { return vec4(0.0, 0.0, 0.0, texture(_MainTex, uv).a * tint.a); }";

// When the target is half the source's size, each bilinear sample falls on the corner between four
// texels, so the four samples together average a block of 4 by 4.
constexpr const char* SHRINK = R"(
    vec4 Shade() {
        vec2 d = _MainTex_TexelSize;
        return (texture(_MainTex, uv + d) + texture(_MainTex, uv - d) +
                texture(_MainTex, uv + vec2(d.x, -d.y)) + texture(_MainTex, uv + vec2(-d.x, d.y))) / 4.0;
    })";

// `direction` is a GLSL vec2 that picks the axis; blurring one axis per pass needs 7 + 7 samples
// instead of 49. The doubled braces are fmt's escape for single ones. The weights keep the
// brightness: 0.324 + 2 * (0.232 + 0.0855 + 0.0205) = 1.
std::string GaussianPass(std::string_view direction) {
    return fmt::format(R"(
        uniform float _DownSampleValue;
        vec4 Shade() {{
            const float WEIGHTS[4] = float[](0.324, 0.232, 0.0855, 0.0205);
            vec2 stride = _MainTex_TexelSize * {} * _DownSampleValue;
            vec4 sum = texture(_MainTex, uv) * WEIGHTS[0];
            for (int i = 1; i < 4; ++i) {{
                sum += (texture(_MainTex, uv + stride * float(i)) + texture(_MainTex, uv - stride * float(i))) * WEIGHTS[i];
            }}
            return sum;
        }})",
                       direction);
}

ShaderPtr NewShader(std::string name, std::vector<std::string> passes) {
    return std::make_shared<Shader>(std::move(name), std::move(passes));
}

struct BuiltIns : Singleton<BuiltIns> {
    std::vector<ShaderPtr> shaders{
        NewShader("Default", {PLAIN}),
        NewShader("UI/SetImageGray", {GREY}),
        NewShader("UI/SetImageBlack", {BLACK}),
        NewShader("Blur", {SHRINK, GaussianPass("vec2(0.0, 1.0)"), GaussianPass("vec2(1.0, 0.0)")}),
    };
    // Must stay below `shaders`: members are initialized in the order of declaration, and this one
    // takes the first shader, "Default".
    Material plain{shaders.front()};
};

}  // namespace

Shader::~Shader() {
    if (RenderDevice* device = RenderDevice::Existing()) device->Forget(*this);
}

ShaderPtr Shader::Find(std::string_view name) {
    for (const ShaderPtr& shader : BuiltIns::I().shaders) {
        if (shader->Name() == name) return shader;
    }
    return nullptr;
}

bool Shader::IsSupported() const {
    // The base device says yes to any shader, so a destroyed one or one without passes is ruled
    // out before it is asked.
    return IsAlive() && !passes_.empty() && RenderDevice::I().Supports(*this);
}

// The base is initialized first, so the name is read before the shader is moved into its member.
Material::Material(ShaderPtr shader) : Asset(Require(shader, "shader").Name()), shader_(std::move(shader)) {}

const Material& Material::Default() {
    return BuiltIns::I().plain;
}

Color Material::GetColor(std::string_view name) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? Color{} : found->second;
}

float Material::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

// The copy shares the shader but has property maps of its own, so setting a colour on one leaves
// the other alone.
MaterialPtr Material::Clone() const {
    auto copy = std::make_shared<Material>(shader_);
    copy->colors_ = colors_;
    copy->floats_ = floats_;
    return copy;
}

}  // namespace pyrrin::engine
