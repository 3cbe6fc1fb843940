#pragma once

#include "engine/ui/widgets/selectable.h"

namespace pyrrin::engine {

/// The way the handle moves as the value grows.
enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr auto EnumNames(ScrollbarDirection) {
    return std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}

/// A handle that slides within its parent, by its anchors. A press beside the handle moves it by one length.
class Scrollbar : public Selectable, public DragHandler {
public:
    static void Declare(ComponentSchema& schema);

    /// Kept as set, also outside 0..1, where the handle stays at the end.
    float GetValue() const { return value_; }
    void SetValue(float value);

    /// The handle's length as a fraction of the track, clamped to 0..1.
    float Size() const { return size_; }
    void SetSize(float size);

    Handle<RectTransform> HandleRect() const { return handle_; }
    void SetHandleRect(Handle<RectTransform> handle);
    ScrollbarDirection Direction() const { return direction_; }
    void SetDirection(ScrollbarDirection direction);

    void OnPointerDown(const PointerEventDataPtr& event) override;
    void OnDrag(const PointerEventDataPtr& event) override;
    void OnEnabled() override;

    Event<float> onValueChanged;

private:
    int Axis() const { return direction_ < ScrollbarDirection::BottomToTop ? 0 : 1; }
    bool IsReversed() const;
    float HandleStart() const { return Clamp01(value_) * (1 - size_); }
    void MoveHandleTo(float start);
    void PlaceHandle();

    /// How far along the track the pointer is, from 0 to 1 in the scrollbar's direction.
    std::optional<float> TrackPosition(const PointerEventData& event) const;

    Handle<RectTransform> handle_;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    float grip_ = 0;  // From the handle's start to the pointer.
};

}  // namespace pyrrin::engine
