#pragma once

#include <string_view>

#include "base/callback.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace pyrrin {

/// Where rich texts get their inline pictures. Without a provider there are none, and their tags show as text.
struct UboRichTextAsset {
    /// Gives a Template for an animated emote and a Sprite for the rest. Paths come from the markup, and so from other
    /// players: they can be anything.
    using Provider = Callback<engine::AssetPtr(std::string_view path)>;

    static constexpr std::string_view emotePngPathFormat = "Assets/UboRichText/Atlas/i{0}.png";
    static constexpr std::string_view animEmoteTemplatePathFormat = "Assets/UboRichText/Templates/i{0}.template";
    static constexpr std::string_view cIconPngPathFormat = "{0}";

    static engine::AssetPtr GetSprite(std::string_view path);
    static void SetProvider(Provider provider);
};

/// Marks the objects that a rich text made for its inline assets.
class UboAssetIdentify : public engine::Component {};

}  // namespace pyrrin
