/*
 * Chooses by file extension how an entry of a bundle becomes assets, and holds the decoders for
 * that. Each decoder pulls the bytes through the source's read function, so nothing is unpacked
 * until it runs. Sprites and shaders are described in JSON, which is read into a small struct
 * through its schema. A sprite gets its texture by loading it from the same bundle, so decoding
 * can lead back into the bundle.
 */
#include "engine/assets/asset_kinds.h"

#include "data/json.h"
#include "engine/assets/bundle.h"
#include "engine/assets/tree_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/value_conversion.h"
#include "engine/text/font.h"

namespace pyrrin::engine {
namespace {

AssetPtr DecodeText(const AssetSource& source) {
    return std::make_shared<TextAsset>(source.name, source.read());
}

AssetPtr DecodeTemplate(const AssetSource& source) {
    // Gets the label for its errors and the bundle for what the template refers to, so it needs no
    // Labelled around it.
    return TreeBuilder::BuildTemplate(source.name, AsText(source.read()), source.label, &source.bundle);
}

AssetPtr DecodeClip(const AssetSource& source) {
    return AudioClip::Decode(source.name, source.read(), source.label);
}

// Gives the asset its name, and an error the file's.
template <auto DECODE>
AssetPtr Labelled(const AssetSource& source) {
    try {
        AssetPtr asset = DECODE(source);
        // Fills in a missing name and leaves one that the decoder has given.
        if (asset->Name().empty()) asset->SetName(source.name);
        return asset;
    } catch (const Error& error) {
        RaiseWithin(source.label, error);
    }
}

template <class Description>
Description ReadDescription(const AssetSource& source) {
    return FieldCodec<Description>::Read(ToFieldValue(Json::Parse(AsText(source.read()), Json::ObjectType::StringDict)),
                                         ReferenceResolver());
}

AssetPtr DecodeTexture(const AssetSource& source) {
    return Texture::Decode(source.read());
}

// Loading reports failure as null. This raises instead, so that a sprite without its texture fails
// as a whole.
TexturePtr RequireTexture(Bundle& bundle, std::string_view name) {
    TexturePtr texture = bundle.Load<Texture>(name);
    if (!texture) Raise(ErrorKind::BadData, "the texture {} is missing or damaged", name);
    return texture;
}

AssetPtr DecodeWholeSprite(const AssetSource& source) {
    // The picture's own path names both a sprite and a texture. The sprite's item is marked as
    // loading at this point, so the bundle passes over it and finds the texture, which both then
    // share.
    return std::make_shared<Sprite>(RequireTexture(source.bundle, source.entry));
}

// The fields of a .sprite file. The initial values stand for what the file leaves out: no border,
// the pivot in the middle and 100 pixels to a unit.
struct SpriteFile {
    static void Declare(Schema<SpriteFile>& schema) {
        schema.Field("texture", &SpriteFile::texture)
            .Field("rect", &SpriteFile::rect)
            .Field("border", &SpriteFile::border)
            .Field("pivot", &SpriteFile::pivot)
            .Field("pixelsPerUnit", &SpriteFile::pixelsPerUnit);
    }

    std::string texture;
    std::optional<Rect> rect;  ///< From the top-left corner, as image editors count.
    Padding border;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

AssetPtr DecodeSprite(const AssetSource& source) {
    const auto file = ReadDescription<SpriteFile>(source);
    const TexturePtr texture = RequireTexture(source.bundle, file.texture);
    // Without a rect the sprite covers the whole texture.
    Rect area = file.rect.value_or(Rect::FromMinMax({}, texture->Size()));
    const Vector2 size = texture->Size();
    const bool fits = area.x >= 0 && area.y >= 0 && area.Max().x <= size.x && area.Max().y <= size.y;
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!fits || !(area.width > 0 && area.height > 0)) Raise(ErrorKind::BadData, "rect: not a part of the texture");
    if (!(file.pixelsPerUnit > 0)) Raise(ErrorKind::BadData, "pixelsPerUnit: not above zero");
    // Sprite areas count from the bottom. In a texture 256 high, a rect at y 16 with height 32
    // ends at 48 and so starts at 208. The range check above comes first, while the numbers are
    // still those of the file.
    area.y = size.y - area.Max().y;
    const auto sprite = std::make_shared<Sprite>(texture, area);
    sprite->border = file.border;
    sprite->pivot = file.pivot;
    sprite->pixelsPerUnit = file.pixelsPerUnit;
    return sprite;
}

AssetPtr DecodeFont(const AssetSource& source) {
    return Font::Decode(source.read());
}

// The fields of a .shader file, with one string for each pass.
struct ShaderFile {
    static void Declare(Schema<ShaderFile>& schema) {
        schema.Field("name", &ShaderFile::name).Field("passes", &ShaderFile::passes);
    }

    std::string name;
    std::vector<std::string> passes;
};

AssetPtr DecodeShader(const AssetSource& source) {
    const auto file = ReadDescription<ShaderFile>(source);
    return std::make_shared<Shader>(file.name, file.passes);
}

}  // namespace

std::vector<AssetDecoder> DecodersFor(std::string_view extension) {
    if (extension == TEMPLATE_EXTENSION) return {DecodeTemplate};
    if (extension == ".wav" || extension == ".ogg" || extension == ".mp3") return {DecodeClip};
    // One picture gives two assets. The sprite comes first, so it is tried first when a caller
    // asks by name without a type.
    if (extension == ".png") return {Labelled<DecodeWholeSprite>, Labelled<DecodeTexture>};
    if (extension == ".texture") return {Labelled<DecodeTexture>};
    if (extension == ".sprite") return {Labelled<DecodeSprite>};
    if (extension == ".ttf" || extension == ".otf" || extension == ".ttc") return {Labelled<DecodeFont>};
    if (extension == ".shader") return {Labelled<DecodeShader>};
    return {DecodeText};
}

}  // namespace pyrrin::engine
