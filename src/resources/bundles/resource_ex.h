#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "resources/bundles/resource_reference.h"

namespace pyrrin {

namespace engine {
class Shader;
}

/// Loads assets by path for callers that keep no handle. After a plain load the bundle may go at the next unload
/// pass; permanent loads and preloads keep it until CleanAllResources. `autoUnload` closes the bundle at once and
/// keeps what was loaded. Main thread only.
struct ResourceEx {
    static engine::AssetPtr LoadMainAsset(std::string_view assetPath, bool autoUnload = false);
    static engine::AssetPtr LoadMainAssetPermanent(std::string_view assetPath, bool autoUnload = false);
    static std::optional<std::vector<engine::AssetPtr>> LoadAllPermanent(std::string_view assetPath,
                                                                         bool autoUnload = false);

    /// Files the bundle's shaders for FindShader. A name that is already filed raises InvalidArgument.
    static void LoadShaderPermanent(std::string_view assetPath, bool autoUnload = false);

    /// The filed shader if the device supports it, else the engine's own of that name.
    static std::shared_ptr<engine::Shader> FindShader(std::string_view name);

    static PreloadRequestPtr PreloadMainAsset(std::string_view assetPath);
    static PreloadRequestPtr PreloadLoadAll(std::string_view assetPath);
    static PreloadRequestPtr PreloadLoadAsset(std::string_view assetPath, std::string_view assetName);

    static engine::AsyncOperationPtr UnloadUnusedAssets();

    /// Lets go of every atlas, configuration bundle, shader and bundle.
    static engine::AsyncOperationPtr CleanAllResources();

    /// For holders of sprites in higher layers: `step` runs first in every CleanAllResources.
    static void AddCleanUpStep(Action step);

    /// While false, LoadShaderPermanent does nothing.
    static bool IsResourceEnable();
    static void SetIsResourceEnable(bool enable);

    /// While true, LoadAllPermanent gives null and UnloadUnusedAssets unloads no bundle.
    static bool IsLoadResources();
    static void SetIsLoadResources(bool load);
};

}  // namespace pyrrin
