#include "resources/bundles/resource_reference.h"

#include <map>

#include "base/singleton.h"
#include "engine/scene/world.h"
#include "resources/files/gfile.h"
#include "resources/sprites/usprite_atlas.h"
#include "services/paths/asset_path.h"

namespace pyrrin {
namespace {

using InfoPtr = std::shared_ptr<AssetBundleInfo>;

struct Registry : Singleton<Registry> {
    struct Slot {
        InfoPtr info;
        bool renewOnUse = false;
    };

    Registry() { PrepareBundles(); }

    std::map<std::string, Slot> allLoadedAssetBundle;
};

/// Resumed by the frame itself, so that a preload works in either stage and ends even if the scene changes under it.
struct Preloads : Singleton<Preloads> {
    struct Job {
        InfoPtr info;
        PreloadRequestPtr request;
        AssetBundleInfo::Preloading progress;

        bool Resume() {
            if (!info->Preload(progress)) return false;
            request->IsDone = true;
            return true;
        }
    };

    Preloads() {
        engine::World::I().AddSystem(engine::Phase::Sequences, [] { Preloads::I().ResumeAll(); });
    }

    void ResumeAll() {
        for (Job& job : std::exchange(jobs, {})) Run(std::move(job));
    }

    void Run(Job job) {
        if (!job.Resume()) jobs.push_back(std::move(job));
    }

    std::vector<Job> jobs;
};

engine::AsyncOperationPtr UnloadBundles(bool evenIfReferenced) {
    std::vector<InfoPtr> dropped;
    std::erase_if(Registry::I().allLoadedAssetBundle, [&](const auto& entry) {
        if (!evenIfReferenced && entry.second.info->ReferenceCount() != 0) return false;
        dropped.push_back(entry.second.info);
        return true;
    });
    for (const InfoPtr& info : dropped) info->Unload(false);
    return dropped.empty() ? nullptr : engine::Assets::ReleaseUnreferenced();
}

}  // namespace

// What any bundle's templates need: other bundles found patch first, and this layer's components.
void PrepareBundles() {
    engine::Assets::SetLocator(&GFile::GetAssetBundlePath);
    RegisterAtlasComponents();
}

ResourceReferencePtr ResourceReference::Create(std::string_view assetPath) {
    const std::string name = AssetPath::GetBundleName(false, assetPath);
    auto& bundles = Registry::I().allLoadedAssetBundle;
    auto known = bundles.find(name);
    if (known == bundles.end() || known->second.renewOnUse) {
        auto info = std::make_shared<AssetBundleInfo>(GFile::GetAssetBundlePath(name), name, std::string(assetPath));
        known = bundles.insert_or_assign(name, Registry::Slot{std::move(info)}).first;
    }
    return ResourceReferencePtr(new ResourceReference(known->second.info));
}

engine::AsyncOperationPtr ResourceReference::UnloadUnusedAssets() {
    return UnloadBundles(false);
}

engine::AsyncOperationPtr ResourceReference::UnloadAllAssets() {
    return UnloadBundles(true);
}

ResourceReference::ResourceReference(InfoPtr assetBundle) : assetBundle_(std::move(assetBundle)) {
    assetBundle_->Reference();
}

void ResourceReference::Dispose() {
    if (!std::exchange(disposed_, true)) assetBundle_->CancelReference();
}

void ResourceReference::UnloadUntilNextUse(bool destroyAll) {
    Unload(destroyAll);
    for (auto& [name, slot] : Registry::I().allLoadedAssetBundle) slot.renewOnUse |= slot.info == assetBundle_;
}

void ResourceReference::PreloadLoad(PreloadRequestPtr request, std::string_view assetName) {
    Require(request, "request");
    Preloads::I().Run({assetBundle_, std::move(request), {std::string(assetName)}});
}

}  // namespace pyrrin
