#include "engine/assets/asset_kinds.h"

#include "engine/assets/tree_builder.h"

namespace pyrrin::engine {
namespace {

AssetPtr DecodeText(const AssetSource& source) {
    return std::make_shared<TextAsset>(source.name, source.read());
}

AssetPtr DecodeTemplate(const AssetSource& source) {
    return TreeBuilder::BuildTemplate(source.name, AsText(source.read()), source.label, &source.bundle);
}

}  // namespace

std::vector<AssetDecoder> DecodersFor(std::string_view extension) {
    if (extension == TEMPLATE_EXTENSION) return {DecodeTemplate};
    return {DecodeText};
}

}  // namespace pyrrin::engine
