#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "data/value.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scroller.h"
#include "ui/lists/list_axis.h"

namespace pyrrin {

namespace engine {
class GridLayoutGroup;
}

class InstancePool;
class ScrollDataSource;
using ScrollDataSourcePtr = std::shared_ptr<ScrollDataSource>;

/// A scroll view over data of any length. Only a window of indices around the view has cells; it moves a line at a
/// time, taking cells from a pool and giving them back. The content needs a linear or grid layout group, a size fitter,
/// and its anchor and pivot at the front edge (at the back edge with `reverseDirection`).
///
/// Changes of the data are not observed: call RefreshCells or a refill. Normalised positions span the whole data, from
/// 0 at the top or left to 1. Any callback may refill, refresh or destroy the list.
class Ravelist : public engine::Scroller, public engine::LayoutSource, public engine::LayoutController {
public:
    class IDataController {
    public:
        virtual ~IDataController() = default;

        /// Negative for data without ends, which is asked for negative indices too.
        virtual int Count() const = 0;

        /// Normally from the list's pool. With null the window stops short of that index.
        virtual engine::SceneObject* OnCreateObject(int index) = 0;
        virtual void OnRefreshData(engine::SceneObject& go, int index) = 0;
    };

    using Cells = std::vector<engine::Handle<engine::RectTransform>>;
    using CellAnimator = Callback<void(Ravelist&, const Cells&)>;
    using TemplateGetter = Callback<int(const Value&)>;
    using RefreshHandler = Callback<void(engine::SceneObject&, const Value&)>;

    static void Declare(engine::ComponentSchema& schema);

    /// The list's data source, made on first use. Raises InvalidCast when the list has another kind of controller.
    ScrollDataSourcePtr GetController(ValueKind elementKind);
    ScrollDataSourcePtr DefaultController() { return GetController(ValueKind::Any); }
    ScrollDataSourcePtr IntController() { return GetController(ValueKind::Int32); }
    void SetController(std::shared_ptr<IDataController> controller) { controller_ = std::move(controller); }

    /// Each adds to the handlers that the data source has already.
    void SetTemplateGetter(TemplateGetter getter, ValueKind elementKind = ValueKind::Any);
    void SetRefreshHandler(RefreshHandler handler, ValueKind elementKind = ValueKind::Any);

    void AddTemplate(engine::SceneObject& prototype, int type, int initNum);

    int DataCount() const { return controller_ ? controller_->Count() : 0; }
    int StartDataIndex() const { return itemTypeStart_; }

    /// One past the last index that has a cell.
    int EndDataIndex() const { return itemTypeStart_ + static_cast<int>(cells_.size()); }

    /// Null outside the window, and always for data without ends.
    engine::SceneObject* GetCell(int index) const;

    /// Whether the window has reached that end of the data, and whether the view has.
    bool IsReachFront() const { return DataCount() == 0 || itemTypeStart_ == 0; }
    bool IsReachBack() const { return DataCount() == 0 || EndDataIndex() >= DataCount(); }
    bool FrontInView() const;
    bool BackInView() const;

    void ClearCells();

    /// Binds the window to the data again without scrolling. Only while the list is active and enabled.
    void RefreshCells(bool animator = false);

    /// Starts over, `offset` items from the front of the data or from its back. `reverseDirection` swaps the two.
    void RefillCells(int offset = 0) { Refill(reverseDirection ? End::Back : End::Front, offset); }
    void RefillCellsBack(int offset = 0) { Refill(reverseDirection ? End::Front : End::Back, offset); }

    /// Scrolls, in units per scaled second, until that cell is at the front of the view (the back with
    /// `reverseDirection`) or the data ends. A press on the list ends it early.
    void ScrollToCell(int index, float speed);
    void ScrollToFront(float speed) { ScrollToCell(0, speed); }
    void ScrollToBack(float speed) { ScrollToCell(DataCount() - 1, speed); }
    void StopScroll();
    bool IsScrollingToCell() const { return IsRoutineRunning(scrollRoutine_); }

    /// Starts over with a window around that index.
    void SetCenterCell(int index);

    /// Adds a handler. All of them run after the next `times` refills or animated refreshes; negative means always.
    void SetCellAnimator(CellAnimator handler, int times);
    int AnimationTimes() const { return animationTimes_; }
    void PlayAnimation(const CellAnimator& animator);

    /// False only changes what Horizontal and Vertical say and how the wheel is mapped: a drag still scrolls.
    void SetScrollable(bool enable) { scrollable_ = enable; }
    bool Horizontal() const { return TakesWheel(0); }
    bool Vertical() const { return TakesWheel(1); }

    void OnPotentialDrag(const engine::PointerEventDataPtr& event) override;
    engine::LayoutSizes GetLayoutSizes(int axis) const override { return {.flexible = axis == 0 ? flexibleWidth : -1}; }
    int LayoutPriority() const override { return -1; }
    void ApplyLayout(int axis) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;
    void OnRectChanged() override;

    /// By default the pool on the list's own object.
    engine::Handle<InstancePool> cellPool;

    /// How far cells may reach beyond the view before they are recycled. It grows to 1.5 times the largest cell.
    float threshold = 0;

    /// The list rests against the back of the view and a refill starts at the end of the data, as in a chat.
    bool reverseDirection = false;

    /// Between the view and a scrollbar that takes its room from the view.
    float horizontalScrollbarSpacing = 0;
    float verticalScrollbarSpacing = 0;
    float flexibleWidth = -1;

    /// When added cells bring the window to that end of the data.
    Event<> onReachFront;
    Event<> onReachBack;

protected:
    explicit Ravelist(ListAxis axis) : axis_(axis) {}

private:
    enum class End { Front = -1, Back = 1 };

    /// The whole data on one axis, judged by the lines that exist.
    struct Extent {
        double scrolled;
        double hidden;
    };

    /// What the room for the scrollbars depends on.
    struct ScrollbarRoom {
        bool expands = false;
        bool needed = false;
        float thickness = 0;

        bool operator==(const ScrollbarRoom&) const = default;
    };

    /// Taken before callbacks run. It tests false once one of them has started the window over or destroyed the list.
    class Watch {
    public:
        explicit Watch(const Ravelist& list) : list_(list), generation_(list.generation_) {}
        explicit operator bool() const { return list_.generation_ == generation_ && list_.HasParts(); }

    private:
        const Ravelist& list_;
        std::uint64_t generation_;
    };

    static constexpr float EDGE_TOLERANCE = 0.1f;

    static End Opposite(End end) { return end == End::Front ? End::Back : End::Front; }
    static float Sign(End end) { return static_cast<float>(end); }
    End AnchoredEnd() const { return reverseDirection ? End::Back : End::Front; }
    bool HasParts() const { return IsAlive() && content && cellPool; }

    void ReadContentLayout();
    void ValidateTemplate(const engine::SceneObject& prototype) const;
    float GetSize(engine::SceneObject* cell);
    int LinesOf(int items) const;
    int CurrentLines() const { return LinesOf(static_cast<int>(cells_.size())); }

    /// The index at which the data stops on that side.
    int Limit(End end) const;
    bool CanGrow(End end) const;

    /// How far `box` reaches beyond that edge of the view.
    float Overhang(End end, const Rect& box) const;

    // Each of these gives the size of the line.
    float NewLine(End end);
    float AttachCells(End end, int count);
    float DeleteLine(End end);

    bool MayDelete(End end) const;
    void CheckReach(End end);
    void RefreshCell(engine::Handle<engine::SceneObject> cell, int index);
    void Recycle(engine::Handle<engine::SceneObject> cell);
    void RestartWindow(int start);
    void Refill(End from, int offset);
    float Fill(End end);
    void PlaceAgainst(End end, float filled);
    double SkipLines(double frontOverhang);
    bool UpdateItems();
    void UpdateWindow() { ScrollBy(0); }
    void ForceRebuildLayout();

    /// Positive scrolls towards the back. A drag and the measured velocity do not notice the shift.
    void ShiftContent(float distance);

    /// The same, and the window follows.
    void ScrollBy(double distance);

    engine::Coroutine ScrollToCellRoutine(int index, float speed);
    bool StepTowards(int index, double budget);
    double DistanceTo(int index) const;
    float RoomTowards(End end) const;
    void DoAnimation(bool animator);
    Cells Children() const;

    std::optional<Extent> ExtentOn(int axis);
    float NormalizedOn(int axis) override;
    void SetNormalizedOn(int axis, float position) override;
    Vector2 CalculateOffset(Vector2 delta) const override;
    void OnContentMoved() override { UpdateWindow(); }
    bool ClampsInertia() const override { return Scroller::ClampsInertia() || IsScrollingToCell(); }
    bool TakesWheel(int axis) const override { return scrollable_ && Scrolls(axis); }
    float VisibleShare(int axis, float offset) const override;

    engine::RectTransform* ScrollbarRect(int axis) const;
    ScrollbarRoom RoomFor(int axis) const;
    void FitViewport();
    void FitScrollbars();

    ListAxis axis_;
    std::shared_ptr<IDataController> controller_;

    /// The window, in data order.
    std::deque<engine::Handle<engine::SceneObject>> cells_;
    int itemTypeStart_ = 0;
    std::uint64_t generation_ = 0;

    bool hasReadLayout_ = false;
    engine::Handle<engine::GridLayoutGroup> gridLayout_;
    float contentSpacing_ = 0;
    int lineLength_ = 1;

    engine::RoutineId scrollRoutine_{};
    Event<Ravelist&, const Cells&> cellAnimator_;
    int animationTimes_ = 0;

    bool scrollable_ = true;
    bool hasRebuiltLayout_ = false;
    int reportedStart_ = 0;
    int reportedCount_ = 0;
    std::array<ScrollbarRoom, 2> scrollbarRooms_;
};

/// Its grid, if any, has a fixed row count and fills column after column.
class RavelistHorizontal : public Ravelist {
public:
    RavelistHorizontal() : Ravelist(HORIZONTAL_AXIS) {}
};

/// Its grid, if any, has a fixed column count.
class RavelistVertical : public Ravelist {
public:
    RavelistVertical() : Ravelist(VERTICAL_AXIS) {}
};

}  // namespace pyrrin
