#pragma once

#include "engine/assets/asset.h"

namespace pyrrin::engine {

/// A picture that an atlas lists.
class Sprite final : public Asset {
public:
    using Asset::Asset;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace pyrrin::engine
