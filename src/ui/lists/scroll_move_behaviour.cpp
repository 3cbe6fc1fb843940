/*
 * Moves a scroll rect's content so that an item comes to the middle of the view, at once or over
 * several frames. Both ways share CalculateOffset, which measures in the view's space and stops at
 * the content's edges. A timed scroll runs as a coroutine, and both its normal end and an
 * interruption go through Complete.
 */
#include "ui/lists/scroll_move_behaviour.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/time.h"

namespace pyrrin {

using namespace engine;

void ScrollMoveBehaviour::Declare(ComponentSchema& schema) {
    schema.Field("scroll", &ScrollMoveBehaviour::scroll)
        .Field("content", &ScrollMoveBehaviour::content)
        .Field("viewRect", &ScrollMoveBehaviour::viewRect);
}

ScrollRect& ScrollMoveBehaviour::Scroll() {
    // Looked up on first use and kept, so a reference set beforehand wins.
    if (!scroll) scroll = RequireComponent<ScrollRect>();
    return *scroll;
}

RectTransform& ScrollMoveBehaviour::Content() {
    if (!content) content = Scroll().content;
    return *content;
}

RectTransform& ScrollMoveBehaviour::View() {
    if (!viewRect) viewRect = Scroll().viewport ? *Scroll().viewport : GetRectTransform();
    return *viewRect;
}

Rect ScrollMoveBehaviour::BoxOf(const RectTransform* item) {
    return item ? Scroller::Measure(*item, View()) : Rect{};
}

bool ScrollMoveBehaviour::CheckInView(const RectTransform* item) {
    const Rect box = BoxOf(item);
    const Rect& view = View().LocalRect();
    return box.x >= view.x && box.y >= view.y && box.Max().x <= view.Max().x && box.Max().y <= view.Max().y;
}

Vector2 ScrollMoveBehaviour::CalculateOffset(const RectTransform* item) {
    const Rect view = View().LocalRect();
    const Rect whole = BoxOf(&Content());
    // Positive when the content has to move right or up. A null item has an empty box at the
    // origin, the view's pivot.
    const Vector2 toCenter = view.Center() - BoxOf(item).Center();
    Vector2 offset;
    for (const int axis : {0, 1}) {
        const bool scrolls = axis == 0 ? Scroll().horizontal : Scroll().vertical;
        // An axis that does not scroll, or whose content already fits, keeps an offset of 0.
        if (!scrolls || !(whole.Size()[axis] > view.Size()[axis])) continue;
        // The limit is the shift at which the content's edge meets the view's. With a view from 0
        // to 100, content from 0 to 300 and an item centred at 290, toCenter is -240 but the limit
        // is -200, so the content moves by -200.
        offset[axis] = toCenter[axis] < 0 ? std::max(toCenter[axis], (view.Max() - whole.Max())[axis])
                                          : std::min(toCenter[axis], (view.Min() - whole.Min())[axis]);
    }
    return offset;
}

void ScrollMoveBehaviour::SetCenter(const RectTransform* item) {
    Content().SetAnchoredPosition(Content().AnchoredPosition() + CalculateOffset(item));
}

void ScrollMoveBehaviour::ScrollTo(const RectTransform* item, float speed, Action onComplete) {
    StopScrollRoutine();
    // The callback run by StopScrollRoutine may have destroyed this object or the item, so both
    // are tested again before use.
    if (!IsAlive()) return;
    const Vector2 offset = CalculateOffset(item && item->IsAlive() ? item : nullptr);
    StopAllRoutines();  // The callback of the scroll just stopped may have started another.
    onScrollComplete_ = std::move(onComplete);
    StartRoutine(Travel(offset, speed));
}

Coroutine ScrollMoveBehaviour::Travel(Vector2 offset, float speed) {
    scrolling_ = true;
    const Vector2 start = Content().AnchoredPosition();
    const float length = Length(offset);
    // An offset of almost no length skips the loop, which also avoids dividing by zero, and
    // completes without waiting for a frame.
    for (float distance = 0; length >= 1e-5f;) {
        distance += std::max(0.0f, Time::DeltaTime() * speed);
        // Placed from the start and not from the last frame, so rounding does not add up. The cap
        // at 1 makes the last step land exactly on the offset.
        Content().SetAnchoredPosition(start + offset * std::min(distance / length, 1.0f));
        if (distance >= length) break;
        co_yield NEXT_FRAME;
    }
    Complete();
}

void ScrollMoveBehaviour::StopScrollRoutine() {
    if (!scrolling_) return;
    StopAllRoutines();
    Complete();
}

void ScrollMoveBehaviour::Complete() {
    scrolling_ = false;
    // The flag and the callback are cleared before the call, so a callback that calls ScrollTo
    // does not find this scroll still running and get called again.
    if (const Action onComplete = std::exchange(onScrollComplete_, nullptr)) onComplete();
}

}  // namespace pyrrin
