/*
 * Turns a value into the handle's anchors and a pointer into a value, both by way of the handle's
 * start, a fraction from 0 to 1 - size. A press notes where the pointer holds the handle, and
 * OnDrag keeps that grip. Pointer moves end in SetValue, so listeners hear of them just as of
 * values set by code; a new size, direction or handle places the handle without a report.
 */
#include "engine/ui/widgets/scrollbar.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"

namespace pyrrin::engine {

void Scrollbar::Declare(ComponentSchema& schema) {
    Selectable::Declare(schema);
    schema.Field("handleRect", &Scrollbar::HandleRect, &Scrollbar::SetHandleRect)
        .Field("direction", &Scrollbar::Direction, &Scrollbar::SetDirection)
        .Field("size", &Scrollbar::Size, &Scrollbar::SetSize)
        .Field("value", &Scrollbar::GetValue, &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float value) {
    // NaN equals nothing, itself included, so once stored it would be reported at every call.
    if (std::isnan(value) || std::exchange(value_, value) == value) return;
    PlaceHandle();
    onValueChanged(value);
}

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 1 : Clamp01(size);
    PlaceHandle();
}

void Scrollbar::SetHandleRect(Handle<RectTransform> handle) {
    handle_ = handle;
    PlaceHandle();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    direction_ = direction;
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEventDataPtr& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> pointer = Accepts(event) ? TrackPosition(*event) : std::nullopt;
    if (!pointer) return;
    grip_ = *pointer - HandleStart();
    if (grip_ >= 0 && grip_ <= size_) return;
    // With size 0.2 and value 0.5 the handle starts at 0.4. A press at 0.9 moves it to 0.6, which
    // is value 0.75. The grip becomes the handle's middle, so a drag that follows centres it on
    // the pointer.
    const float page = grip_ < 0 ? -size_ : size_;
    grip_ = size_ / 2;
    MoveHandleTo(HandleStart() + page);
}

void Scrollbar::OnDrag(const PointerEventDataPtr& event) {
    if (const auto pointer = Accepts(event) ? TrackPosition(*event) : std::nullopt) MoveHandleTo(*pointer - grip_);
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    PlaceHandle();
}

bool Scrollbar::IsReversed() const {
    return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
}

void Scrollbar::MoveHandleTo(float start) {
    // A handle as long as the track has no room to move, and the division would be by zero.
    if (size_ < 1) SetValue(Clamp01(start / (1 - size_)));
}

void Scrollbar::PlaceHandle() {
    if (!handle_ || !IsActiveAndEnabled()) return;
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    // Start 0.3 with size 0.2 covers 0.3 to 0.5, or reversed 0.5 to 0.7.
    min[Axis()] = IsReversed() ? 1 - size_ - HandleStart() : HandleStart();
    max[Axis()] = min[Axis()] + size_;
    handle_->Place(min, max, handle_->Pivot(), handle_->AnchoredPosition(), handle_->SizeDelta());
}

std::optional<float> Scrollbar::TrackPosition(const PointerEventData& event) const {
    const SceneObject* parent = handle_ ? handle_->Owner().Parent() : nullptr;
    const RectTransform* track = parent ? parent->FindRectTransform() : nullptr;
    const std::optional<Vector2> point = track ? event.LocalPosition(*track) : std::nullopt;
    if (!point || !(track->Size()[Axis()] > 0)) return std::nullopt;
    const float along = (*point - track->LocalRect().Min())[Axis()] / track->Size()[Axis()];
    return IsReversed() ? 1 - along : along;
}

}  // namespace pyrrin::engine
