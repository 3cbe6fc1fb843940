/*
 * Lists the descriptors of the component classes that come with the engine, which is why it
 * includes the headers of them all. Each descriptor is a static inside ComponentType::Of, made on
 * first use, so the pointers stay good after the vector is gone and a class has the same address
 * wherever it is asked for. The registry of component names takes this list in when it is
 * constructed.
 */
#include "engine/scene/built_in_components.h"

#include "engine/audio/audio_source.h"
#include "engine/outside/skeletal_figure.h"
#include "engine/outside/video_player.h"
#include "engine/outside/web_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/state_components.h"
#include "engine/ui/image.h"
#include "engine/ui/input/collider_2d.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scrollbar.h"
#include "engine/ui/widgets/scroller.h"
#include "engine/ui/widgets/toggle.h"

namespace pyrrin::engine {

// A new engine class has to be added here, or registered separately, before it can be found by
// name. Base classes belong here too: a class that cannot be created has a null `create`, but its
// name and its `isInstance` test still work, and the one for Component accepts every component.
// The order matters only if two classes had the same simple name, as the registry would then keep
// the first.
std::vector<const ComponentType*> BuiltInComponentTypes() {
    // clang-format off
    return {
        &ComponentType::Of<Animator>(),
        &ComponentType::Of<AudioListener>(),
        &ComponentType::Of<AudioSource>(),
        &ComponentType::Of<BoxCollider2D>(),
        &ComponentType::Of<Button>(),
        &ComponentType::Of<Camera>(),
        &ComponentType::Of<Canvas>(),
        &ComponentType::Of<CanvasGroup>(),
        &ComponentType::Of<CircleCollider2D>(),
        &ComponentType::Of<Collider2D>(),
        &ComponentType::Of<Component>(),
        &ComponentType::Of<ContentSizeFitter>(),
        &ComponentType::Of<Dropdown>(),
        &ComponentType::Of<Graphic>(),
        &ComponentType::Of<GridLayoutGroup>(),
        &ComponentType::Of<HorizontalLayoutGroup>(),
        &ComponentType::Of<Image>(),
        &ComponentType::Of<InputField>(),
        &ComponentType::Of<LayoutElement>(),
        &ComponentType::Of<Light>(),
        &ComponentType::Of<ParticleSystem>(),
        &ComponentType::Of<PolygonCollider2D>(),
        &ComponentType::Of<RawImage>(),
        &ComponentType::Of<RectMask>(),
        &ComponentType::Of<RectTransform>(),
        &ComponentType::Of<RigidBody>(),
        &ComponentType::Of<ScrollRect>(),
        &ComponentType::Of<Scrollbar>(),
        &ComponentType::Of<Selectable>(),
        &ComponentType::Of<Shadow>(),
        &ComponentType::Of<ShineEffect>(),
        &ComponentType::Of<SkeletalFigure>(),
        &ComponentType::Of<SpriteRenderer>(),
        &ComponentType::Of<Text>(),
        &ComponentType::Of<Toggle>(),
        &ComponentType::Of<ToggleGroup>(),
        &ComponentType::Of<Transform>(),
        &ComponentType::Of<VerticalLayoutGroup>(),
        &ComponentType::Of<VideoPlayer>(),
        &ComponentType::Of<WebView>(),
    };
    // clang-format on
}

}  // namespace pyrrin::engine
