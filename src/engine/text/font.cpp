#include "engine/text/font.h"

#include "base/singleton.h"

namespace pyrrin::engine {
namespace {

struct OwnFont : Singleton<OwnFont> {
    FontPtr font;
};

}  // namespace

FontPtr Font::BuiltIn() {
    return OwnFont::I().font;
}

void Font::SetBuiltIn(FontPtr font) {
    OwnFont::I().font = std::move(font);
}

}  // namespace pyrrin::engine
