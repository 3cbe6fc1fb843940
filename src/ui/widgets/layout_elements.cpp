/*
 * Sizes an element by the rectangles below it and, with a fitter on, lays its own rectangle onto
 * them. MeasureLayout stores the box on axis 0, and the size request and ApplyLayout read that
 * stored box for both axes, so axis 0 must be measured first. Changes mark the layout dirty at
 * once, or in the next late update if they come during a rebuild.
 */
#include "ui/widgets/layout_elements.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/camera.h"

namespace pyrrin {

using namespace engine;

namespace {

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// Bounds go through world space and back. An exact test would chase their rounding errors frame after frame.
bool SameSpan(const Rect& a, const Rect& b, int axis) {
    constexpr float TOLERANCE = 0.01f;
    return std::abs(a.Min()[axis] - b.Min()[axis]) < TOLERANCE && std::abs(a.Size()[axis] - b.Size()[axis]) < TOLERANCE;
}

}  // namespace

void BoundLayoutElement::Declare(ComponentSchema& schema) {
    LayoutElement::Declare(schema);
    schema.Field("widthFitter", &BoundLayoutElement::WidthFitter, &BoundLayoutElement::SetWidthFitter)
        .Field("heightFitter", &BoundLayoutElement::HeightFitter, &BoundLayoutElement::SetHeightFitter)
        .Field("padding", &BoundLayoutElement::GetPadding, &BoundLayoutElement::SetPadding)
        .Field("includeSelf", &BoundLayoutElement::IncludeSelf, &BoundLayoutElement::SetIncludeSelf);
}

Rect BoundLayoutElement::Bound() const {
    const RectTransform& self = GetRectTransform();
    std::optional<Rect> box;
    // Returning false keeps the search from ending at a match, so that the box takes in the whole
    // walk.
    const auto widen = [&](const SceneObject& object) {
        const RectTransform* rect = object.FindRectTransform();
        if (rect && rect != &self) box = box ? Union(*box, BoundsIn(self, *rect)) : BoundsIn(self, *rect);
        return false;
    };
    Owner().FindInTree(widen, false);

    if (!box) return self.LocalRect();
    if (includeSelf_) return Union(*box, self.LocalRect());
    // With a left padding of 5 and a right one of 7, a box from 10 to 50 becomes one from 5 to 57.
    return Rect::FromMinMax(box->Min() - Vector2{padding_.left, padding_.bottom},
                            box->Max() + Vector2{padding_.right, padding_.top});
}

void BoundLayoutElement::MeasureLayout(int axis) {
    if (axis == 0) cacheRect_ = Bound();
}

LayoutSizes BoundLayoutElement::GetLayoutSizes(int axis) const {
    return {cacheRect_.Size()[axis], cacheRect_.Size()[axis], 0};
}

void BoundLayoutElement::ApplyLayout(int axis) {
    RectTransform& self = GetRectTransform();
    // A rectangle that already fits is not touched, so a finished fit causes no further change.
    if (!(axis == 0 ? widthFitter_ : heightFitter_) || SameSpan(self.LocalRect(), cacheRect_, axis)) return;

    // Children move with their parent, so their world positions are noted before it changes and
    // put back afterwards.
    std::vector<std::pair<Handle<Transform>, Vector3>> children;
    for (const SceneObject* child : Owner().Children()) {
        children.emplace_back(child->GetTransform(), child->GetTransform().Position());
    }
    self.SetSize(axis, cacheRect_.Size()[axis]);
    Vector2 position = self.AnchoredPosition();
    // Resizing alone need not bring the edges together. If the rectangle now starts at -50 and the
    // box at -30, the position moves by +20, or by +40 at a scale of 2.
    position[axis] -= (self.LocalRect().Min()[axis] - cacheRect_.Min()[axis]) * self.LocalScale()[axis];
    self.SetAnchoredPosition(position);
    for (const auto& [child, worldPosition] : children) {
        if (child) child->SetPosition(worldPosition);
    }
}

void BoundLayoutElement::Invalidate() {
    if (Layout::IsRebuilding()) {
        changedInRebuild_ = true;
    } else {
        MarkLayoutDirty();
    }
}

void BoundLayoutElement::OnLateUpdate() {
    if (std::exchange(changedInRebuild_, false)) MarkLayoutDirty();

    // No hook tells of changes below the direct children.
    const std::uint64_t structure = World::I().StructureVersion();
    // The walk over the tree is made only when the structure version has moved since the last
    // look.
    if (std::exchange(seenStructure_, structure) == structure) return;
    const Rect bound = Bound();
    if (!SameSpan(bound, cacheRect_, 0) || !SameSpan(bound, cacheRect_, 1)) MarkLayoutDirty();
}

LayoutSizes RectLayoutElement::GetLayoutSizes(int axis) const {
    const float size = GetRectTransform().Size()[axis];
    return {size, size, 0};
}

}  // namespace pyrrin
