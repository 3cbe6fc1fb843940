#include "tween/kinds/color.h"

#include "engine/render/material.h"
#include "engine/scene/state_components.h"
#include "engine/ui/image.h"
#include "tween/kinds/arguments.h"
#include "tween/kinds/motion.h"

namespace pyrrin::tween {
namespace {

class ColorMotion final : public Motion {
public:
    explicit ColorMotion(const MotionSettings& settings)
        : goal_(ColorArgument::WithAlpha(settings.args)), property_(settings.namedColor) {}

    Plan SetUp(engine::Transform& transform) override {
        color_ = ObjectColor(transform.Owner(), property_);
        from_ = color_.Get();
        to_ = goal_.Resolve(from_);
        return {};
    }

    void Apply(engine::Transform&, Progress progress) override { color_.Set(progress.Between(from_, to_)); }

private:
    ObjectColor color_;
    Color from_;
    Color to_;
    ColorArgument goal_;
    Vorlo::NamedValueColor property_;
};

}  // namespace

ObjectColor::ObjectColor(const engine::SceneObject& object, Vorlo::NamedValueColor property)
    : renderer_(object.GetComponent<engine::SpriteRenderer>()),
      light_(object.GetComponent<engine::Light>()),
      property_(EnumNames(property)[static_cast<std::size_t>(property)]) {}

Color ObjectColor::Get() const {
    if (renderer_) return renderer_->OwnMaterial().GetColor(property_);
    return light_ ? light_->color : Color{0, 0, 0, 0};
}

void ObjectColor::Set(Color color) const {
    if (renderer_) {
        renderer_->OwnMaterial().SetColor(property_, color);
    } else if (light_) {
        light_->color = color;
    }
}

MotionPtr MakeColor(const MotionSettings& settings) {
    return settings.method == "to" ? std::make_unique<ColorMotion>(settings) : nullptr;
}

}  // namespace pyrrin::tween
