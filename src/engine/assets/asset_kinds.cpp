#include "engine/assets/asset_kinds.h"

#include "engine/assets/tree_builder.h"
#include "engine/audio/audio_clip.h"

namespace pyrrin::engine {
namespace {

AssetPtr DecodeText(const AssetSource& source) {
    return std::make_shared<TextAsset>(source.name, source.read());
}

AssetPtr DecodeTemplate(const AssetSource& source) {
    return TreeBuilder::BuildTemplate(source.name, AsText(source.read()), source.label, &source.bundle);
}

AssetPtr DecodeClip(const AssetSource& source) {
    return AudioClip::Decode(source.name, source.read(), source.label);
}

}  // namespace

std::vector<AssetDecoder> DecodersFor(std::string_view extension) {
    if (extension == TEMPLATE_EXTENSION) return {DecodeTemplate};
    if (extension == ".wav" || extension == ".ogg" || extension == ".mp3") return {DecodeClip};
    return {DecodeText};
}

}  // namespace pyrrin::engine
