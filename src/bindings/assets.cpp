#include "engine/assets/bundle.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "script/binder.h"

namespace pyrrin {

void BindAssets(script::Binder& lua) {
    using namespace engine;

    lua.Class<Asset>("Asset").Property<&Asset::Name, &Asset::SetName>("Name");
    lua.Class<TextAsset, Asset>("TextAsset")
        .Property<&TextAsset::Content>("Content")
        .Property<&TextAsset::Text>("Text");
    lua.Class<Font, Asset>("Font");
    lua.Class<Shader, Asset>("Shader");
    lua.Class<Sprite, Asset>("Sprite");
    lua.Class<AsyncOperation>("AsyncOperation").Property<&AsyncOperation::IsDone>("IsDone");
}

}  // namespace pyrrin
