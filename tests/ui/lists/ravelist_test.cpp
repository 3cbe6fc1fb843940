/*
 * Checks the pool that supplies cells and the list that shows a window of them over its data. A
 * refill builds the window from an index, scrolling adds cells on one side and recycles them on
 * the other, and a refresh brings the cells in line with changed data. Windows are pairs of first
 * index and index after the last. Cells are 100 units and the view is 500, so a window that just
 * fills it has five lines.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets/scrollbar.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/lists.h"
#include "support/pointer.h"

namespace pyrrin::test {
namespace {

using namespace engine;
using Texts = std::vector<std::string>;

std::pair<int, int> WindowOf(const Ravelist& list) {
    return {list.StartDataIndex(), list.EndDataIndex()};
}

// Gives the number of frames it took.
int FinishScroll(const Ravelist& list) {
    int frames = 0;
    for (; list.IsScrollingToCell() && frames < 1000; ++frames) Step();
    EXPECT_FALSE(list.IsScrollingToCell());
    return frames;
}

TEST(InstancePool, HandsOutTheOldestLivingInstanceBeforeMakingOne) {
    auto& pool = SceneObject::Create("pool").AddComponent<InstancePool>();
    // A key without a template gives null and not an error.
    EXPECT_EQ(pool.Take(7), nullptr);
    EXPECT_RAISES(pool.AddTemplate(7, 3, pool.Owner()), ErrorKind::InvalidArgument, "its own pool");
    pool.AddTemplate(7, 3, SceneObject::Create("row"));
    // Copies the pointers while all three instances are idle, as the order of this list is the
    // order in which they must be handed out.
    const std::vector<SceneObject*> idle = pool.Owner().Children();
    ASSERT_EQ(idle.size(), 3u);
    EXPECT_FALSE(idle[1]->ActiveSelf());

    // The pool is not told of this, so Take has to skip the dead instance.
    idle[0]->DestroyNow();
    EXPECT_EQ(pool.Take(7), idle[1]);
    EXPECT_TRUE(idle[1]->ActiveSelf());
    pool.Recycle(*idle[1]);
    // A recycled instance queues behind those that have waited longer, so 2 comes before 1.
    EXPECT_EQ(pool.Take(7), idle[2]);
    EXPECT_EQ(pool.Take(7), idle[1]);
    // The pool is empty now, so this one is made from the template and carries its label.
    SceneObject* fresh = pool.Take(7);
    EXPECT_EQ(fresh->RequireComponent<PoolObject>().label, "row");

    pool.Remove(7);
    EXPECT_EQ(pool.Take(7), nullptr);
    // Returned after its template is gone, this instance must not come back under the same key:
    // the last Take gives a new one from the second template.
    pool.Recycle(*fresh);
    pool.AddTemplate(7, 0, SceneObject::Create("first"));
    pool.AddTemplate(7, 1, SceneObject::Create("second"));
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_EQ(pool.Take(7)->Name(), "second");
}

TEST(Ravelist, RefillsAndCentringBuildJustTheWindowThatIsSeen) {
    struct Case {
        void (Ravelist::*operation)(int);
        int argument;
        bool reverse;
        int first;
        std::string reached;
    };
    // A refill from the back counts from the end: 95 starts before item 5 and fills towards 0. The
    // end where filling starts is not reported, only one that filling runs into. Centring 50
    // leaves two cells on each side, from 48; centring 99 is held back at 95. A negative index
    // counts as 0.
    const Case cases[] = {
        {&Ravelist::RefillCells, 0, false, 0, ""},      {&Ravelist::RefillCells, 20, false, 20, ""},
        {&Ravelist::RefillCellsBack, 0, false, 95, ""}, {&Ravelist::RefillCellsBack, 95, false, 0, "front"},
        {&Ravelist::RefillCells, 0, true, 95, ""},      {&Ravelist::RefillCellsBack, 0, true, 0, ""},
        {&Ravelist::SetCenterCell, 50, false, 48, ""},  {&Ravelist::SetCenterCell, 99, false, 95, "back"},
        {&Ravelist::RefillCells, -3, false, 0, ""},
    };
    for (const int axis : {0, 1}) {
        for (const Case& c : cases) {
            Ravelist& list = MakeRavelist(100, {.axis = axis, .reverse = c.reverse});
            std::string reached;
            list.onReachFront.Add([&] { reached += "front"; });
            list.onReachBack.Add([&] { reached += "back"; });
            (list.*c.operation)(c.argument);
            EXPECT_EQ(WindowOf(list), std::pair(c.first, c.first + 5));
            EXPECT_NEAR(FrontOf(list.GetCell(c.first), list, axis), 0, 0.01);
            EXPECT_EQ(list.GetCell(c.first + 5), nullptr);
            EXPECT_EQ(reached, c.reached);
            // One and a half cells.
            EXPECT_EQ(list.threshold, 150);
        }
    }
}

TEST(Ravelist, ShrinkingDataRecyclesCellsAndRefillsReuseThem) {
    Ravelist& list = MakeRavelist(50);
    list.RefillCells(40);
    // Three items, 7 to 9, replace fifty while the window is at 40, so it has to move back to 0.
    list.DefaultController()->Set(Numbers(3, 7));
    list.RefreshCells();
    EXPECT_EQ(WindowOf(list), std::pair(0, 3));
    EXPECT_EQ(list.GetCell(2)->Name(), "9");
    list.ClearCells();
    // Without cells there is nothing to measure, and the position is reported as the middle.
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0.5f);
    list.RefillCells();
    // The first window made five instances, and the later refill takes three of those.
    EXPECT_EQ(InstancesOf(list), 5);
}

TEST(Ravelist, WarnsOfWhatItCannotUseAndGoesOn) {
    Ravelist& list = MakeRavelist(100, {.perLine = 3});
    list.RefillCells(21);
    // 10 is the second item of its line of three, which gives the first warning; 21 starts a line
    // and gives none.
    list.RefillCells(10);
    list.ScrollToCell(-1, 500);
    list.ScrollToCell(3, 0);
    // A child that the pool did not make is met when the next refill clears the content.
    SceneObject::CreateRect("stray", &list.content->Owner()).SetActive(false);
    list.RefillCells();
    EXPECT_EQ(TakeWarnings(),
              (Texts{"Grid will become strange since we can't fill items in the first line", "invalid index -1",
                     "invalid speed 0", "Specified object is not a pooled instance: stray"}));
    list.RefreshCells();
    EXPECT_EQ(list.GetCell(0)->Name(), "0");
    EXPECT_RAISES(list.IntController(), ErrorKind::InvalidCast);

    MakeRavelist(1).AddTemplate(SceneObject::CreateRect("bare").AddComponent<Image>().Owner(), 1, 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST(Ravelist, AnItemWithoutATemplateEndsTheWindowAndTheScroll) {
    Ravelist& list = MakeRavelist(100);
    // Item 8 asks for key 1, which has no template, so item 7 is the last that can be shown.
    list.SetTemplateGetter([](const Value& item) { return item == Value(8) ? 1 : 0; });
    list.RefillCells();
    list.ScrollToBack(5000);
    // The end of the data is never reached, so the scroll must end where no cell can be added.
    FinishScroll(list);
    EXPECT_EQ(list.EndDataIndex(), 8);
    EXPECT_NEAR(FrontOf(list.GetCell(7), list), 400, 0.1);
}

TEST(Ravelist, HandlersMayLoadMoreStartOverOrDestroyTheList) {
    Ravelist& paged = MakeRavelist(2);
    paged.onReachBack.Add([&] {
        // Loads two more from inside the report. Two and four items leave the view of five
        // unfilled, so the report must come again; with six the view is full.
        paged.DefaultController()->AppendRange(Numbers(2, paged.DataCount()));
        paged.RefreshCells();
    });
    paged.RefillCells();
    EXPECT_EQ(WindowOf(paged), std::pair(0, paged.content->ChildCount()));
    EXPECT_NEAR(FrontOf(paged.GetCell(4), paged), 400, 0.01);
    paged.Owner().DestroyNow();

    for (const bool destroys : {false, true}) {
        const Handle<Ravelist> list = MakeRavelist(100, {.perLine = 2});
        list->SetRefreshHandler([&](SceneObject&, const Value& item) {
            // Item 12 is first shown by the wheel, while the list is adding cells: ten items fill
            // the view at two to a line. The interrupted update must not touch a destroyed list or
            // add to the new window.
            if (item == Value(12)) destroys ? list->Owner().DestroyNow() : list->RefillCells(40);
        });
        list->RefillCells();
        Wheel(LIST_CENTER, {0, -150});
        ASSERT_EQ(!list, destroys);
        if (!list) continue;
        EXPECT_EQ(WindowOf(*list), std::pair(40, 50));
        list->Owner().DestroyNow();
    }
}

TEST(Ravelist, ADragStretchesPastTheEdgeEvenWhenNotScrollable) {
    Ravelist& list = MakeRavelist(100);
    list.RefillCells();
    list.SetScrollable(false);
    EXPECT_FALSE(list.Vertical());
    const Vector2 held = DragAndHold(LIST_CENTER, {0, -100});
    Step(1, 0);
    // Beyond the edge the content follows the pointer with growing resistance: 100 units of drag
    // move it by about half. The frame of no length gives it no time to spring back.
    EXPECT_NEAR(FrontOf(list.GetCell(0), list), 49.5, 0.1);
    Release(held);
    RunFor(2);
    EXPECT_TRUE(list.FrontInView());
    EXPECT_NEAR(FrontOf(list.GetCell(0), list), 0, 0.01);
}

TEST(Ravelist, NormalisedPositionsSpanTheDataAndJumpsMakeNoCellsInBetween) {
    Ravelist& list = MakeRavelist(100);
    list.RefillCells();
    Step();
    std::vector<float> reported;
    list.onValueChanged.Add([&](Vector2 position) { reported.push_back(position.y); });
    list.SetVerticalNormalizedPosition(0.5f);
    // The range is 100 * 100 - 500 = 9500, and half of it is 4750, which is 50 past the front of
    // cell 47.
    EXPECT_NEAR(FrontOf(list.GetCell(47), list), -50, 0.01);
    Step(2);
    list.RefillCells(0);
    Step(2);
    list.RefillCells(95);
    Step(2);
    // Each change is reported once although two frames follow it, and refills report as well as
    // jumps.
    EXPECT_EQ(reported, (std::vector{0.5f, 0.0f, 1.0f}));

    Ravelist& bag = MakeRavelist(300'001, {.perLine = 3, .spacing = 10});
    int filled = 0;
    bag.SetRefreshHandler([&](SceneObject&, const Value&) { ++filled; });
    bag.RefillCells();
    bag.SetVerticalNormalizedPosition(1);
    // 300,001 items at three a line leave the last one alone on its line.
    EXPECT_NEAR(FrontOf(bag.GetCell(300'000), bag), 400, 0.1);
    EXPECT_TRUE(bag.BackInView());
    // Both windows together need fewer than 60 fills, so the jump skipped what lies between.
    EXPECT_LT(filled, 60);
}

// 100 items of 100 units in a view of 500, first filled from the top (from the bottom with the data reversed), so the
// content starts at 0 and 150 is the threshold. The move is worked out by hand; then cells are added on the side that
// the content leaves until the view is full, and recycled on the other while more than the threshold reaches beyond
// the view. Adding or recycling at the side where the content is anchored moves it by the line.
TEST(Ravelist, ANormalisedPositionMovesTheContentAndTheWindowFollowsInOneUpdate) {
    // With three to a line, half of 3400 - 500 is 1450. Thirteen lines, or 1300, are recycled at
    // the front, so the window starts at item 39 and 150 units stay above the view.
    struct Case {
        int axis;
        int perLine;
        bool reverse;
        std::vector<float> positions;
        std::pair<int, int> window;
        float scrolled;
        std::string reached;
    };
    const Case cases[] = {
        {1, 1, false, {0.5f}, {46, 53}, 150, ""},      // moved 4750: line 46 stays whole above the view
        {0, 1, false, {0.5f}, {46, 53}, 150, ""},      // the same sideways
        {1, 1, false, {0.25f}, {23, 29}, 75, ""},      // moved 2375
        {1, 1, false, {1}, {94, 100}, 100, "back"},    // moved 9500, and the adds reach the end
        {1, 3, false, {0.5f}, {39, 60}, 150, ""},      // 34 lines: moved 1450
        {1, 1, false, {0.5f, 0}, {0, 6}, 0, "front"},  // back by 4750: the adds at the front reach 0
        {1, 1, true, {0.5f}, {47, 54}, -150, ""},      // from 95..100, back by 4750
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("axis {}, {} a line, reversed {}, last position {}", c.axis, c.perLine, c.reverse,
                                 c.positions.back()));
        Ravelist& list = MakeRavelist(100, {.axis = c.axis, .perLine = c.perLine, .reverse = c.reverse});
        list.RefillCells();
        Step();
        std::string reached;
        list.onReachFront.Add([&] { reached += "front"; });
        list.onReachBack.Add([&] { reached += "back"; });
        for (const float position : c.positions) {
            c.axis == 0 ? list.SetHorizontalNormalizedPosition(position) : list.SetVerticalNormalizedPosition(position);
        }
        // No frame is stepped after the position is set, so the window has to be complete on
        // return.
        EXPECT_EQ(WindowOf(list), c.window);
        EXPECT_NEAR(-ListAxis::Of(c.axis).Along(list.content->AnchoredPosition()), c.scrolled, 0.01);
        EXPECT_EQ(reached, c.reached);
        list.Owner().DestroyNow();
    }
}

TEST(Ravelist, ScrollToCellArrivesAndEndsForEveryMovementTypeAndSpeed) {
    for (const MovementType movement : {MovementType::Unrestricted, MovementType::Elastic, MovementType::Clamped}) {
        for (const int axis : {0, 1}) {
            // The second speed covers more than the whole list in one frame, so the scroll must
            // stop at its target and not fly past it.
            for (const float speed : {7000.0f, 1e9f}) {
                SCOPED_TRACE(fmt::format("movement {}, axis {}, speed {}", static_cast<int>(movement), axis, speed));
                Ravelist& list = MakeRavelist(60, {axis, 1, 10, movement});
                list.RefillCells();
                // Cells near the end cannot reach the front: 59 stops at 400, and 57 is two steps
                // of 110 before it, at 180. The targets run on one list in this order, which
                // covers both directions.
                for (const auto& [index, front] : {std::pair(30, 0), {59, 400}, {57, 180}, {3, 0}, {0, 0}}) {
                    list.ScrollToCell(index, speed);
                    FinishScroll(list);
                    EXPECT_NEAR(FrontOf(list.GetCell(index), list, axis), front, 0.1) << index;
                }
                list.Owner().DestroyNow();
            }
        }
    }
}

TEST(Ravelist, ScrollToCellKeepsItsSpeedAndYieldsToAPressOrShrunkData) {
    Ravelist& list = MakeRavelist(100);
    list.RefillCells();
    list.ScrollToCell(10, 1300);
    EXPECT_EQ(FinishScroll(list), 47);  // 1,000 units at 21.7 a frame

    list.ScrollToBack(100);
    Click(LIST_CENTER);
    EXPECT_FALSE(list.IsScrollingToCell());

    list.ScrollToBack(100);
    list.DefaultController()->RemoveRange(50, 50);
    // The target is gone and the list was not refreshed, so the scroll has to notice by itself in
    // the next frame.
    EXPECT_EQ(FinishScroll(list), 1);
}

TEST(Ravelist, DataWithoutEndsReachesNegativeIndices) {
    struct Endless : Ravelist::IDataController {
        // A negative count stands for data without a first or last item.
        int Count() const override { return -1; }
        // Draws on the list's own pool, where key 0 holds the template.
        SceneObject* OnCreateObject(int) override { return pool->Take(0); }
        void OnRefreshData(SceneObject& go, int index) override { go.SetName(std::to_string(index)); }

        Handle<InstancePool> pool;
    };
    Ravelist& list = MakeRavelist(0);
    const auto endless = std::make_shared<Endless>();
    endless->pool = list.cellPool;
    list.SetController(endless);
    list.RefillCells();
    list.ScrollToCell(-5000, 1e6f);
    FinishScroll(list);
    list.RefreshCells();
    // The cell is looked up by its name, because GetCell gives null for a negative index even when
    // the cell is shown.
    EXPECT_NEAR(FrontOf(list.content->Owner().FindChild("-5000"), list), 0, 0.1);
    EXPECT_EQ(list.GetCell(-5000), nullptr);
}

TEST(Ravelist, AScrollbarFollowsTheDataAndTakesRoomOnlyWhenNeeded) {
    Ravelist& list = MakeRavelist(100, {.spacing = 10});
    list.viewport = MakeRect("viewport", {}, &list.Owner());
    list.content->SetParent(list.viewport.Get(), Keep::Local);
    auto& bar = MakeRect("bar", {20, LIST_VIEW}, &list.Owner()).Owner().AddComponent<Scrollbar>();
    list.SetVerticalScrollbar(bar);
    list.verticalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
    list.verticalScrollbarSpacing = 5;
    Step();
    list.RefillCells();
    Step(2);
    // The bar takes its width of 20 and the spacing of 5 from the viewport.
    EXPECT_EQ(list.viewport->Size(), (Vector2{475, 500}));
    // The bar shows the visible share: 500 of 100 * 110 - 10 = 10990 units.
    EXPECT_NEAR(bar.Size(), 0.046, 0.001);
    bar.SetValue(1);
    EXPECT_TRUE(list.BackInView());

    list.DefaultController()->Set(Numbers(2));
    // Two items fit into the view, so the bar must hide and give its room back.
    list.RefillCells();
    Step(2);
    EXPECT_FALSE(bar.Owner().ActiveSelf());
    EXPECT_EQ(list.viewport->Size(), (Vector2{500, 500}));
}

TEST(Ravelist, TheCellAnimatorRunsAsOftenAsAsked) {
    Ravelist& list = MakeRavelist(3);
    std::size_t animated = 0;
    // The count of 2 is used up by the first refill and the refresh that asks for animation. A
    // refresh with false spends none, and the last refill finds none left, so 3 + 3 cells are
    // animated.
    list.SetCellAnimator([&](Ravelist&, const Ravelist::Cells& cells) { animated += cells.size(); }, 2);
    list.RefillCells();
    list.RefreshCells(false);
    EXPECT_EQ(list.AnimationTimes(), 1);
    list.RefreshCells(true);
    list.RefillCells();
    EXPECT_EQ(animated, 6u);
}

}  // namespace
}  // namespace pyrrin::test
