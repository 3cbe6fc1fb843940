#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "resources/bundles/asset_bundle_info.h"

namespace pyrrin {

struct PreloadRequest {
    /// Set when the preload ends, whatever the outcome.
    bool IsDone = false;
};

using PreloadRequestPtr = std::shared_ptr<PreloadRequest>;

/// Lets the engine find bundles and make this layer's components from their templates. The first ResourceReference
/// does it too; a program that loads a scene before that calls it at start.
void PrepareBundles();

class ResourceReference;
using ResourceReferencePtr = std::shared_ptr<ResourceReference>;

/// A counted handle on a bundle, which is opened by the first load. Only Dispose gives the count back: a handle that
/// is merely dropped keeps its bundle for good, and permanent loads rely on that. A bundle without handles stays
/// loaded until the next UnloadUnusedAssets. Main thread only.
class ResourceReference {
public:
    /// The bundle is the path's file name without its extension, in lower case.
    static ResourceReferencePtr Create(std::string_view assetPath);

    /// Both keep the loaded objects, and give the engine's release of unreferenced assets, or null when there was no
    /// bundle to unload.
    static engine::AsyncOperationPtr UnloadUnusedAssets();
    static engine::AsyncOperationPtr UnloadAllAssets();

    ResourceReference(const ResourceReference&) = delete;
    ResourceReference& operator=(const ResourceReference&) = delete;

    void Dispose();

    /// A missing asset gives null. So does a missing bundle, which is also reported.
    engine::AssetPtr LoadMainAsset() { return assetBundle_->LoadMainAsset(); }
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return assetBundle_->Load<T>(name);
    }
    std::optional<std::vector<engine::AssetPtr>> LoadAll() { return assetBundle_->LoadAll(); }

    /// Unloads whatever the count. The bundle gives nothing more, to new handles either, until an unload pass has
    /// dropped it.
    void Unload(bool destroyAll) { assetBundle_->Unload(destroyAll); }

    /// As Unload, but the next Create registers the bundle afresh.
    void UnloadUntilNextUse(bool destroyAll);

    /// Loads over the coming frames. For a bundle that is already open the request is done at once.
    void PreloadLoad(PreloadRequestPtr request, std::string_view assetName);
    void PreloadLoadMainAsset(PreloadRequestPtr request) {
        PreloadLoad(std::move(request), AssetBundleInfo::MAIN_ASSET);
    }
    void PreloadLoadAll(PreloadRequestPtr request) { PreloadLoad(std::move(request), AssetBundleInfo::ALL_ASSETS); }

    AssetBundleInfo& AssetBundle() const { return *assetBundle_; }

private:
    explicit ResourceReference(std::shared_ptr<AssetBundleInfo> assetBundle);

    std::shared_ptr<AssetBundleInfo> assetBundle_;
    bool disposed_ = false;
};

}  // namespace pyrrin
