/*
 * Opens one bundle file, directly or through Preload, and keeps the assets loaded from it. Direct
 * loads go through AssureAssetBundle, which opens the file or takes over a pending request with
 * QuickEndPreload. Preload is called again and again until it returns true: it first waits for the
 * bundle, then for the assets. Unload sets isUnload_, after which no bundle is opened again.
 */
#include "resources/bundles/asset_bundle_info.h"

#include "log/log_mgr.h"
#include "platform/console.h"

namespace pyrrin {

AssetBundleInfo::AssetBundleInfo(std::string fullPath, std::string bundleName, std::string assetPath)
    : fullPath_(std::move(fullPath)), bundleName_(std::move(bundleName)), assetPath_(std::move(assetPath)) {}

bool AssetBundleInfo::AssureAssetBundle() {
    // A failed direct load leaves isAssetBundleLoaded_ false, so the next call tries the file
    // again. A failed request sets it, and from then on the answer stays false.
    if (isAssetBundleLoaded_ || isUnload_) return assetBundle_ != nullptr;
    if (bundleRequest_) {
        QuickEndPreload();
    } else {
        assetBundle_ = engine::Bundle::LoadFromFile(fullPath_);
        isAssetBundleLoaded_ = assetBundle_ != nullptr;
        if (!assetBundle_) Console::LogError("Can't find named " + assetPath_ + " assets.");
    }
    return assetBundle_ != nullptr;
}

void AssetBundleInfo::RegisterLoadedAsset(const engine::AssetPtr& asset) {
    if (asset) loadedAssets_.insert(asset);
}

engine::AssetPtr AssetBundleInfo::LoadMainAsset() {
    // An asset that the engine has destroyed is loaded again.
    if (mainAsset_ && mainAsset_->IsAlive()) return mainAsset_;
    mainAsset_ = AssureAssetBundle() ? assetBundle_->Load(bundleName_) : nullptr;
    RegisterLoadedAsset(mainAsset_);
    return mainAsset_;
}

std::optional<std::vector<engine::AssetPtr>> AssetBundleInfo::LoadAll() {
    if (!AssureAssetBundle()) return std::nullopt;
    std::vector<engine::AssetPtr> assets = assetBundle_->LoadAll();
    for (const engine::AssetPtr& asset : assets) RegisterLoadedAsset(asset);
    return assets;
}

bool AssetBundleInfo::Preload(Preloading& preloading) {
    // Has to come first: Unload drops the requests that the end of this method dereferences.
    if (isUnload_) return true;
    if (!preloading.startedAssetLoad) {
        if (isAssetBundleLoaded_) return true;
        if (!bundleRequest_) bundleRequest_ = engine::Bundle::LoadFromFileAsync(fullPath_);
        if (!bundleRequest_->IsDone()) return false;
        assetBundle_ = bundleRequest_->Result();
        isAssetBundleLoaded_ = true;
        if (!assetBundle_) return true;

        const std::string& name = preloading.assetName;
        if (name == ALL_ASSETS) {
            allAssetsRequest_ = assetBundle_->LoadAllAsync();
        } else {
            // For a bundle named hero, *main loads hero; another name is loaded as it is.
            assetRequest_ = assetBundle_->LoadAsync(name == MAIN_ASSET ? bundleName_ : name);
        }
        preloading.startedAssetLoad = true;
    }
    isPreloadEnding_ = isPreloadEnding_ || (allAssetsRequest_ ? allAssetsRequest_->IsDone() : assetRequest_->IsDone());
    return isPreloadEnding_;
}

void AssetBundleInfo::QuickEndPreload() {
    assetBundle_ = bundleRequest_->Result();
    isAssetBundleLoaded_ = true;
    if (!assetBundle_ || std::exchange(isPreloadEnding_, true)) return;
    if (allAssetsRequest_) LogMgr::I().Debug("{0} assets", allAssetsRequest_->Result().size());
    if (assetRequest_) LogMgr::I().Debug("{0}", assetRequest_->Result() ? assetRequest_->Result()->Name() : "null");
}

void AssetBundleInfo::Unload(bool destroyAll) {
    if (std::exchange(isUnload_, true)) return;
    // While the bundle is only requested, assetBundle_ is still null. Without this step there
    // would be nothing to unload below.
    if (bundleRequest_) QuickEndPreload();
    bundleRequest_.reset();
    allAssetsRequest_.reset();
    assetRequest_.reset();
    // When false, the assets stay referenced here and outlive the bundle.
    if (destroyAll) {
        mainAsset_.reset();
        loadedAssets_.clear();
    }
    if (const engine::BundlePtr bundle = std::exchange(assetBundle_, nullptr)) bundle->Unload(destroyAll);
}

}  // namespace pyrrin
