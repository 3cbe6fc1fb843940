#pragma once

#include "engine/ui/widgets/scroller.h"

namespace pyrrin {

/// Brings a part of a ScrollRect's content to the middle of the view, as far as the content's edges allow.
/// A null item counts as a point at the view's pivot.
class ScrollMoveBehaviour : public engine::Component, public engine::BeginDragHandler {
public:
    static constexpr bool NEEDS_RECT = true;

    static void Declare(engine::ComponentSchema& schema);

    /// True when all of it is in the view; touching an edge counts.
    bool CheckInView(const engine::RectTransform* item);

    void SetCenter(const engine::RectTransform* item);

    /// `speed` is in units per scaled second. `onComplete` is called once, also when a drag or the next ScrollTo cuts
    /// the scroll short.
    void ScrollTo(const engine::RectTransform* item, float speed, Action onComplete = {});

    void OnBeginDrag(const engine::PointerEventDataPtr& /*event*/) override { StopScrollRoutine(); }

    /// By default the scroll rect on the same object, its content and its view.
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> viewRect;

private:
    engine::ScrollRect& Scroll();
    engine::RectTransform& Content();
    engine::RectTransform& View();
    Rect BoxOf(const engine::RectTransform* item);
    Vector2 CalculateOffset(const engine::RectTransform* item);
    engine::Coroutine Travel(Vector2 offset, float speed);
    void StopScrollRoutine();
    void Complete();

    Action onScrollComplete_;
    bool scrolling_ = false;
};

}  // namespace pyrrin
