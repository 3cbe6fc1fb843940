#pragma once

#include "engine/render/texture.h"
#include "engine/ui/padding.h"

namespace pyrrin::engine {

/// A rectangle of a texture.
class Sprite final : public Asset {
public:
    /// `area` is in pixels from the texture's bottom-left corner.
    Sprite(TexturePtr texture, Rect area) : texture_(std::move(texture)), area_(area) { Require(texture_, "texture"); }
    explicit Sprite(const TexturePtr& texture)
        : Sprite(texture, Rect::FromMinMax({}, Require(texture, "texture").Size())) {}

    const TexturePtr& GetTexture() const { return texture_; }
    const Rect& Area() const { return area_; }
    Rect Uv() const {
        const Vector2 perPixel{1 / texture_->Size().x, 1 / texture_->Size().y};
        return Rect::FromMinMax(area_.Min() * perPixel, area_.Max() * perPixel);
    }
    /// Whether it shares its texture with other sprites.
    bool IsPacked() const { return area_.Size() != texture_->Size(); }

    /// The edges, in pixels, that a sliced image does not stretch.
    Padding border;
    /// For sprite renderers: where the object's position lies, and the scale.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

private:
    TexturePtr texture_;
    Rect area_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace pyrrin::engine
