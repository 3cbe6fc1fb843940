/*
 * Shows a data list of any length with a fixed ring of cells. SetData binds the list, creates the
 * cells once, sizes the content and lays the cells out before filling them. While scrolling,
 * OnScrollValueChange finds the direction, ScrollMove works out how many items the ring advances,
 * and MoveRing rotates the deque and fills the cells that changed ends. itemList_ and firstIndex_
 * belong together: the cell at position i stands for item firstIndex_ + i. Callbacks may destroy
 * cells or change the data, which is why handles are tested again after them.
 */
#include "ui/lists/list_view_ex.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"
#include "ui/widgets/event_trigger_listener.h"

namespace pyrrin {

using namespace engine;

void ListViewEx::Declare(ComponentSchema& schema) {
    schema.Field("ItemWidth", &ListViewEx::ItemWidth)
        .Field("ItemHeight", &ListViewEx::ItemHeight)
        .Field("ItemSpaceX", &ListViewEx::ItemSpaceX)
        .Field("ItemSpaceY", &ListViewEx::ItemSpaceY)
        .Field("PerColCount", &ListViewEx::PerColCount)
        .Field("PerRowCount", &ListViewEx::PerRowCount)
        .Field("ReservedRow", &ListViewEx::ReservedRow)
        .Field("ReservedCol", &ListViewEx::ReservedCol)
        .Field("ShowRow", &ListViewEx::ShowRow)
        .Field("ShowCol", &ListViewEx::ShowCol)
        .Field("IsFullSlide", &ListViewEx::IsFullSlide)
        .Message("GoToTop", &ListViewEx::GoToTop)
        .Message("GoToBottom", &ListViewEx::GoToBottom)
        .Message("GoToLeft", &ListViewEx::GoToLeft)
        .Message("GoToRight", &ListViewEx::GoToRight)
        .Message("GotoTopByStep", &ListViewEx::GotoTopByStep)
        .Message("GotoBottomByStep", &ListViewEx::GotoBottomByStep)
        .Message("GotoLeftByStep", &ListViewEx::GotoLeftByStep)
        .Message("GotoRightByStep", &ListViewEx::GotoRightByStep);
}

void ListViewEx::OnCreated() {
    ScrollRect& scroll = RequireComponent<ScrollRect>();
    scroll_ = scroll;
    content_ = scroll.content;
    DfHorizontal = scroll.horizontal;
    DfVertical = scroll.vertical;
    scroll.onValueChanged.Add(WhileAlive(*this, &ListViewEx::OnScrollValueChange));
}

// The direction is not the scroll rect's present one: SetScrollable switches both of its flags off.
ListViewEx::Grid ListViewEx::GetGrid() const {
    const Vector2 cellSize{ItemWidth, ItemHeight};
    const Vector2 pitch = cellSize + Vector2{ItemSpaceX, ItemSpaceY};
    if (DfVertical) return {VERTICAL_AXIS, std::max(PerColCount, 1), ShowRow, ReservedRow, cellSize, pitch};
    return {HORIZONTAL_AXIS, std::max(PerRowCount, 1), ShowCol, ReservedCol, cellSize, pitch};
}

// Covers the shown lines and a reserve on both sides: 4 per line, 5 shown and 3 reserved make 4 *
// (5 + 6) = 44. Without a direction the result is 0 and is not stored, so a later call can still
// compute it.
int ListViewEx::Count() {
    if (ringSize_ < 0 && HasDirection()) {
        const Grid grid = GetGrid();
        ringSize_ = std::max(SaturatingCast<int>(grid.perLine * (grid.shownLines + 2.0 * grid.reservedLines)), 0);
    }
    return std::max(ringSize_, 0);
}

void ListViewEx::SetScrollable(bool enable) {
    if (!scroll_) return;
    scroll_->horizontal = enable && DfHorizontal;
    scroll_->vertical = enable && DfVertical;
}

void ListViewEx::SetData(ValueListPtr value, bool doRemove) {
    Require(content_, "the content of a ListViewEx that has been active");
    // Null data does not use up the flag, because the test of value comes first.
    if (value && !std::exchange(isCreateCache_, true)) CreateItems();
    if (doRemove && (!value || value->Count() == 0)) {
        // The count taken at the start bounds the loop even if a removal leaves the length
        // unchanged.
        for (int left = DataCount(); left > 0 && DataCount() > 0; --left) RemoveItem(datas_->Get(0));
    }
    // The stored amount reveals that the same list has grown or shrunk; a change that keeps the
    // length just refills the cells.
    if (value != datas_ || DataCount() != dataAmount_) {
        datas_ = std::move(value);
        dataAmount_ = DataCount();
        // The size comes first: the scroll position needs the new number of steps, and PlaceItem
        // centres the cells by the content's size.
        SetBouns(dataAmount_);
        ResetScrollInfo();
        ResetItems();
    }
    RefreshExistingItems();
}

void ListViewEx::CreateItems() {
    for (int slot = 0; slot < Count() && onCreateItem; ++slot) {
        const Handle<SceneObject> cell = onCreateItem();
        if (!cell || !content_) continue;
        if (IsFullSlide) ForwardDrags(*cell);
        cell->SetParent(&content_->Owner(), Keep::Local);
        cell->GetTransform().SetLocalScale({1, 1, 1});
        itemList_.emplace_back(cell->GetRectTransform());
    }
}

void ListViewEx::ForwardDrags(SceneObject& cell) {
    const auto forward = [this](void (Scroller::*handler)(const PointerEventDataPtr&)) {
        return [scroll = scroll_, handler](const PointerEventDataPtr& event) {
            if (scroll) ((*scroll).*handler)(event);
        };
    };
    auto& listener = cell.GetOrAddComponent<EventTriggerListener>();
    listener.onBeginDrag.Add(forward(&Scroller::OnBeginDrag));
    listener.onDrag.Add(forward(&Scroller::OnDrag));
    listener.onEndDrag.Add(forward(&Scroller::OnEndDrag));
}

void ListViewEx::ResetItems() {
    firstIndex_ = 0;
    RecoverOrRemoveUnUsedItems();
    for (int index = 0; index < EndIndex(); ++index) PlaceItem(index);
    // An empty list does not use up the one entrance, but a missing callback does. The cells are
    // filled afterwards, in SetData.
    if (itemList_.empty() || std::exchange(isAnimCache_, true) || !onEnterAnimation) return;
    onEnterAnimation(*this, Cells(itemList_.begin(), itemList_.end()));
}

// Expects firstIndex_ to be 0, so that EndIndex() is the number of cells in use. With 44 live
// cells and 10 items, 34 cells are parked inactive until more data comes.
void ListViewEx::RecoverOrRemoveUnUsedItems() {
    for (auto* cells : {&itemList_, &unUsedItemList_}) std::erase_if(*cells, [](Cell cell) { return !cell; });
    while (EndIndex() > DataCount()) {
        const Cell cell = unUsedItemList_.emplace_back(itemList_.back());
        itemList_.pop_back();
        if (cell) cell->Owner().SetActive(false);
    }
    while (EndIndex() < DataCount() && !unUsedItemList_.empty()) TakeUnUsedItem();
}

void ListViewEx::TakeUnUsedItem() {
    const Cell cell = itemList_.emplace_back(unUsedItemList_.front());
    unUsedItemList_.pop_front();
    if (cell) cell->Owner().SetActive(true);
}

ListViewEx::Cell ListViewEx::CellOf(int index) const {
    return index >= firstIndex_ && index < EndIndex() ? itemList_[static_cast<std::size_t>(index - firstIndex_)]
                                                      : Cell{};
}

void ListViewEx::PlaceItem(int index) {
    const Cell cell = CellOf(index);
    // A cell that is still sliding in would slide back to its former place.
    if (cell) Tweens::Kill(*cell);
    // Ending a motion can run its finish callback, so the handles are tested after the kill.
    if (!cell || !content_) return;
    const Grid grid = GetGrid();
    const ListAxis across = ListAxis::Of(1 - grid.axis.index);
    const float start = (grid.cellSize - content_->SizeDelta())[across.index] / 2;
    const int line = index / grid.perLine;
    cell->SetAnchoredPosition(
        grid.axis.Forward(static_cast<float>(line) * grid.pitch[grid.axis.index]) +
        across.Forward(start + static_cast<float>(index % grid.perLine) * grid.pitch[across.index]));
}

void ListViewEx::RefreshItem(int index) {
    const Cell cell = CellOf(index);
    if (!cell || index >= DataCount()) return;
    const Value item = datas_->Get(index);
    if (onRefreshItem) onRefreshItem(cell->Owner(), item);
    if (!onGetItemName) return;
    std::string name = onGetItemName(item);
    if (cell) cell->Owner().SetName(std::move(name));
}

void ListViewEx::RefreshExistingItems() {
    for (int index = firstIndex_, end = EndIndex(); index < end; ++index) RefreshItem(index);
}

void ListViewEx::RefreshData(const Value& data) {
    for (int index = firstIndex_, end = EndIndex(); index < std::min(end, DataCount()); ++index) {
        if (datas_->Get(index) == data) RefreshItem(index);
    }
}

SceneObject* ListViewEx::GetItemByIndex(int index) const {
    const Cell cell = index < DataCount() ? CellOf(index) : Cell{};
    return cell ? &cell->Owner() : nullptr;
}

SceneObject* ListViewEx::GetItemByData(const Value& data) const {
    for (int index = firstIndex_; index < std::min(EndIndex(), DataCount()); ++index) {
        if (datas_->Get(index) == data) return GetItemByIndex(index);
    }
    return nullptr;
}

// A changed length makes RefreshData go back to the start, so the normalised position is saved and
// put back. lastScrolled_ then stands at the start, and the closing OnScrollValueChange takes the
// regained distance for a forward move and brings the ring along.
void ListViewEx::RemoveItem(const Value& data) {
    if (!datas_) return;
    datas_->Remove(data);
    if (!HasDirection()) return RefreshData();
    const int axis = GetGrid().axis.index;
    const float position = PositionOn(axis);
    const int stepIndex = steps_[axis].index;
    RefreshData();
    steps_[axis].index = stepIndex;  // Staying at the last step is no arrival there.
    SetPositionOn(axis, position);
    OnScrollValueChange();
}

void ListViewEx::AddItems(const std::vector<Value>& list) {
    if (list.empty()) return;
    ValueList& datas = Require(datas_, "the data of the ListViewEx");
    for (const Value& item : list) datas.Add(item);
    // Counts just the items appended here, so a change made to the list elsewhere still shows as a
    // difference at the next RefreshData.
    dataAmount_ = SaturatingAdd(dataAmount_, static_cast<int>(list.size()));
    SetBouns(DataCount());
    while (EndIndex() < DataCount() && !unUsedItemList_.empty()) {
        const int index = EndIndex();
        TakeUnUsedItem();
        PlaceItem(index);
        RefreshItem(index);
    }
    ScrollMove(true);
}

void ListViewEx::PreDestroy() {
    if (!content_) return;
    const std::vector<SceneObject*>& present = content_->Owner().Children();
    // A copy, since disposing of a child may change the content's own list. Parked cells are
    // children too and are included.
    for (const Handle<SceneObject> child : std::vector<Handle<SceneObject>>(present.begin(), present.end())) {
        if (child && onDisposeItem) onDisposeItem(*child);
    }
}

float ListViewEx::Scrolled() const {
    return -GetGrid().axis.Along(content_->AnchoredPosition());
}

// The direction is told from the content, since a normalised position also changes with the length of the data.
void ListViewEx::OnScrollValueChange(Vector2) {
    if (!HasDirection()) return;
    const float scrolled = Scrolled();
    const float before = std::exchange(lastScrolled_, scrolled);
    if (scrolled != before) ScrollMove(scrolled > before);
    CalcStepIndex(GetGrid().axis.index);
}

// Lines that lie further beyond the view than the reserve go to the other end, as far as there is data for them.
void ListViewEx::ScrollMove(bool forwards) {
    if (itemList_.empty() || !HasDirection()) return;
    const Grid grid = GetGrid();
    const double pitch = grid.pitch[grid.axis.index];
    if (!(pitch > 0)) return;
    if (forwards) {
        // With a pitch of 60, a reserve of 3 and 630 scrolled, ceil(10.5 - 3) = 8 becomes the
        // first line. At 4 per line that is 32 items from 0, but with 44 cells and 60 items just
        // 16 are left to move by.
        const double firstLine = std::ceil(Scrolled() / pitch - grid.reservedLines);
        const int items = SaturatingCast<int>(firstLine * grid.perLine - firstIndex_);
        MoveRing(std::max(std::min(items, DataCount() - EndIndex()), 0));
    } else {
        const double viewEnd = static_cast<double>(Scrolled()) + GetRectTransform().Size()[grid.axis.index];
        // A view that ends at 600 keeps lines up to 10 + 3 = 13, so a ring ending at item 60 goes
        // back by 60 - 14 * 4 = 4 items.
        const double lastLine = std::floor(viewEnd / pitch + grid.reservedLines);
        const int items = SaturatingCast<int>(EndIndex() - (lastLine + 1) * grid.perLine);
        MoveRing(-Clamp(items, 0, firstIndex_));
    }
}

// However far it goes, no cell is filled more than once.
void ListViewEx::MoveRing(int items) {
    if (items == 0) return;
    const int size = static_cast<int>(itemList_.size());
    // Brings the shift into 0 to size - 1 for either sign: -4 with 44 cells rotates by 40, which
    // puts the last 4 in front. The ring must not be empty, which ScrollMove ensures.
    std::rotate(itemList_.begin(), itemList_.begin() + (items % size + size) % size, itemList_.end());
    firstIndex_ += items;

    const int moved = std::min(std::abs(items), size);
    // Starts beside the cells that stayed and works outwards: going back 4 to item 12 handles 15,
    // 14, 13, 12.
    const int first = items > 0 ? EndIndex() - moved : firstIndex_ + moved - 1;
    const int step = items > 0 ? 1 : -1;
    for (int i = 0; i < moved; ++i) PlaceItem(first + i * step);
    for (int i = 0; i < moved; ++i) RefreshItem(first + i * step);
}

}  // namespace pyrrin
