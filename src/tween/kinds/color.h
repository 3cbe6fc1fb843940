#pragma once

#include "tween/vorlo.h"

namespace pyrrin::engine {
class Light;
class SpriteRenderer;
}  // namespace pyrrin::engine

namespace pyrrin::tween {

/// The colour of an object: that of its renderer's material, else of its light. With neither it is transparent black,
/// and stays so.
class ObjectColor {
public:
    ObjectColor() = default;
    explicit ObjectColor(const engine::SceneObject& object,
                         Vorlo::NamedValueColor property = Vorlo::Defaults::namedColorValue);

    Color Get() const;
    void Set(Color color) const;

private:
    engine::Handle<engine::SpriteRenderer> renderer_;
    engine::Handle<engine::Light> light_;
    std::string_view property_;
};

}  // namespace pyrrin::tween
