#include "engine/scene/built_in_components.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/state_components.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"

namespace pyrrin::engine {

std::vector<const ComponentType*> BuiltInComponentTypes() {
    // clang-format off
    return {
        &ComponentType::Of<Animator>(),
        &ComponentType::Of<Camera>(),
        &ComponentType::Of<Canvas>(),
        &ComponentType::Of<CanvasGroup>(),
        &ComponentType::Of<Component>(),
        &ComponentType::Of<ContentSizeFitter>(),
        &ComponentType::Of<Graphic>(),
        &ComponentType::Of<GridLayoutGroup>(),
        &ComponentType::Of<HorizontalLayoutGroup>(),
        &ComponentType::Of<Image>(),
        &ComponentType::Of<LayoutElement>(),
        &ComponentType::Of<Light>(),
        &ComponentType::Of<ParticleSystem>(),
        &ComponentType::Of<RawImage>(),
        &ComponentType::Of<RectMask>(),
        &ComponentType::Of<RectTransform>(),
        &ComponentType::Of<RigidBody>(),
        &ComponentType::Of<Shadow>(),
        &ComponentType::Of<ShineEffect>(),
        &ComponentType::Of<SpriteRenderer>(),
        &ComponentType::Of<Text>(),
        &ComponentType::Of<Transform>(),
        &ComponentType::Of<VerticalLayoutGroup>(),
    };
    // clang-format on
}

}  // namespace pyrrin::engine
