#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace pyrrin::engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

constexpr auto EnumNames(ImageType) {
    return std::array{"Simple", "Sliced", "Filled"};
}

constexpr auto EnumNames(FillMethod) {
    return std::array{"FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise", "CounterClockwise"};
}

/// A sprite, or without one a plain rectangle. It prefers the sprite's size, a pixel to a unit.
class Image : public Graphic, public LayoutSource {
public:
    static void Declare(ComponentSchema& schema);

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    /// Drawn in place of the sprite until it is null again. Layout still goes by the sprite.
    void SetOverrideSprite(SpritePtr sprite) { Change(overrideSprite_, sprite); }

    ImageType GetType() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }
    /// The round ones start at the top.
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    /// How much of a filled image shows, clamped to 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }

    /// Gives the rectangle the sprite's size, which ends any stretching between anchors.
    void SetNativeSize();

    Texture* MainTexture() const override { return Shown() ? Shown()->GetTexture().get() : nullptr; }
    LayoutSizes GetLayoutSizes(int axis) const override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    const SpritePtr& Shown() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    SpritePtr sprite_;
    SpritePtr overrideSprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::FromLeft;
    float fillAmount_ = 1;
};

/// A part of a texture.
class RawImage : public Graphic {
public:
    static void Declare(ComponentSchema& schema);

    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { Change(uvRect_, uv); }

    Texture* MainTexture() const override { return texture_.get(); }

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    TexturePtr texture_;
    Rect uvRect_ = WHOLE_TEXTURE;
};

/// A sprite in world units around its object's position, drawn by sorting order. Below a canvas it goes with that
/// canvas's camera.
class SpriteRenderer : public Drawable {
public:
    static void Declare(ComponentSchema& schema);

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { Change(sprite_, sprite); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    /// Its material, made its own first so that a change affects no other renderer.
    Material& OwnMaterial();

    Texture* MainTexture() const override { return sprite_ ? sprite_->GetTexture().get() : nullptr; }

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    SpritePtr sprite_;
    int sortingOrder_ = 0;
    std::weak_ptr<Material> ownMaterial_;
};

}  // namespace pyrrin::engine
