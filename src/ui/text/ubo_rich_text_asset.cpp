/*
 * Keeps one provider for the whole program and asks it for each inline asset, giving null for
 * every path while none is set.
 */
#include "ui/text/ubo_rich_text_asset.h"

#include "base/singleton.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    UboRichTextAsset::Provider provider;
};

}  // namespace

engine::AssetPtr UboRichTextAsset::GetSprite(std::string_view path) {
    const Provider& provider = State::I().provider;
    return provider ? provider(path) : nullptr;
}

void UboRichTextAsset::SetProvider(Provider provider) {
    State::I().provider = std::move(provider);
}

}  // namespace pyrrin
