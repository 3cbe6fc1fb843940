#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/widgets/scrollbar.h"
#include "platform/console.h"
#include "ui/lists/ravelist.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr double SMALLEST_MOVE = 0.01;

// A position is estimated from the lines that are live, and a move brings others in.
constexpr int POSITIONING_ROUNDS = 4;

}  // namespace

void Ravelist::OnEnabled() {
    Scroller::OnEnabled();
    Layout::MarkDirty(Owner());
}

void Ravelist::OnDisabled() {
    Scroller::OnDisabled();
    hasRebuiltLayout_ = false;
    Layout::MarkDirty(Owner());
}

void Ravelist::OnRectChanged() {
    if (IsActiveAndEnabled()) Layout::MarkDirty(Owner());
}

void Ravelist::OnLateUpdate() {
    if (!content) return;
    // A window can be replaced by one of the same size in the same place.
    if (std::exchange(reportedStart_, itemTypeStart_) != itemTypeStart_) ForgetReported();
    if (std::exchange(reportedCount_, DataCount()) != DataCount()) ForgetReported();
    if (!std::exchange(hasRebuiltLayout_, true)) {
        EnsureLayout();
        StoreBounds();
        UpdateScrollbars({});
        RememberReported();
    }
    Scroller::OnLateUpdate();
    if (IsActive() && scrollbarRooms_ != std::array{RoomFor(0), RoomFor(1)}) Layout::MarkDirty(Owner());
}

void Ravelist::OnPotentialDrag(const PointerEventDataPtr& event) {
    if (event->IsPrimary()) StopScroll();
}

// A clamped list has an edge only where its window has reached the end of the data.
Vector2 Ravelist::CalculateOffset(Vector2 delta) const {
    if (movementType == MovementType::Clamped) {
        const float distance = -axis_.Along(delta);
        if (DataCount() < 0 || (distance < 0 && itemTypeStart_ > 0) || (distance > 0 && EndDataIndex() < DataCount())) {
            return {};
        }
    }
    return Scroller::CalculateOffset(delta);
}

std::optional<Ravelist::Extent> Ravelist::ExtentOn(int axis) {
    StoreBounds();
    if (DataCount() < 1 || cells_.empty()) return std::nullopt;
    const ListAxis along = ListAxis::Of(axis);
    Extent extent{along.Front(viewBounds) - along.Front(contentBounds),
                  along.Length(contentBounds) - along.Length(viewBounds)};
    if (axis == axis_.index) {
        const double lineSize = static_cast<double>(along.Length(contentBounds)) / CurrentLines();
        extent.scrolled += lineSize * LinesOf(itemTypeStart_);
        extent.hidden += lineSize * (LinesOf(DataCount()) - CurrentLines());
    }
    return extent;
}

float Ravelist::NormalizedOn(int axis) {
    const std::optional<Extent> extent = ExtentOn(axis);
    if (!extent) return 0.5f;
    if (extent->hidden > SMALLEST_MOVE) return static_cast<float>(extent->scrolled / extent->hidden);
    return extent->scrolled > SMALLEST_MOVE ? 1 : 0;
}

// The window follows in one update, as it does for any other move. Where the lines that were live misjudged those that
// come in (spacing, cells of other sizes), the landing is measured again and mended.
void Ravelist::SetNormalizedOn(int axis, float position) {
    if (!std::isfinite(position)) return;
    EnsureLayout();
    for (int round = 0; round < POSITIONING_ROUNDS && HasParts(); ++round) {
        const std::optional<Extent> extent = ExtentOn(axis);
        const double distance = extent ? position * extent->hidden - extent->scrolled : 0;
        if (!(std::abs(distance) > SMALLEST_MOVE)) return;
        const Vector2 shift = ListAxis::Of(axis).Forward(static_cast<float>(distance));
        content->SetAnchoredPosition(content->AnchoredPosition() - shift);
        velocity[axis] = 0;
        UpdateWindow();
    }
}

float Ravelist::VisibleShare(int axis, float offset) const {
    if (DataCount() < 1) return 1;
    const float share = Scroller::VisibleShare(axis, offset);
    if (axis != axis_.index) return share;
    return share * static_cast<float>(CurrentLines()) / static_cast<float>(LinesOf(DataCount()));
}

void Ravelist::ScrollToCell(int index, float speed) {
    if (DataCount() >= 0 && (index < 0 || index >= DataCount())) {
        return Console::LogWarning(fmt::format("invalid index {}", index));
    }
    if (!(speed > 0)) return Console::LogWarning(fmt::format("invalid speed {}", speed));
    StopAllRoutines();
    UpdateWindow();
    if (!IsAlive()) return;
    StopRoutine(scrollRoutine_);  // One that a reach handler has just started.
    scrollRoutine_ = StartRoutine(ScrollToCellRoutine(index, speed));
}

void Ravelist::StopScroll() {
    StopAllRoutines();
    StopMovement();
}

Coroutine Ravelist::ScrollToCellRoutine(int index, float speed) {
    for (bool needMoving = true; needMoving;) {
        co_yield NEXT_FRAME;
        const float seconds = Time::DeltaTime();
        if (!IsDragging() && seconds > 0) needMoving = StepTowards(index, static_cast<double>(speed) * seconds);
    }
    StopMovement();
}

// False once there is no further to go.
bool Ravelist::StepTowards(int index, double budget) {
    if (!HasParts() || cells_.empty() || index >= Limit(End::Back)) return false;
    const bool isLive = index >= itemTypeStart_ && index < EndDataIndex();
    const double offset = DistanceTo(index);
    const End end = offset < 0 ? End::Front : End::Back;
    const double room = CanGrow(end) ? INFINITY : RoomTowards(end);
    if (room < EDGE_TOLERANCE || !(std::abs(offset) > SMALLEST_MOVE)) return false;

    const auto edgeIndex = [&] { return end == End::Front ? itemTypeStart_ : EndDataIndex(); };
    const int edgeBefore = edgeIndex();
    const double move = std::min({std::abs(offset), budget, room});
    ScrollBy(Sign(end) * move);
    if (!HasParts() || cells_.empty()) return false;

    // The move may have found the end of the data, or an index for which there is no cell.
    const bool isStuck = edgeIndex() == edgeBefore && Overhang(end, MeasureContent()) < -EDGE_TOLERANCE;
    const double overshoot = isStuck || !CanGrow(end) ? -RoomTowards(end) : -INFINITY;
    if (overshoot > 0) ScrollBy(-Sign(end) * std::min(overshoot, move));
    return overshoot <= -EDGE_TOLERANCE && !(isLive && move == std::abs(offset));
}

// Exact for a cell that exists; otherwise its line is taken to be like those that do.
double Ravelist::DistanceTo(int index) const {
    const End end = AnchoredEnd();
    const std::int64_t slot = std::int64_t{index} - itemTypeStart_;
    if (slot >= 0 && slot < std::ssize(cells_)) {
        if (const Handle<SceneObject> cell = cells_[static_cast<std::size_t>(slot)]) {
            return Sign(end) * Overhang(end, Measure(cell->GetRectTransform(), View()));
        }
    }
    const Rect bounds = MeasureContent();
    const double line = std::floor(static_cast<double>(slot) / lineLength_);
    const double linesFromEdge = end == End::Front ? line : line + 1 - CurrentLines();
    return Sign(end) * Overhang(end, bounds) + linesFromEdge * axis_.Length(bounds) / CurrentLines();
}

// How far the list can scroll that way until the outermost cell is wholly in view.
float Ravelist::RoomTowards(End end) const {
    const float room = Overhang(end, MeasureContent());
    const Handle<SceneObject> cell = end == End::Front ? cells_.front() : cells_.back();
    return cell ? std::min(room, Overhang(end, Measure(cell->GetRectTransform(), View()))) : room;
}

RectTransform* Ravelist::ScrollbarRect(int axis) const {
    const Handle<Scrollbar> scrollbar = axis == 0 ? HorizontalScrollbar() : VerticalScrollbar();
    return scrollbar ? scrollbar->Owner().FindRectTransform() : nullptr;
}

Ravelist::ScrollbarRoom Ravelist::RoomFor(int axis) const {
    const RectTransform* scrollbar = ScrollbarRect(axis);
    if (!scrollbar) return {};
    const auto isChild = [this](const RectTransform* part) { return !part || part->Owner().Parent() == &Owner(); };
    const ScrollbarVisibility rule = axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
    const float spacing = axis == 0 ? horizontalScrollbarSpacing : verticalScrollbarSpacing;
    return {rule == ScrollbarVisibility::AutoHideAndExpandViewport && isChild(&View()) && isChild(scrollbar) &&
                isChild(ScrollbarRect(1 - axis)),
            NeedsScrolling(axis), scrollbar->Size()[1 - axis] + spacing};
}

void Ravelist::ApplyLayout(int axis) {
    if (axis == 0) return FitViewport();
    StoreBounds();
    scrollbarRooms_ = {RoomFor(0), RoomFor(1)};
    FitScrollbars();
}

void Ravelist::FitViewport() {
    if (!RoomFor(0).expands && !RoomFor(1).expands) return;
    RectTransform& view = View();
    view.Place({0, 0}, {1, 1}, view.Pivot(), {}, {});
    ForceRebuildLayout();

    // The room that the horizontal scrollbar takes can make the vertical one necessary after all.
    Vector2 taken;
    for (const int axis : {1, 0, 1}) {
        StoreBounds();
        const ScrollbarRoom room = RoomFor(axis);
        if (!room.expands || !room.needed) continue;
        taken[1 - axis] = room.thickness;
        view.SetSizeDelta(-taken);
    }
}

// Each scrollbar spans the list, less the corner that the other one takes.
void Ravelist::FitScrollbars() {
    for (const int axis : {0, 1}) {
        RectTransform* scrollbar = ScrollbarRect(axis);
        const ScrollbarRoom other = scrollbarRooms_[1 - axis];
        if (!scrollbar || !other.expands) continue;
        const auto with = [axis](Vector2 vector, float value) {
            vector[axis] = value;
            return vector;
        };
        scrollbar->Place(with(scrollbar->AnchorMin(), 0), with(scrollbar->AnchorMax(), 1), scrollbar->Pivot(),
                         with(scrollbar->AnchoredPosition(), 0),
                         with(scrollbar->SizeDelta(), other.needed ? -other.thickness : 0));
    }
}

}  // namespace pyrrin
