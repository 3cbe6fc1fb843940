#pragma once

#include <array>

#include "base/event.h"
#include "base/rect.h"
#include "engine/ui/input/pointer_event.h"

namespace pyrrin::engine {

class Scrollbar;

/// What happens at the content's edges.
enum class MovementType { Unrestricted, Elastic, Clamped };

constexpr auto EnumNames(MovementType) {
    return std::array{"Unrestricted", "Elastic", "Clamped"};
}

/// The last two hide a scrollbar while the content fits. Giving its room to the view is up to a scroller that lays
/// out its own viewport.
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

constexpr auto EnumNames(ScrollbarVisibility) {
    return std::array{"Permanent", "AutoHide", "AutoHideAndExpandViewport"};
}

/// Moves a content rectangle behind a view: dragging with the primary button, the wheel, inertia, elastic or clamped
/// edges and scrollbars. It runs on unscaled time, in the late update. A subclass says what a normalised position is.
class Scroller : public Component,
                 public PotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
public:
    static constexpr bool NEEDS_RECT = true;

    static void Declare(ComponentSchema& schema);

    /// How much of a pull beyond the edge shows; always less than `viewSize`.
    static float RubberDelta(float overStretching, float viewSize);

    /// The box around a rectangle, in the view's space.
    static Rect Measure(const RectTransform& rectangle, const Transform& view);

    /// The viewport, or without one the scroller's own rectangle.
    RectTransform& View() const;

    /// Enabled and with content.
    bool IsActive() const { return IsActiveAndEnabled() && content; }
    bool IsDragging() const { return dragging_; }
    void StopMovement() { velocity = {}; }

    Vector2 NormalizedPosition() { return {NormalizedOn(0), NormalizedOn(1)}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedOn(0, position); }
    float VerticalNormalizedPosition() { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedOn(1, position); }

    Handle<Scrollbar> HorizontalScrollbar() const { return scrollbars_[0]; }
    void SetHorizontalScrollbar(Handle<Scrollbar> scrollbar) { SetScrollbar(0, scrollbar); }
    Handle<Scrollbar> VerticalScrollbar() const { return scrollbars_[1]; }
    void SetVerticalScrollbar(Handle<Scrollbar> scrollbar) { SetScrollbar(1, scrollbar); }

    void OnPotentialDrag(const PointerEventDataPtr& event) override;
    void OnBeginDrag(const PointerEventDataPtr& event) override;
    void OnDrag(const PointerEventDataPtr& event) override;
    void OnEndDrag(const PointerEventDataPtr& event) override;
    void OnScroll(const PointerEventDataPtr& event) override;

    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< The smooth time of the spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of the velocity that is left after a second.
    float scrollSensitivity = 1;      ///< Units per notch of the wheel.
    float rubberScale = 1;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    Vector2 velocity;

    /// With the normalised position, once in a frame in which the content moved or a size changed.
    Event<Vector2> onValueChanged;

protected:
    virtual float NormalizedOn(int axis) = 0;
    virtual void SetNormalizedOn(int axis, float position) = 0;

    /// How far the content, once moved by `delta`, would have to go to close the gap at the view's edges.
    virtual Vector2 CalculateOffset(Vector2 delta) const;

    /// After a drag, the wheel or inertia moved the content.
    virtual void OnContentMoved() { StoreBounds(); }

    /// Whether inertia and the spring stop dead at the edges.
    virtual bool ClampsInertia() const { return movementType == MovementType::Clamped; }

    /// A wheel turned on either axis scrolls the only one for which this holds.
    virtual bool TakesWheel(int axis) const { return Scrolls(axis); }

    /// The length of the scrollbar's handle, as a fraction that is clamped afterwards.
    virtual float VisibleShare(int axis, float offset) const;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    bool NeedsScrolling(int axis) const { return contentBounds.Size()[axis] > viewBounds.Size()[axis] + 0.01f; }

    /// The box around the content, in the view's space; empty without content.
    Rect MeasureContent() const;

    /// Stores both bounds, with the content's grown about its pivot to at least the view's size.
    void StoreBounds();

    /// An axis that does not scroll keeps its coordinate.
    void SetContentAnchoredPosition(Vector2 position);

    /// Runs the queued layout rebuilds, unless one is running.
    static void EnsureLayout();

    void UpdateScrollbars(Vector2 offset);

    /// Makes the present position and bounds the ones that changes are told from.
    void RememberReported();

    /// The next late update reports, whether or not anything moved.
    void ForgetReported() { reportedView_ = {}; }

    Rect viewBounds;
    Rect contentBounds;

    /// For a subclass that shifts the content under a drag: both must then move with it.
    Vector2 contentStartPosition;
    Vector2 previousPosition;

private:
    void SetScrollbar(int axis, Handle<Scrollbar> scrollbar);
    void ListenToScrollbar(int axis, bool listen);
    void ShowNeededScrollbars();
    void Coast(Vector2 offset, float seconds);
    bool IsOwnDrag(const PointerEventDataPtr& event) const;

    std::array<Handle<Scrollbar>, 2> scrollbars_;
    std::array<Callback<void(float)>, 2> scrollbarListeners_;
    Rect reportedView_;
    Rect reportedContent_;
    Vector2 pointerStart_;
    int dragPointerId_ = MOUSE_ID;
    bool dragging_ = false;
    bool updatingScrollbar_ = false;
};

/// The stock scroll view. Normalised positions run from 0 at the left and the bottom to 1 at the right and the top.
class ScrollRect : public Scroller {
protected:
    float NormalizedOn(int axis) override;
    void SetNormalizedOn(int axis, float position) override;
};

}  // namespace pyrrin::engine
