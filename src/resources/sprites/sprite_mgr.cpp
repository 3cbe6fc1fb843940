#include "resources/sprites/sprite_mgr.h"

#include "engine/assets/template.h"
#include "log/log_mgr.h"
#include "resources/bundles/resource_ex.h"
#include "services/paths/asset_path.h"

namespace pyrrin {
namespace {

std::string FolderOf(std::string_view spritePath) {
    std::string folder = AssetPath::GetDirectoryName(spritePath);
    if (Trim(folder).empty()) Raise(ErrorKind::InvalidArgument, "Invalid sprite path:{}", spritePath);
    return folder;
}

std::string AtlasKey(std::string_view atlasFolder) {
    return ReplaceAll(AssetPath::ConvertToUnixPath(Trim(atlasFolder)), "/", "_");
}

std::string AtlasAssetName(std::string_view atlasFolder) {
    return std::string(AssetPath::GetFileName(Trim(atlasFolder)));
}

USpriteAtlas* LoadAtlas(ResourceReference& bundle, std::string_view atlasFolder) {
    const std::string name = AtlasAssetName(atlasFolder);
    const engine::TemplatePtr source = bundle.Load<engine::Template>(name);
    if (!source) {
        LogMgr::I().Error("Can't find {0} from ab:{1}", name, AtlasKey(atlasFolder));
        return nullptr;
    }
    auto* atlas = source->Root().GetComponent<USpriteAtlas>();
    if (!atlas) LogMgr::I().Error("It is not bind USpriteAtlas");
    return atlas;
}

}  // namespace

USpriteAtlas* SpriteMgr::TakeAtlas(std::string_view atlasFolder) {
    const std::string key = AtlasKey(atlasFolder);
    auto known = allInfos_.find(key);
    if (known == allInfos_.end()) {
        const ResourceReferencePtr bundle = ResourceReference::Create(key);
        USpriteAtlas* atlas = LoadAtlas(*bundle, atlasFolder);
        if (!atlas) {
            bundle->Dispose();
            return nullptr;
        }
        known = allInfos_.emplace(key, SpriteAtlasInfo{atlas, bundle}).first;
    }
    ++known->second.reference;
    return known->second.atlas.Get();
}

std::shared_ptr<engine::Sprite> SpriteMgr::TakeSprite(std::string_view path) {
    USpriteAtlas* atlas = TakeAtlas(FolderOf(path));
    return atlas ? atlas->GetSprite(AssetPath::GetFileName(path)) : nullptr;
}

void SpriteMgr::ReleaseSprite(std::string_view path) {
    UnloadSprites(FolderOf(path));
}

void SpriteMgr::ReleaseSprites(const StringDict& spritesByPath) {
    for (const auto& entry : spritesByPath) ReleaseSprite(entry.key);
}

void SpriteMgr::PreloadSprites(std::string_view atlasFolder) {
    TakeAtlas(atlasFolder);
}

void SpriteMgr::UnloadSprites(std::string_view atlasFolder) {
    const auto known = allInfos_.find(AtlasKey(atlasFolder));
    if (known == allInfos_.end() || --known->second.reference > 0) return;
    known->second.rr->Dispose();
    allInfos_.erase(known);
}

PreloadRequestPtr SpriteMgr::PreloadSpritesAsync(std::string_view atlasFolder) {
    return ResourceEx::PreloadLoadAsset(AtlasKey(atlasFolder), AtlasAssetName(atlasFolder));
}

std::int64_t SpriteMgr::TakeCount(std::string_view atlasFolder) const {
    const auto known = allInfos_.find(AtlasKey(atlasFolder));
    return known == allInfos_.end() ? 0 : known->second.reference;
}

void SpriteMgr::Dispose() {
    for (const auto& [key, info] : std::exchange(allInfos_, {})) info.rr->Dispose();
}

}  // namespace pyrrin
