#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace pyrrin {

namespace engine {
class Sprite;
}

/// Named pairs by their exact names. Of several with one name the last counts.
template <class Pair>
class PairTable {
public:
    using PairPtr = std::shared_ptr<Pair>;

    bool IsBuilt() const { return built_; }

    void Build(const std::vector<PairPtr>& pairs) {
        byName_.clear();
        for (const PairPtr& pair : pairs) {
            if (pair && !pair->name.empty()) byName_[pair->name] = pair;
        }
        built_ = !pairs.empty();
    }

    PairPtr Find(std::string_view name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string, PairPtr, TextHash, std::equal_to<>> byName_;
    bool built_ = false;
};

/// Lists the sprites of an atlas by name. Changes to `sprites` after the first look-up are not seen.
class USpriteAtlas : public engine::Component {
public:
    struct SpritePair {
        std::string name;
        std::shared_ptr<engine::Sprite> sprite;

        static void Declare(engine::Schema<SpritePair>& schema);
    };
    using SpritePairPtr = std::shared_ptr<SpritePair>;

    static void Declare(engine::ComponentSchema& schema);

    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name);
    SpritePairPtr GetSpritePair(std::string_view name);
    const std::vector<SpritePairPtr>& GetSprites() const { return sprites; }

    /// Builds the table of names, unless that is done.
    void UpdateSprite();

    void OnCreated() override { UpdateSprite(); }

    std::vector<SpritePairPtr> sprites;

private:
    PairTable<SpritePair> spriteDic_;
};

class USpriteDialogAtlas : public USpriteAtlas {};

/// Lists the data sets of skeletal figures by name.
class BoneDataAtlas : public engine::Component {
public:
    struct BoneDataPair {
        std::string name;
        std::vector<engine::AssetPtr> data;

        static void Declare(engine::Schema<BoneDataPair>& schema);
    };
    using BoneDataPairPtr = std::shared_ptr<BoneDataPair>;

    static void Declare(engine::ComponentSchema& schema);

    std::optional<std::vector<engine::AssetPtr>> GetBoneData(std::string_view name);
    BoneDataPairPtr GetBoneDataPair(std::string_view name);
    const std::vector<BoneDataPairPtr>& GetBoneDatas() const { return datas; }

    /// Builds the table of names anew.
    void UpdateBoneData() { dataDic_.Build(datas); }

    void OnCreated() override { UpdateBoneData(); }

    std::vector<BoneDataPairPtr> datas;

private:
    PairTable<BoneDataPair> dataDic_;
};

/// Lets files name the three components above.
void RegisterAtlasComponents();

}  // namespace pyrrin
