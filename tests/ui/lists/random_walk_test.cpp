/*
 * Sends both kinds of list through long random walks of gestures, jumps and data changes, and
 * checks the cells whenever the list rests. A walker with a fixed seed picks the moves and
 * supplies new items, and waits for the list to settle. After about half of the moves the check is
 * skipped, so that the next move hits a list still in motion. The two check functions then compare
 * cells with data and geometry, and the trace names the shape and move that failed.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/lists.h"
#include "support/pointer.h"

namespace pyrrin::test {
namespace {

using namespace engine;

constexpr int MOVES = 150;

// Long frames let flings and springs end in few steps.
constexpr float LONG_FRAME = 0.1f;

class Walker {
public:
    Walker(const ListShape& shape, Scroller& scroll, unsigned seed) : shape_(shape), scroll_(scroll), random_(seed) {}

    // A limit below 1 counts as 1, so an empty list gives index 0 and no division by zero.
    int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(std::max(limit, 1))); }
    // Ranges from -limit to limit - 1.
    float Within(int limit) { return static_cast<float>(Below(2 * limit) - limit); }
    // Picks a tiny, a middling or a large count with equal chance. All three are drawn before one
    // is picked, so a call uses up four random numbers.
    int SomeCount() { return std::array{Below(4), Below(40), Below(3000)}[Below(3)]; }

    /// Items never repeat, so a cell that shows a stale one is noticed.
    std::vector<Value> Fresh(int count) { return Numbers(count, std::exchange(next_, next_ + count)); }

    // Drags, flings by setting the velocity, or turns the wheel. The half unit keeps a drag from
    // being zero. Up to four frames follow a fling, possibly none, so the next move can meet it at
    // full speed.
    void Touch() {
        const ListAxis axis = ListAxis::Of(shape_.axis);
        switch (Below(3)) {
        case 0: return Drag(LIST_CENTER, axis.Forward(Within(340) + 0.5f), 1 + Below(6));
        case 1: scroll_.velocity = axis.Forward(Within(20000)); return Step(Below(5));
        default: return Wheel(LIST_CENTER, {0, Within(Below(2) == 0 ? 300 : 30000)});
        }
    }

    /// Waits for the list to come to rest.
    testing::AssertionResult Settles(const Callback<bool()>& isBusy) {
        // Allows 400 frames of 0.1 seconds, which is 40 seconds. Rest means exactly the same
        // position after a frame, no velocity and nothing pending, as a scroll may still be under
        // way when the content happens to stand still.
        for (int frame = 0; frame < 400; ++frame) {
            const Vector2 before = scroll_.content->AnchoredPosition();
            Step(1, LONG_FRAME);
            const bool rests = scroll_.content->AnchoredPosition() == before && scroll_.velocity == Vector2{};
            if (rests && !isBusy()) return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the list never comes to rest";
    }

private:
    ListShape shape_;
    Scroller& scroll_;
    std::mt19937 random_;
    // Starts far above the numbers that the lists are first filled with, so new items differ from
    // those too.
    int next_ = 100000;
};

// Covers both axes with single and multiple cells to a line, with and without spacing, and each
// movement type.
std::vector<ListShape> Shapes() {
    std::vector<ListShape> shapes;
    for (const int axis : {0, 1}) {
        shapes.push_back({axis, 1, 0, MovementType::Elastic});
        shapes.push_back({axis, 3, 10, MovementType::Elastic});
        shapes.push_back({axis, 1, 10, MovementType::Clamped});
        shapes.push_back({axis, 4, 0, MovementType::Unrestricted});
    }
    return shapes;
}

std::string Describe(const ListShape& shape, int move, int kind) {
    return fmt::format("axis {}, {} to a line, movement {}, reverse {}: move {} of kind {}", shape.axis, shape.perLine,
                       static_cast<int>(shape.movement), shape.reverse, move, kind);
}

// Checks that the cells are exactly the data from start up to, but not including, end. A failed
// ASSERT only leaves this function, so the caller has to wrap the call to stop the test as well.
void CheckWindow(Ravelist& list, const ListShape& shape) {
    // Positions are read next, so a layout that is still due has to run first.
    Layout::Flush();
    const int start = list.StartDataIndex();
    const int end = list.EndDataIndex();
    ASSERT_EQ(list.content->ChildCount(), end - start);
    // A window starts with a whole line; otherwise every cell after it would be in the wrong
    // column.
    ASSERT_EQ(start % shape.perLine, 0);
    ASSERT_LE(end, list.DataCount());
    ASSERT_EQ(start == end, list.DataCount() == 0);
    if (start == end) return;

    const float front = FrontOf(list.GetCell(start), list, shape.axis);
    for (int index = start; index < end; ++index) {
        const SceneObject& cell = list.content->Owner().Child(index - start);
        const int line = (index - start) / shape.perLine;
        ASSERT_EQ(&cell, list.GetCell(index));
        ASSERT_EQ(cell.Name(), list.DefaultController()->Get(index).ToString());
        ASSERT_NEAR(FrontOf(&cell, list, shape.axis), front + static_cast<float>(line) * (LIST_CELL + shape.spacing),
                    0.1);
    }
    ASSERT_TRUE(end == list.DataCount() || (end - start) % shape.perLine == 0) << "a hole in the last line";

    // A window that was started near an end of the data, or cut short, waits for a drag to fill the view.
    if (list.content->Size()[shape.axis] < LIST_VIEW) return;
    const float back = front + list.content->Size()[shape.axis];
    // The space between two lines may lie on the edge of the view, so a gap of up to one spacing
    // is allowed unless the data ends there.
    ASSERT_TRUE(start == 0 || front <= shape.spacing + 0.1f) << "a gap at the front: " << front;
    ASSERT_TRUE(end == list.DataCount() || back >= LIST_VIEW - shape.spacing - 0.1f) << "a gap at the back: " << back;
}

TEST(ListWalk, ARavelistAlwaysComesToRestShowingItsData) {
    std::vector<ListShape> shapes = Shapes();
    // Reversed lists are tried here only; the other walk uses the plain shapes.
    for (const int axis : {0, 1}) shapes.push_back({axis, 1, 10, MovementType::Elastic, true});
    unsigned seed = 1;
    for (const ListShape& shape : shapes) {
        Ravelist& list = MakeRavelist(500, shape);
        ScrollDataSource& source = *list.DefaultController();
        Walker walker(shape, list, seed++);
        list.RefillCells();
        for (int move = 0; move < MOVES; ++move) {
            const int kind = walker.Below(10);
            SCOPED_TRACE(Describe(shape, move, kind));
            const int count = source.Count();
            const int index = walker.Below(count);
            // Kinds 3 to 6 need an existing item, so an empty list gets a gesture instead.
            if (kind < 3 || (count == 0 && kind < 7)) {
                walker.Touch();
            } else if (kind == 3) {
                // The speed grows with the data. At 110 units an item, even the slowest scroll
                // through a whole list takes under six seconds, well within the wait for rest.
                list.ScrollToCell(index,
                                  static_cast<float>(count) * 20 + static_cast<float>(walker.Below(50000) + 500));
                Step(walker.Below(3));
            } else if (kind == 4) {
                list.SetCenterCell(index);
            } else if (kind == 5) {
                list.SetNormalizedPosition(Vector2{1, 1} * (static_cast<float>(walker.Below(11)) / 10));
            } else if (kind == 6) {
                // Rounds down to the start of a line, which the check demands of a window.
                list.RefillCells(index - index % shape.perLine);
            } else {
                if (kind == 7) source.Set(walker.Fresh(walker.SomeCount()));
                if (kind == 8) source.InsertRange(index, walker.Fresh(walker.Below(9)));
                // Removes between none and all of the items from index on, so the range never
                // passes the end. For an empty source both numbers are 0.
                if (kind == 9) source.RemoveRange(index, walker.Below(count - index + 1));
                list.RefreshCells();
            }
            // Every other move runs into the one before it.
            if (walker.Below(2) == 0) continue;
            ASSERT_TRUE(walker.Settles([&] { return list.IsScrollingToCell(); }));
            ASSERT_NO_FATAL_FAILURE(CheckWindow(list, shape));
        }
        // Cells must be reused: the bound depends on the line width and not on the thousands of
        // items shown during the walk.
        EXPECT_LT(InstancesOf(list), 60 * shape.perLine);
        list.Owner().Parent()->DestroyNow();
    }
}

// Walks through all data, not just the cells, so that a visible item without a cell is found.
// Items out of view may have one too, since the ring is larger than the view.
void CheckRing(ListViewEx& list, const ListShape& shape) {
    const int count = list.Data() ? list.Data()->Count() : 0;
    const SceneObject& content = list.ContentTrans()->Owner();
    int cells = 0;
    for (int index = 0; index < count; ++index) {
        const int line = index / shape.perLine;
        const float front =
            FrontOf(&content, list, shape.axis) + static_cast<float>(line) * (LIST_CELL + shape.spacing);
        const SceneObject* cell = list.GetItemByIndex(index);
        ASSERT_TRUE(cell || front <= -LIST_CELL || front >= LIST_VIEW) << "no cell for the visible item " << index;
        if (!cell) continue;
        ++cells;
        ASSERT_EQ(cell->Name(), list.Data()->Get(index).ToString());
        ASSERT_NEAR(FrontOf(cell, list, shape.axis), front, 0.2);
    }
    // The ring is filled as far as the data goes, and no item has to go without while cells are
    // spare.
    ASSERT_EQ(cells, std::min(count, list.Count()));
    // Spare cells remain children of the content, so they must not turn up among the visible
    // images.
    ASSERT_EQ(std::ssize(content.GetComponentsInChildren<Image>()), cells);
}

TEST(ListWalk, AListViewAlwaysComesToRestShowingItsData) {
    unsigned seed = 100;
    for (const ListShape& shape : Shapes()) {
        ListViewEx& list = MakeListView(shape, 1 + 2 * shape.axis);
        Walker walker(shape, list.RequireComponent<ScrollRect>(), seed++);
        list.SetData(ValueList::ListOf(Numbers(500)));
        for (int move = 0; move < MOVES; ++move) {
            const int kind = walker.Below(10);
            SCOPED_TRACE(Describe(shape, move, kind));
            const int count = list.Data()->Count();
            // For an empty list this is 0, and the centring below is still called with it.
            const int index = walker.Below(count);
            if (kind < 4) {
                walker.Touch();
            } else if (kind == 4) {
                shape.axis == 0 ? list.SetHorizontalCenterItem(index) : list.SetVerticalCenterItem(index);
            } else if (kind == 5) {
                shape.axis == 0 ? list.GoToRight() : list.GoToBottom();
            } else if (kind == 6) {
                shape.axis == 0 ? list.GotoLeftByStep() : list.GotoTopByStep();
            } else if (kind == 7) {
                list.SetData(ValueList::ListOf(walker.Fresh(walker.SomeCount())));
            } else if (kind == 8) {
                list.AddItems(walker.Fresh(walker.Below(30)));
            } else if (count > 0) {
                // Removes by value. As items never repeat, this takes out the one at index and no
                // other.
                list.RemoveItem(list.Data()->Get(index));
            }
            if (walker.Below(2) == 0) continue;
            // There is no pending scroll to ask about here, so position and velocity decide.
            ASSERT_TRUE(walker.Settles([] { return false; }));
            ASSERT_NO_FATAL_FAILURE(CheckRing(list, shape));
        }
        list.Owner().Parent()->DestroyNow();
    }
}

}  // namespace
}  // namespace pyrrin::test
