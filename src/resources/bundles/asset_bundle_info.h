#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/assets/bundle.h"

namespace pyrrin {

/// One registered bundle, shared by the ResourceReference handles on it. Once unloaded it loads nothing more.
class AssetBundleInfo {
public:
    static constexpr std::string_view ALL_ASSETS = "*";
    static constexpr std::string_view MAIN_ASSET = "*main";

    /// How far one preload has come.
    struct Preloading {
        std::string assetName;
        bool startedAssetLoad = false;
    };

    AssetBundleInfo(std::string fullPath, std::string bundleName, std::string assetPath);

    /// The bundle file, as it was found when the bundle was registered.
    const std::string& FullPath() const { return fullPath_; }

    void Reference() { ++referenceCount_; }
    void CancelReference() { --referenceCount_; }
    std::int64_t ReferenceCount() const { return referenceCount_; }

    /// The asset that is named like the bundle.
    engine::AssetPtr LoadMainAsset();

    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        if (!AssureAssetBundle()) return nullptr;
        std::shared_ptr<T> asset = assetBundle_->Load<T>(name);
        if (asset && name == bundleName_) mainAsset_ = asset;
        RegisterLoadedAsset(asset);
        return asset;
    }

    std::optional<std::vector<engine::AssetPtr>> LoadAll();

    /// Takes a preload as far as it can go now. True when it has ended, whatever the outcome.
    bool Preload(Preloading& preloading);

    /// Only the first call has an effect.
    void Unload(bool destroyAll);

private:
    /// False when there is no bundle to load from.
    bool AssureAssetBundle();
    void QuickEndPreload();
    void RegisterLoadedAsset(const engine::AssetPtr& asset);

    std::string fullPath_;
    std::string bundleName_;
    std::string assetPath_;
    std::int64_t referenceCount_ = 0;

    engine::BundlePtr assetBundle_;
    engine::AssetPtr mainAsset_;
    /// Keeps the engine's release of unreferenced assets away from them.
    std::unordered_set<engine::AssetPtr> loadedAssets_;

    engine::BundleRequestPtr bundleRequest_;
    engine::AllAssetsRequestPtr allAssetsRequest_;
    engine::AssetRequestPtr assetRequest_;
    bool isAssetBundleLoaded_ = false;
    bool isPreloadEnding_ = false;
    bool isUnload_ = false;
};

}  // namespace pyrrin
