#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace pyrrin::engine {

class Bundle;

/// A file of a bundle that is about to become an asset.
struct AssetSource {
    Bundle& bundle;
    std::string name;   ///< The asset's.
    std::string entry;  ///< The file's path in the bundle.
    std::string label;  ///< Bundle and entry, for error messages.
    std::function<Bytes()> read;
};

/// Raises an error that starts with the source's label.
using AssetDecoder = AssetPtr (*)(const AssetSource&);

constexpr std::string_view TEMPLATE_EXTENSION = ".template";

/// One decoder for each asset that a file with this lower-case extension holds. An unknown one is a text.
std::vector<AssetDecoder> DecodersFor(std::string_view extension);

}  // namespace pyrrin::engine
