#include "resources/sprites/usprite_atlas.h"

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace pyrrin {

void USpriteAtlas::SpritePair::Declare(engine::Schema<SpritePair>& schema) {
    schema.Field("name", &SpritePair::name).Field("sprite", &SpritePair::sprite);
}

void USpriteAtlas::Declare(engine::ComponentSchema& schema) {
    schema.Field("sprites", &USpriteAtlas::sprites);
}

std::shared_ptr<engine::Sprite> USpriteAtlas::GetSprite(std::string_view name) {
    const SpritePairPtr pair = GetSpritePair(name);
    return pair ? pair->sprite : nullptr;
}

USpriteAtlas::SpritePairPtr USpriteAtlas::GetSpritePair(std::string_view name) {
    UpdateSprite();
    return spriteDic_.Find(name);
}

void USpriteAtlas::UpdateSprite() {
    if (!spriteDic_.IsBuilt()) spriteDic_.Build(sprites);
}

void BoneDataAtlas::BoneDataPair::Declare(engine::Schema<BoneDataPair>& schema) {
    schema.Field("name", &BoneDataPair::name).Field("data", &BoneDataPair::data);
}

void BoneDataAtlas::Declare(engine::ComponentSchema& schema) {
    schema.Field("datas", &BoneDataAtlas::datas);
}

std::optional<std::vector<engine::AssetPtr>> BoneDataAtlas::GetBoneData(std::string_view name) {
    const BoneDataPairPtr pair = GetBoneDataPair(name);
    if (!pair) return std::nullopt;
    return pair->data;
}

BoneDataAtlas::BoneDataPairPtr BoneDataAtlas::GetBoneDataPair(std::string_view name) {
    if (!dataDic_.IsBuilt()) UpdateBoneData();
    return dataDic_.Find(name);
}

void RegisterAtlasComponents() {
    engine::RegisterComponents<USpriteAtlas, USpriteDialogAtlas, BoneDataAtlas>();
}

}  // namespace pyrrin
