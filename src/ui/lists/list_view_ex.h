#pragma once

#include <array>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "data/value_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/widgets/scroller.h"
#include "ui/lists/list_axis.h"

namespace pyrrin {

/// A grid on the ScrollRect of the same object. The content is sized for all the data, but there is only a fixed ring
/// of cells, whose lines move from one end to the other as the list scrolls. The range is divided into steps, one for
/// each line that the view can advance.
///
/// The content and the cells are anchored and pivoted at the middle of their top edge, or of their left edge in a
/// horizontal list. Changes of the data are not observed: call RefreshData.
class ListViewEx : public engine::Component {
public:
    using Cells = std::vector<engine::Handle<engine::RectTransform>>;

    static constexpr bool NEEDS_RECT = true;

    static void Declare(engine::ComponentSchema& schema);

    /// The size of the ring, fixed once it has been asked for.
    int Count();

    engine::Handle<engine::RectTransform> ContentTrans() const { return content_; }

    /// The very list that was bound; null without one.
    const ValueListPtr& Data() const { return datas_; }

    /// Goes back to the start, unless it is the same list with the same length. With `doRemove`, empty data takes the
    /// items out of the present list one by one.
    void SetData(ValueListPtr value, bool doRemove = false);
    void ClearAll() { SetData(nullptr); }
    void RefreshData() { SetData(datas_); }

    /// Fills the cells that show an equal item again, or all that are in use.
    void RefreshData(const Value& data);
    void RefreshExistingItems();

    /// These change the bound list and keep the view where it is. Adding raises NullValue when no list is bound.
    void RemoveItem(const Value& data);
    void AddItem(const Value& data) { AddItems({data}); }
    void AddItems(const std::vector<Value>& list);

    /// Null for an item without a cell.
    engine::SceneObject* GetItemByIndex(int index) const;
    engine::SceneObject* GetItemByData(const Value& data) const;
    engine::SceneObject* First() const { return GetItemByIndex(0); }

    void SetScrollable(bool enable);

    /// Hands every child of the content to `onDisposeItem`.
    void PreDestroy();

    void OnScrollValueChange(Vector2 position = {});

    /// Snaps to the step nearest to that normalised position.
    void AdjustVerticalNormalizedPosition(float rawValue) { Snap(1, rawValue); }
    void AdjustHorizontalNormalizedPosition(float rawValue) { Snap(0, rawValue); }
    void SetVerticalCenterItem(int index) { CenterItem(1, index); }
    void SetHorizontalCenterItem(int index) { CenterItem(0, index); }

    void GoToTop() { Page(1, -ALL_THE_WAY); }
    void GoToBottom() { Page(1, ALL_THE_WAY); }
    void GoToLeft() { Page(0, -ALL_THE_WAY); }
    void GoToRight() { Page(0, ALL_THE_WAY); }
    void GotoTopByStep() { Page(1, -1); }
    void GotoBottomByStep() { Page(1, 1); }
    void GotoLeftByStep() { Page(0, -1); }
    void GotoRightByStep() { Page(0, 1); }

    bool IsReachTopBound() const { return steps_[1].IsAtStart(); }
    bool IsReachBottomBound() const { return steps_[1].IsAtEnd(); }
    bool IsReachLeftBound() const { return steps_[0].IsAtStart(); }
    bool IsReachRightBound() const { return steps_[0].IsAtEnd(); }

    void OnCreated() override;

    float ItemWidth = 0;
    float ItemHeight = 0;
    float ItemSpaceX = 0;
    float ItemSpaceY = 0;
    int PerColCount = 1;  ///< Cells in a row of a vertical list. Below 1 counts as 1.
    int PerRowCount = 1;  ///< Cells in a column of a horizontal list. Likewise.
    int ReservedRow = 3;  ///< Lines kept beyond each edge of the view.
    int ReservedCol = 3;
    int ShowRow = 0;  ///< Lines in the view.
    int ShowCol = 0;
    bool IsFullSlide = true;  ///< Cells pass their drags on to the scroll rect.

    /// The scroll rect's flags when the list was created. They decide its direction; vertical wins.
    bool DfHorizontal = false;
    bool DfVertical = false;

    /// Called for each slot of the ring when the first data is bound. Null leaves the slot empty.
    Callback<engine::Handle<engine::SceneObject>()> onCreateItem;
    Callback<void(engine::SceneObject&)> onDisposeItem;
    Callback<void(engine::SceneObject&, const Value&)> onRefreshItem;
    Callback<std::string(const Value&)> onGetItemName;

    /// Once in the list's life, with the first cells that get data.
    Callback<void(ListViewEx&, const Cells&)> onEnterAnimation;

    /// On arrival at the first or the last step.
    Action onReachTop;
    Action onReachBottom;
    Action onReachLeft;
    Action onReachRight;

private:
    using Cell = engine::Handle<engine::RectTransform>;

    /// Evenly spaced, so none is stored.
    struct Steps {
        int count = 0;
        int index = 0;

        bool IsAtStart() const { return index == 0; }
        bool IsAtEnd() const { return count == 0 || index == count - 1; }
    };

    /// The settings for the list's direction.
    struct Grid {
        ListAxis axis;
        int perLine;
        int shownLines;
        int reservedLines;
        Vector2 cellSize;
        Vector2 pitch;
    };

    static constexpr int ALL_THE_WAY = std::numeric_limits<int>::max();

    bool HasDirection() const { return (DfVertical || DfHorizontal) && scroll_ && content_; }
    Grid GetGrid() const;
    int DataCount() const { return datas_ ? datas_->Count() : 0; }
    int EndIndex() const { return firstIndex_ + static_cast<int>(itemList_.size()); }
    Cell CellOf(int index) const;

    void CreateItems();
    void ForwardDrags(engine::SceneObject& cell);
    void ResetItems();
    void RecoverOrRemoveUnUsedItems();
    void TakeUnUsedItem();
    void PlaceItem(int index);
    void RefreshItem(int index);
    void ScrollMove(bool forwards);
    void MoveRing(int items);

    void SetBouns(int dataCount);
    void ResetScrollInfo();
    float Scrolled() const;
    float PositionOn(int axis) const;
    void SetPositionOn(int axis, float position);
    float StepPosition(int axis, int step) const;
    int NearestStep(int axis, float position) const;
    void CalcStepIndex(int axis);
    void GoToStep(int axis, int step);
    void Snap(int axis, float rawValue);
    void Page(int axis, int steps);
    void CenterItem(int axis, int index);

    engine::Handle<engine::ScrollRect> scroll_;
    engine::Handle<engine::RectTransform> content_;

    ValueListPtr datas_;
    int dataAmount_ = 0;
    int ringSize_ = -1;
    bool isCreateCache_ = false;
    bool isAnimCache_ = false;

    /// The cells in use show the items from `firstIndex_` on.
    std::deque<Cell> itemList_;
    std::deque<Cell> unUsedItemList_;
    int firstIndex_ = 0;

    float lastScrolled_ = 0;
    std::array<Steps, 2> steps_;
};

}  // namespace pyrrin
