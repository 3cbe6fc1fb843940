/*
 * Divides the scroll range into steps of one line and moves between them. SetBouns sets the step
 * count that the other methods rely on; it leaves the other axis at 0, where paging, snapping and
 * centring do nothing. Requests end in GoToStep, which moves the scroll rect and has
 * OnScrollValueChange update the ring and, through CalcStepIndex, the present step.
 */
#include <algorithm>

#include "base/numeric.h"
#include "ui/lists/list_view_ex.h"

namespace pyrrin {

// At 4 per line, 10 items make 3 lines. With 5 lines shown, 10 lines give 10 - 5 + 1 = 6 steps,
// and data that fits the view gives one.
void ListViewEx::SetBouns(int dataCount) {
    if (!HasDirection()) return;
    const Grid grid = GetGrid();
    const int axis = grid.axis.index;
    const int lines = dataCount / grid.perLine + (dataCount % grid.perLine > 0 ? 1 : 0);
    Vector2 cells;
    cells[axis] = static_cast<float>(lines);
    cells[1 - axis] = static_cast<float>(grid.perLine);
    content_->SetSizeDelta(dataCount > 0 ? grid.pitch * cells - (grid.pitch - grid.cellSize) : Vector2{});
    steps_[axis].count = std::max(lines - std::max(grid.shownLines, 0), 0) + 1;
}

void ListViewEx::ResetScrollInfo() {
    if (!HasDirection()) return;
    const int axis = GetGrid().axis.index;
    // Cleared before the move, so that a change event from the scroll rect is not taken for an
    // arrival at the start.
    steps_[axis].index = 0;
    SetPositionOn(axis, StepPosition(axis, 0));
    if (HasDirection()) lastScrolled_ = Scrolled();
}

float ListViewEx::PositionOn(int axis) const {
    return axis == 0 ? scroll_->HorizontalNormalizedPosition() : scroll_->VerticalNormalizedPosition();
}

void ListViewEx::SetPositionOn(int axis, float position) {
    if (!scroll_) return;
    axis == 0 ? scroll_->SetHorizontalNormalizedPosition(position) : scroll_->SetVerticalNormalizedPosition(position);
}

// The scroll rect's vertical position is 1 at the top.
float ListViewEx::StepPosition(int axis, int step) const {
    // At least 1, which avoids a division by zero and puts a single step at the start: 0
    // horizontally, 1 vertically.
    const int last = std::max(steps_[axis].count - 1, 1);
    return static_cast<float>(axis == 0 ? step : last - step) / static_cast<float>(last);
}

// The earlier one of two that are equally near.
int ListViewEx::NearestStep(int axis, float position) const {
    const int last = steps_[axis].count - 1;
    const double progress = axis == 0 ? position : 1.0 - position;
    // With 6 steps, position 0.5 gives ceil(2.5 - 0.5) = 2, not 3. The clamp takes in positions
    // beyond either end.
    return Clamp(SaturatingCast<int>(std::ceil(progress * last - 0.5)), 0, last);
}

void ListViewEx::CalcStepIndex(int axis) {
    Steps& steps = steps_[axis];
    if (steps.count < 2 || !scroll_) {
        steps.index = 0;
        return;
    }
    const int nearest = NearestStep(axis, PositionOn(axis));
    if (std::exchange(steps.index, nearest) == nearest) return;
    const Action& atStart = axis == 0 ? onReachLeft : onReachTop;
    const Action& atEnd = axis == 0 ? onReachRight : onReachBottom;
    if (steps.IsAtStart()) {
        if (atStart) atStart();
    } else if (steps.IsAtEnd() && atEnd) {
        atEnd();
    }
}

void ListViewEx::GoToStep(int axis, int step) {
    SetPositionOn(axis, StepPosition(axis, Clamp(step, 0, steps_[axis].count - 1)));
    OnScrollValueChange();
}

void ListViewEx::Snap(int axis, float rawValue) {
    if (steps_[axis].count > 0) GoToStep(axis, NearestStep(axis, rawValue));
}

void ListViewEx::Page(int axis, int steps) {
    const Steps& present = steps_[axis];
    if (steps < 0 ? present.IsAtStart() : present.IsAtEnd()) return;
    GoToStep(axis, SaturatingAdd(std::min(present.index, present.count), steps));
}

void ListViewEx::CenterItem(int axis, int index) {
    if (steps_[axis].count < 2) return;
    const Grid grid = GetGrid();
    GoToStep(axis, SaturatingAdd(index / grid.perLine, 1 - SaturatingAdd(grid.shownLines, 1) / 2));
}

}  // namespace pyrrin
