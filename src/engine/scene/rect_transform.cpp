/*
 * Keeps a rectangle laid out against its parent's. The anchors, pivot, anchored position and size
 * delta are the inputs; Resolve derives the local position and `rect_` from them and carries a
 * changed rectangle down to the children. Setting a local position goes the other way and derives
 * the anchored position. Hooks wait until the whole walk is done.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/fields.h"

namespace pyrrin::engine {

void RectTransform::Declare(ComponentSchema& schema) {
    schema.Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    // A local position depends on the anchors, and gives way to an anchored position.
    Transform::Declare(schema);
    schema.Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The pivot lies at its fraction of the way between the two corners. Offsets (10, 10) and
    // (-10, -10) with a centred pivot give anchored position (0, 0) and size delta (-20, -20).
    Place(anchorMin_, anchorMax_, pivot_, min + (max - min) * pivot_, max - min);
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                          Vector2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Resolve();
}

void RectTransform::SetSize(Vector2 size) {
    // Inverts the size formula: across an 800 wide parent with anchors 0 and 1, a width of 200
    // needs a delta of -600.
    SetSizeDelta(size - AnchorSpan(ParentRect()));
}

void RectTransform::SetSize(int axis, float size) {
    CheckIndex(axis, 2);
    Vector2 delta = sizeDelta_;
    delta[axis] = size - AnchorSpan(ParentRect())[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Without this the next Resolve would put the object back at its old anchored position.
    anchoredPosition_ = ToVector2(position) - AnchorPoint(ParentRect());
    Transform::SetLocalPosition(position);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect_.Min();
    const Vector2 max = rect_.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value) Resolve();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    const RectTransform* rect = parent ? parent->FindRectTransform() : nullptr;
    return rect ? rect->rect_ : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // For a parent 800 wide with a centred pivot, Min().x is -400; anchors 0 and 1 with pivot 0.5
    // give -400 + 800 * 0.5 = 0.
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Every rectangle is right before the first hook runs.
void RectTransform::Resolve() {
    std::vector<SceneObject*> changed;
    ResolveInto(changed);
    // Notify tests activity again, so an object that an earlier hook switched off is passed over.
    for (SceneObject* object : changed) object->Notify(&Component::OnRectChanged);
}

void RectTransform::ResolveInto(std::vector<SceneObject*>& changed) {
    const Rect parent = ParentRect();
    // The qualified call bypasses the override, which would derive the anchored position back from
    // this result.
    Transform::SetLocalPosition(ToVector3(AnchorPoint(parent) + anchoredPosition_, LocalPosition().z));

    const Vector2 size = AnchorSpan(parent) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // A mere move ends here, because children are laid out in this rectangle's own space. A new
    // size or pivot goes on down.
    if (std::exchange(rect_, rect) == rect) return;
    if (Owner().ActiveInHierarchy()) changed.push_back(&Owner());
    for (SceneObject* child : Owner().Children()) {
        if (RectTransform* childRect = child->FindRectTransform()) childRect->ResolveInto(changed);
    }
}

}  // namespace pyrrin::engine
