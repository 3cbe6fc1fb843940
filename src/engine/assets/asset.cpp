/*
 * Decodes stored text to UTF-8 and takes a template's object tree down together with the template,
 * whether that is destroyed or released.
 */
#include "engine/assets/asset.h"

#include "base/unicode.h"
#include "engine/assets/template.h"

namespace pyrrin::engine {

std::string TextAsset::Text() const {
    return DecodeUtf8(AsBytes(SkipByteOrderMark(AsText(content_))));
}

Template::~Template() {
    Template::OnDestroyed();
}

void Template::OnDestroyed() {
    if (SceneObject* root = root_.Get()) root->DestroyNow();
}

}  // namespace pyrrin::engine
