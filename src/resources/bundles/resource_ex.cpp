/*
 * Loads assets by path through ResourceReference handles that callers never see. LoadMainAsset
 * disposes its handle, which gives the bundle back; the permanent loads and the preloads drop
 * theirs without Dispose. Shaders from LoadShaderPermanent are filed by name in State, where
 * FindShader looks before it asks the engine. CleanAllResources empties that file and releases the
 * rest.
 */
#include "resources/bundles/resource_ex.h"

#include <map>

#include "base/event.h"
#include "base/scope_exit.h"
#include "base/singleton.h"
#include "engine/render/shader.h"
#include "resources/config/gconfig.h"
#include "resources/sprites/sprite_mgr.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    std::map<std::string, std::shared_ptr<engine::Shader>, std::less<>> allShaders;
    Event<> cleanUpSteps;
    bool isResourceEnable = true;
    bool isLoadResources = false;
};

engine::AssetPtr MainAssetOf(ResourceReference& reference, bool autoUnload) {
    engine::AssetPtr asset = reference.LoadMainAsset();
    // Comes after the load, because a closed bundle loads nothing more; false keeps the asset that
    // was just loaded.
    if (autoUnload) reference.Unload(false);
    return asset;
}

}  // namespace

engine::AssetPtr ResourceEx::LoadMainAsset(std::string_view assetPath, bool autoUnload) {
    const ResourceReferencePtr reference = ResourceReference::Create(assetPath);
    // Runs on every way out, also when the load raises.
    const ScopeExit giveBack([&] { reference->Dispose(); });
    return MainAssetOf(*reference, autoUnload);
}

engine::AssetPtr ResourceEx::LoadMainAssetPermanent(std::string_view assetPath, bool autoUnload) {
    return MainAssetOf(*ResourceReference::Create(assetPath), autoUnload);
}

std::optional<std::vector<engine::AssetPtr>> ResourceEx::LoadAllPermanent(std::string_view assetPath, bool autoUnload) {
    // Checked before a handle is made, so that the bundle is not touched.
    if (IsLoadResources()) return std::nullopt;
    const ResourceReferencePtr reference = ResourceReference::Create(assetPath);
    auto assets = reference->LoadAll();
    if (autoUnload) reference->Unload(false);
    return assets;
}

void ResourceEx::LoadShaderPermanent(std::string_view assetPath, bool autoUnload) {
    if (!IsResourceEnable()) return;
    const auto assets = LoadAllPermanent(assetPath, autoUnload);
    if (!assets) return;
    for (const engine::AssetPtr& asset : *assets) {
        const auto shader = std::dynamic_pointer_cast<engine::Shader>(asset);
        // Assets that are not shaders are skipped. If a bundle holds A and then B, and B is
        // already filed, A stays filed when the exception leaves.
        if (shader && !State::I().allShaders.emplace(shader->Name(), shader).second) {
            Raise(ErrorKind::InvalidArgument, "the shader {} is already loaded", shader->Name());
        }
    }
}

std::shared_ptr<engine::Shader> ResourceEx::FindShader(std::string_view name) {
    const auto& shaders = State::I().allShaders;
    const auto filed = shaders.find(name);
    // The order matters: the entry must exist before it is asked, and the engine may have
    // destroyed a shader that is still filed.
    const bool usable = filed != shaders.end() && filed->second->IsAlive() && filed->second->IsSupported();
    return usable ? filed->second : engine::Shader::Find(name);
}

PreloadRequestPtr ResourceEx::PreloadMainAsset(std::string_view assetPath) {
    return PreloadLoadAsset(assetPath, AssetBundleInfo::MAIN_ASSET);
}

PreloadRequestPtr ResourceEx::PreloadLoadAll(std::string_view assetPath) {
    return PreloadLoadAsset(assetPath, AssetBundleInfo::ALL_ASSETS);
}

PreloadRequestPtr ResourceEx::PreloadLoadAsset(std::string_view assetPath, std::string_view assetName) {
    auto request = std::make_shared<PreloadRequest>();
    ResourceReference::Create(assetPath)->PreloadLoad(request, assetName);
    return request;
}

engine::AsyncOperationPtr ResourceEx::UnloadUnusedAssets() {
    return IsLoadResources() ? engine::Assets::ReleaseUnreferenced() : ResourceReference::UnloadUnusedAssets();
}

// The holders of assets let go first and the bundles are unloaded last, when the file of shaders
// no longer refers to anything in them.
engine::AsyncOperationPtr ResourceEx::CleanAllResources() {
    State::I().cleanUpSteps();
    SpriteMgr::I().Dispose();
    GConfig::I().Dispose();
    // Without this, loading the same shaders again would raise, as their names would still be
    // filed.
    State::I().allShaders.clear();
    return ResourceReference::UnloadAllAssets();
}

void ResourceEx::AddCleanUpStep(Action step) {
    // Nothing removes a step, so what it captures must stay valid for every later
    // CleanAllResources.
    State::I().cleanUpSteps.Add(std::move(step));
}

bool ResourceEx::IsResourceEnable() {
    return State::I().isResourceEnable;
}

// Shaders that were filed earlier stay, and FindShader still returns them.
void ResourceEx::SetIsResourceEnable(bool enable) {
    State::I().isResourceEnable = enable;
}

bool ResourceEx::IsLoadResources() {
    return State::I().isLoadResources;
}

void ResourceEx::SetIsLoadResources(bool load) {
    State::I().isLoadResources = load;
}

}  // namespace pyrrin
