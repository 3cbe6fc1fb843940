/*
 * Registers the asset base with a writable name, text assets with read-only contents, and a
 * completion flag that scripts can poll on asynchronous operations.
 */
#include "engine/assets/bundle.h"
#include "script/binder.h"

namespace pyrrin {

void BindAssets(script::Binder& lua) {
    using namespace engine;

    lua.Class<Asset>("Asset").Property<&Asset::Name, &Asset::SetName>("Name");
    lua.Class<TextAsset, Asset>("TextAsset")
        .Property<&TextAsset::Content>("Content")
        .Property<&TextAsset::Text>("Text");
    lua.Class<AsyncOperation>("AsyncOperation").Property<&AsyncOperation::IsDone>("IsDone");
}

}  // namespace pyrrin
