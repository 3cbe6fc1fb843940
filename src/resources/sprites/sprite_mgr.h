#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/singleton.h"
#include "data/dictionary.h"
#include "resources/bundles/resource_reference.h"
#include "resources/sprites/usprite_atlas.h"

namespace pyrrin {

/// Hands out sprites by path: "UI/Icons/sword" is the sprite "sword" of the USpriteAtlas on the template "Icons" in
/// the bundle "ui_icons". Takes are counted per atlas, and its bundle handle is given back with the last release.
/// A sprite path without a folder raises InvalidArgument. Main thread only.
class SpriteMgr : public Singleton<SpriteMgr> {
public:
    /// A missing atlas is logged, gives null and counts nothing. A missing sprite gives null and still counts.
    std::shared_ptr<engine::Sprite> TakeSprite(std::string_view path);

    /// Releasing more than was taken is harmless.
    void ReleaseSprite(std::string_view path);

    /// One release for each key.
    void ReleaseSprites(const StringDict& spritesByPath);

    /// One take, and one release, of a whole atlas.
    void PreloadSprites(std::string_view atlasFolder);
    void UnloadSprites(std::string_view atlasFolder);

    /// Counts no take, and keeps the bundle until ResourceEx::CleanAllResources.
    PreloadRequestPtr PreloadSpritesAsync(std::string_view atlasFolder);

    /// The takes of an atlas that have not been released.
    std::int64_t TakeCount(std::string_view atlasFolder) const;

    void Dispose();

private:
    struct SpriteAtlasInfo {
        engine::Handle<USpriteAtlas> atlas;
        ResourceReferencePtr rr;
        std::int64_t reference = 0;
    };

    USpriteAtlas* TakeAtlas(std::string_view atlasFolder);

    std::unordered_map<std::string, SpriteAtlasInfo> allInfos_;
};

}  // namespace pyrrin
