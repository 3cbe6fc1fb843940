#pragma once

#include "engine/assets/asset.h"

namespace pyrrin::engine {

class Font : public Asset {
public:
    using Asset::Asset;

    /// The font for texts that name none. Null when the engine has none.
    static std::shared_ptr<Font> BuiltIn();
    static void SetBuiltIn(std::shared_ptr<Font> font);
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace pyrrin::engine
