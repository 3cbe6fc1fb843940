/*
 * Builds the meshes of images, raw images and sprite renderers. An image picks between a plain
 * quad, nine slices and a partial fill, all cut from a Patch that keeps drawn area and texture
 * coordinates in step. Setting a sprite touches the layout only if the preferred size changes.
 * Sprite renderers measure in world units around a pivot and keep their own sorting order and, on
 * demand, their own material.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/fields.h"
#include "engine/ui/canvas_system.h"

namespace pyrrin::engine {
namespace {

// Where a rectangle is drawn and what it shows. Parts of it are given in fractions of both.
struct Patch {
    Rect area;
    Rect uv;
    Color32 color;

    // For a span from 10 to 30, the fractions 0.25 and 0.5 give 15 to 20.
    static Rect Part(const Rect& whole, Vector2 min, Vector2 max) {
        return Rect::FromMinMax(whole.Min() + whole.Size() * min, whole.Min() + whole.Size() * max);
    }

    Quad Cut(Vector2 min, Vector2 max) const { return MakeQuad(Part(area, min, max), Part(uv, min, max), color); }
    // A cut without size has all its corners at the point, so the first one carries the right
    // position and texture coordinates.
    Vertex At(Vector2 point) const { return Cut(point, point)[0]; }
};

void AddSlices(Mesh& mesh, const Patch& patch, const Sprite& sprite) {
    // Borders shrink alike when the rectangle is too small for both.
    const auto stops = [&sprite](Vector2 size) {
        // Four stops along each axis bound three cells: near border, middle and far border.
        std::array<Vector2, 4> result{{{0, 0}, {}, {}, {1, 1}}};
        for (const int axis : {0, 1}) {
            // Never below the sum of the borders, so the stops cannot cross, nor below a tiny
            // length, so the division holds for an empty rectangle.
            const float length = std::max({size[axis], sprite.border.Total(axis), 1e-5f});
            result[1][axis] = (axis == 0 ? sprite.border.left : sprite.border.bottom) / length;
            // Equals one minus the far border's share. With borders of 10 and 10, a length of 100
            // gives stops at 0.1 and 0.9; a length of 15 is raised to 20 and both stops meet at
            // 0.5.
            result[2][axis] = result[1][axis] + 1 - sprite.border.Total(axis) / length;
        }
        return result;
    };
    // The same borders are measured against the rectangle and against the sprite, so corners keep
    // their size while the middle stretches.
    const auto drawn = stops(patch.area.Size());
    const auto shown = stops(sprite.Area().Size());
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Rect& whole, const auto& at) {
                return Patch::Part(whole, {at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            const Rect area = cell(patch.area, drawn);
            // Skips cells of missing borders, and the middle once the borders have met.
            if (area.width > 0 && area.height > 0) mesh.AddQuad(MakeQuad(area, cell(patch.uv, shown), patch.color));
        }
    }
}

// A fan around the centre, with a spoke to every corner on the way.
void AddSweep(Mesh& mesh, const Patch& patch, float amount, float direction) {
    // Dividing by the larger component pushes the ray out to the edge of the unit square. An
    // eighth of a turn clockwise gives (0.71, 0.71), which becomes the corner (1, 1); because
    // these are fractions, corners fall on the same turns in any rectangle.
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vector2 ray{std::sin(angle) * direction, std::cos(angle)};
        return patch.At(Vector2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // The triangles below use index 0 as the centre, so the mesh must be empty on entry.
    mesh.AddVertex(patch.At({0.5f, 0.5f}));
    mesh.AddVertex(rim(0));
    // The first four stops are the corners, the last closes the circle. An amount of 0.5 passes
    // 0.125 and 0.375, then stops at 0.5 with three triangles.
    for (const float turns : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        mesh.AddVertex(rim(std::min(turns, amount)));
        mesh.AddTriangle(0, mesh.Vertices().size() - 2, mesh.Vertices().size() - 1);
        if (turns >= amount) break;
    }
}

void AddFill(Mesh& mesh, const Patch& patch, FillMethod method, float amount) {
    if (amount == 0) return;
    switch (method) {
    case FillMethod::FromLeft: return mesh.AddQuad(patch.Cut({0, 0}, {amount, 1}));
    // An amount of 0.25 shows the part from 0.75 to 1, so the picture is uncovered rather than
    // squeezed.
    case FillMethod::FromRight: return mesh.AddQuad(patch.Cut({1 - amount, 0}, {1, 1}));
    case FillMethod::FromBottom: return mesh.AddQuad(patch.Cut({0, 0}, {1, amount}));
    case FillMethod::FromTop: return mesh.AddQuad(patch.Cut({0, 1 - amount}, {1, 1}));
    case FillMethod::Clockwise: return AddSweep(mesh, patch, amount, 1);
    case FillMethod::CounterClockwise: return AddSweep(mesh, patch, amount, -1);
    }
}

}  // namespace

void Image::Declare(ComponentSchema& schema) {
    Graphic::Declare(schema);
    schema.Field("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("type", &Image::GetType, &Image::SetType)
        .Field("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetSprite(SpritePtr sprite) {
    // Animations set the same sprite again in most frames.
    if (sprite == sprite_) return;
    // Measured before the change, so that swapping sprites of equal preferred size rebuilds the
    // mesh but spares the layout.
    const Vector2 before{GetLayoutSizes(0).preferred, GetLayoutSizes(1).preferred};
    Change(sprite_, sprite);
    if (before != Vector2{GetLayoutSizes(0).preferred, GetLayoutSizes(1).preferred}) SetLayoutDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = GetRectTransform();
    // Passing the minimum anchor twice ends any stretching, so the sprite's size becomes the
    // rectangle's size.
    rect.Place(rect.AnchorMin(), rect.AnchorMin(), rect.Pivot(), rect.AnchoredPosition(), sprite_->Area().Size());
}

LayoutSizes Image::GetLayoutSizes(int axis) const {
    if (!sprite_) return {0, 0};
    // A sliced sprite asks only for its borders, as its middle can shrink: 64 wide with borders of
    // 8 and 8 asks for 16.
    return {0, type_ == ImageType::Sliced ? sprite_->border.Total(axis) : sprite_->Area().Size()[axis]};
}

void Image::OnPopulateMesh(Mesh& mesh) {
    const Patch patch{GetRectTransform().LocalRect(), Shown() ? Shown()->Uv() : WHOLE_TEXTURE, ToColor32(GetColor())};
    // A fill works without a sprite, showing plain colour; slicing needs the sprite's borders and
    // otherwise falls through to the single quad.
    if (type_ == ImageType::Filled) return AddFill(mesh, patch, fillMethod_, fillAmount_);
    if (type_ == ImageType::Sliced && Shown()) return AddSlices(mesh, patch, *Shown());
    mesh.AddQuad(MakeQuad(patch.area, patch.uv, patch.color));
}

void RawImage::Declare(ComponentSchema& schema) {
    Graphic::Declare(schema);
    schema.Field("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Field("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::OnPopulateMesh(Mesh& mesh) {
    mesh.AddQuad(MakeQuad(GetRectTransform().LocalRect(), uvRect_, ToColor32(GetColor())));
}

void SpriteRenderer::Declare(ComponentSchema& schema) {
    Drawable::Declare(schema);
    schema.Field("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Field("sortingOrder", &SpriteRenderer::SortingOrder, &SpriteRenderer::SetSortingOrder);
}

void SpriteRenderer::SetSortingOrder(int order) {
    // The order is copied into the draw list's items, so a real change has to drop that list.
    if (std::exchange(sortingOrder_, order) != order) CanvasSystem::I().InvalidateOrder();
}

Material& SpriteRenderer::OwnMaterial() {
    // The weak pointer remembers the clone made here. If another material has been set since, the
    // two differ and that one is cloned in turn; null is tested separately because it would equal
    // an expired pointer.
    if (!GetMaterial() || GetMaterial() != ownMaterial_.lock()) {
        SetMaterial((GetMaterial() ? *GetMaterial() : Material::Default()).Clone());
        ownMaterial_ = GetMaterial();
    }
    return *GetMaterial();
}

void SpriteRenderer::OnPopulateMesh(Mesh& mesh) {
    // The negated test also refuses NaN. The mesh then stays empty and nothing is drawn.
    if (!sprite_ || !(sprite_->pixelsPerUnit > 0)) return;
    const Vector2 size = sprite_->Area().Size() / sprite_->pixelsPerUnit;
    // Puts the pivot at the local origin. A sprite of 100 by 200 pixels at 100 per unit measures 1
    // by 2, and a pivot of (0.5, 0) places it from (-0.5, 0) to (0.5, 2).
    const Vector2 corner = -size * sprite_->pivot;
    mesh.AddQuad(MakeQuad(Rect::FromMinMax(corner, corner + size), sprite_->Uv(), ToColor32(GetColor())));
}

}  // namespace pyrrin::engine
