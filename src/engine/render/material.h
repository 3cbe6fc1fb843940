#pragma once

#include <map>
#include <string_view>

#include "base/color.h"
#include "engine/render/shader.h"

namespace pyrrin::engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its uniforms.
class Material final : public Asset {
public:
    static constexpr std::string_view MAIN_COLOR = "_Color";

    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    explicit Material(ShaderPtr shader);

    /// What everything without a material of its own is drawn with.
    static const Material& Default();

    const ShaderPtr& GetShader() const { return shader_; }

    /// A colour that was never set is white, and a float 0.
    Color GetColor(std::string_view name = MAIN_COLOR) const;
    void SetColor(std::string_view name, Color color) { Slot(colors_, name) = color; }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { Slot(floats_, name) = value; }

    const Properties<Color>& Colors() const { return colors_; }
    const Properties<float>& Floats() const { return floats_; }

    MaterialPtr Clone() const;

private:
    template <class T>
    static T& Slot(Properties<T>& properties, std::string_view name) {
        const auto found = properties.find(name);
        return found != properties.end() ? found->second : properties[std::string(name)];
    }

    const ShaderPtr shader_;
    Properties<Color> colors_{{std::string(MAIN_COLOR), Color{}}};
    Properties<float> floats_;
};

}  // namespace pyrrin::engine
