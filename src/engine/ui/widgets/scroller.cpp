/*
 * Moves the content by its anchored position and works out limits from two boxes in the view's
 * space, which StoreBounds refreshes before they are used. Drags and the wheel move the content at
 * once; the late update then flushes layout, lets the content coast or spring back, samples the
 * drag's velocity, and reports if the position or a box differs from what was last reported.
 * Scrollbars are written in that report, and their own changes come back through SetNormalizedOn.
 * A subclass gives normalised positions their meaning; ScrollRect at the end is one.
 */
#include "engine/ui/widgets/scroller.h"

#include <algorithm>

#include "engine/motion/smoothing.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/time.h"
#include "engine/scene/while_alive.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scrollbar.h"
#include "platform/console.h"

namespace pyrrin::engine {
namespace {

// Bounds pass through world space and back, which leaves rounding noise of about this size.
constexpr float NOISE = 0.001f;
// The spring is at rest once it is both this near the edge and slower than SETTLED_SPEED.
// SetNormalizedOn also ignores shifts up to this size.
constexpr float SETTLED_GAP = 0.01f;
constexpr float SETTLED_SPEED = 1;
constexpr float VELOCITY_RESPONSE = 10;

// Compares squared lengths, so the threshold is a distance of 0.00001. A difference of NaN counts
// as none, which makes SetContentAnchoredPosition drop such a position.
bool Differ(Vector2 a, Vector2 b) {
    return Dot(a - b, a - b) >= 1e-10f;
}

bool Differ(const Rect& a, const Rect& b) {
    return Distance(a.Min(), b.Min()) > NOISE || Distance(a.Max(), b.Max()) > NOISE;
}

}  // namespace

void Scroller::Declare(ComponentSchema& schema) {
    schema.Field("content", &Scroller::content)
        .Field("viewport", &Scroller::viewport)
        .Field("horizontal", &Scroller::horizontal)
        .Field("vertical", &Scroller::vertical)
        .Field("movementType", &Scroller::movementType)
        .Field("elasticity", &Scroller::elasticity)
        .Field("inertia", &Scroller::inertia)
        .Field("decelerationRate", &Scroller::decelerationRate)
        .Field("scrollSensitivity", &Scroller::scrollSensitivity)
        .Field("rubberScale", &Scroller::rubberScale)
        .Field("horizontalScrollbar", &Scroller::HorizontalScrollbar, &Scroller::SetHorizontalScrollbar)
        .Field("verticalScrollbar", &Scroller::VerticalScrollbar, &Scroller::SetVerticalScrollbar)
        .Field("horizontalScrollbarVisibility", &Scroller::horizontalScrollbarVisibility)
        .Field("verticalScrollbarVisibility", &Scroller::verticalScrollbarVisibility);
}

// Grows ever more slowly with the pull and approaches viewSize. For a view of 110 and a pull of
// 200, 200 * 0.55 / 110 is 1, so half the view, 55, is shown. The sign of the pull is kept.
float Scroller::RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) return 0;
    const float shown = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -shown : shown;
}

RectTransform& Scroller::View() const {
    return viewport ? *viewport : GetRectTransform();
}

void Scroller::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

void Scroller::OnPotentialDrag(const PointerEventDataPtr& event) {
    if (event->IsPrimary()) StopMovement();
}

// A second finger takes the drag over from the first.
void Scroller::OnBeginDrag(const PointerEventDataPtr& event) {
    if (!event->IsPrimary() || !IsActive()) return;
    StoreBounds();
    // Taken together with the content's position: OnDrag adds the pointer's whole travel to this
    // start, so neither rounding nor the rubber effect builds up from event to event.
    pointerStart_ = event->LocalPosition(View()).value_or(Vector2{});
    contentStartPosition = content->AnchoredPosition();
    dragPointerId_ = event->pointerId;
    dragging_ = true;
}

void Scroller::OnDrag(const PointerEventDataPtr& event) {
    if (!IsOwnDrag(event) || !IsActive()) return;
    const std::optional<Vector2> cursor = event->LocalPosition(View());
    if (!cursor) return;
    StoreBounds();
    Vector2 position = contentStartPosition + (*cursor - pointerStart_);
    // The bounds belong to the present position, so the offset is asked for the step from there.
    // Adding it puts the content right at the edge; an elastic one then gets back a damped part of
    // the pull. Pulled 200 past the low edge of a view of 110, the offset is -200 and the content
    // ends up 55 past the edge at a rubber scale of 1.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (const int axis : {0, 1})
            position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]) * rubberScale;
    }
    SetContentAnchoredPosition(position);
}

void Scroller::OnEndDrag(const PointerEventDataPtr& event) {
    if (IsOwnDrag(event)) dragging_ = false;
}

// Once a second finger has taken over, moving or lifting the first must neither move the content
// nor end the drag.
bool Scroller::IsOwnDrag(const PointerEventDataPtr& event) const {
    return event->IsPrimary() && dragging_ && event->pointerId == dragPointerId_;
}

void Scroller::OnScroll(const PointerEventDataPtr& event) {
    Vector2 delta = event->scrollDelta * Vector2{1, -1};
    EnsureLayout();
    if (!IsActive()) return;
    StoreBounds();
    // With one axis to scroll, the stronger of the two turns drives it: a horizontal scroller
    // makes (1, 3) into (3, 0).
    if (TakesWheel(0) != TakesWheel(1)) {
        const int axis = TakesWheel(0) ? 0 : 1;
        if (std::abs(delta[1 - axis]) > std::abs(delta[axis])) delta[axis] = delta[1 - axis];
        delta[1 - axis] = 0;
    }
    delta *= scrollSensitivity;
    // An elastic content may be wheeled past its edge; the late update springs it back.
    if (movementType == MovementType::Clamped) delta += CalculateOffset(delta);
    SetContentAnchoredPosition(content->AnchoredPosition() + delta);
}

void Scroller::OnEnabled() {
    for (const int axis : {0, 1}) ListenToScrollbar(axis, true);
    // Otherwise a move made while disabled would count as speed in the first dragged frame.
    if (content) previousPosition = content->AnchoredPosition();
}

void Scroller::OnDisabled() {
    for (const int axis : {0, 1}) ListenToScrollbar(axis, false);
    dragging_ = false;  // No end-drag event reaches a disabled component.
    StopMovement();
}

void Scroller::OnLateUpdate() {
    EnsureLayout();
    StoreBounds();
    // Comes before the check for content: without any, the content's box is empty and scrollbars
    // that may hide do so.
    ShowNeededScrollbars();
    if (!IsActive()) return;

    const float seconds = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (seconds > 0 && !dragging_ && (offset != Vector2{} || velocity != Vector2{})) Coast(offset, seconds);
    if (!IsActive()) return;

    const Vector2 position = content->AnchoredPosition();
    if (seconds > 0 && dragging_ && inertia) {
        // Moves a share of the way to the latest speed, 0.2 of it in a frame of 0.02 s, which
        // evens out jerky input. While the pointer rests the target is zero, so holding still
        // before the release takes the throw away.
        velocity = Lerp(velocity, (position - previousPosition) / seconds, seconds * VELOCITY_RESPONSE);
    }
    if (Differ(viewBounds, reportedView_) || Differ(contentBounds, reportedContent_) ||
        Differ(position, previousPosition)) {
        UpdateScrollbars(offset);
        // First, so that what a listener moves is reported in the next frame.
        RememberReported();
        onValueChanged(NormalizedPosition());
    }
}

void Scroller::Coast(Vector2 offset, float seconds) {
    const Vector2 current = content->AnchoredPosition();
    Vector2 position = current;
    for (const int axis : {0, 1}) {
        // A reference into velocity, so the speed left here carries over to the next frame.
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            const float edge = current[axis] + offset[axis];
            position[axis] = SmoothDamp(current[axis], edge, speed, elasticity, seconds);
            if (std::abs(edge - position[axis]) < SETTLED_GAP && std::abs(speed) < SETTLED_SPEED) {
                // Landing exactly on the edge with no speed leaves nothing for Coast to do in the
                // next frame.
                position[axis] = edge;
                speed = 0;
            }
        } else {
            // The power makes the slowing independent of the frame rate: two steps of half the
            // time multiply to the same factor as one whole step.
            speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
            // Written as a negation so that a NaN speed is zeroed too.
            if (!(std::abs(speed) >= SETTLED_SPEED)) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    if (ClampsInertia()) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

Vector2 Scroller::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    // The content is never smaller than the view, so at most one of the gaps is open.
    const Vector2 lowGap = contentBounds.Min() + delta - viewBounds.Min();
    // With a view of 0..100, content moved to 10..310 leaves a low gap of 10 and gets -10; content
    // at -250..50 leaves a high gap of 50 and gets +50. Gaps within NOISE count as closed, or
    // rounding would start the spring.
    const Vector2 highGap = viewBounds.Max() - contentBounds.Max() - delta;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis))
            offset[axis] = lowGap[axis] > NOISE ? -lowGap[axis] : highGap[axis] > NOISE ? highGap[axis] : 0;
    }
    return offset;
}

float Scroller::VisibleShare(int axis, float offset) const {
    const float whole = contentBounds.Size()[axis];
    // A pull past the edge shortens the handle: a view of 100 on content of 400 gives 0.25, and
    // with an offset of 20 it gives 0.2.
    return whole > 0 ? (viewBounds.Size()[axis] - std::abs(offset)) / whole : 1;
}

Rect Scroller::MeasureContent() const {
    return content ? Measure(*content, View()) : Rect{};
}

Rect Scroller::Measure(const RectTransform& rectangle, const Transform& view) {
    const bool isInView = rectangle.Owner().IsWithin(view.Owner());
    // Going up by local values is exact, and works while the view or an ancestor is scaled to nothing.
    Matrix toView;
    for (const Transform* step = &rectangle; isInView && step != &view; step = step->Parent()) {
        // Each parent's matrix goes on the left, so a point passes through the rectangle's own
        // transform first. The view's transform is left out, as the result is in its space.
        toView = Matrix::Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * toView;
    }

    const Rect& rect = rectangle.LocalRect();
    Vector2 min{INFINITY, INFINITY};
    Vector2 max = -min;
    // All four corners are needed, since under rotation any of them can be the outermost.
    for (const Vector2 fraction : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        const Vector3 corner = ToVector3(rect.Min() + rect.Size() * fraction);
        const Vector3 point =
            isInView ? toView.MultiplyPoint(corner) : view.InverseTransformPoint(rectangle.TransformPoint(corner));
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromMinMax(min, max);
}

void Scroller::StoreBounds() {
    viewBounds = View().LocalRect();
    contentBounds = MeasureContent();
    if (!content) return;
    const Vector2 excess{std::max(viewBounds.width - contentBounds.width, 0.0f),
                         std::max(viewBounds.height - contentBounds.height, 0.0f)};
    // The pivot decides which side grows. In a view of 0..100, content at 20..80 becomes 20..120
    // with pivot 0 and 0..100 with pivot 0.5.
    const Vector2 min = contentBounds.Min() - excess * content->Pivot();
    contentBounds = Rect::FromMinMax(min, min + contentBounds.Size() + excess);
}

// Needs content, so callers check IsActive first. OnContentMoved runs after the move and by
// default measures the bounds again for whatever follows in the same frame.
void Scroller::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!Differ(position, current)) return;
    content->SetAnchoredPosition(position);
    OnContentMoved();
}

void Scroller::EnsureLayout() {
    if (!Layout::IsRebuilding()) Layout::Flush();
}

void Scroller::UpdateScrollbars(Vector2 offset) {
    for (const int axis : {0, 1}) {
        Scrollbar* scrollbar = scrollbars_[axis].Get();
        if (!scrollbar) continue;
        scrollbar->SetSize(VisibleShare(axis, offset[axis]));
        // The value must not come back here: setting a position stops the movement.
        updatingScrollbar_ = true;
        RunReportingErrors([&] { scrollbar->SetValue(NormalizedOn(axis)); });
        // Were the flag to stay set, the listeners would ignore the user's drags on the
        // scrollbars.
        updatingScrollbar_ = false;
    }
}

void Scroller::RememberReported() {
    if (content) previousPosition = content->AnchoredPosition();
    reportedView_ = viewBounds;
    reportedContent_ = contentBounds;
}

void Scroller::SetScrollbar(int axis, Handle<Scrollbar> scrollbar) {
    // Must come before the swap, since ListenToScrollbar acts on the scrollbar stored at that
    // moment.
    ListenToScrollbar(axis, false);
    scrollbars_[axis] = scrollbar;
    ListenToScrollbar(axis, IsActiveAndEnabled());
    ForgetReported();  // Brings the new scrollbar up to date.
}

void Scroller::ListenToScrollbar(int axis, bool listen) {
    Scrollbar* scrollbar = scrollbars_[axis].Get();
    if (!scrollbar) return;
    // Removed even when about to listen, so that repeated calls do not leave two listeners.
    scrollbar->onValueChanged.Remove(scrollbarListeners_[axis]);
    if (!listen) return;
    scrollbarListeners_[axis] = WhileAlive(*this, [axis](Scroller& self, float value) {
        if (!self.updatingScrollbar_) self.SetNormalizedOn(axis, value);
    });
    scrollbar->onValueChanged.Add(scrollbarListeners_[axis]);
}

void Scroller::ShowNeededScrollbars() {
    for (const int axis : {0, 1}) {
        const ScrollbarVisibility rule = axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
        if (rule != ScrollbarVisibility::Permanent && scrollbars_[axis]) {
            scrollbars_[axis]->Owner().SetActive(NeedsScrolling(axis));
        }
    }
}

float ScrollRect::NormalizedOn(int axis) {
    StoreBounds();
    const float scrolled = viewBounds.Min()[axis] - contentBounds.Min()[axis];
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // StoreBounds has grown such content to the view's size, so there is no hidden length to
    // divide by.
    if (hidden > NOISE) return scrolled / hidden;
    // Content that fits is at its start, the left or the top, until it is pulled towards its end.
    return (axis == 0 ? scrolled > NOISE : scrolled > -NOISE) ? 1 : 0;
}

void ScrollRect::SetNormalizedOn(int axis, float position) {
    EnsureLayout();
    if (!content || !std::isfinite(position)) return;
    StoreBounds();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    Vector2 shift;
    // The inverse of NormalizedOn. With a view of 0..100 and content at 0..400, 300 are hidden, so
    // position 0.25 shifts by -75. Positions outside 0..1 are not clamped and lead past the edge.
    shift[axis] = viewBounds.Min()[axis] - position * hidden - contentBounds.Min()[axis];
    if (std::abs(shift[axis]) <= SETTLED_GAP) return;
    // Set directly, so it also works on an axis the user cannot scroll, and OnContentMoved is not
    // called. That is why the bounds are stored again below.
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    velocity[axis] = 0;
    StoreBounds();
}

}  // namespace pyrrin::engine
