/*
 * Checks list views, and the entrance animations that they share with other lists, by filling them
 * with numbers and measuring where cells end up. Cells are 100 units and the view is 500, so five
 * fit and most distances are multiples of 100. A list view keeps a fixed set of cells and refills
 * them as it scrolls, whereas an entrance moves or scales those cells and locks scrolling until it
 * ends.
 */
#include <gtest/gtest.h>

#include "support/errors.h"
#include "support/lists.h"
#include "support/pointer.h"
#include "ui/lists/list_anim_handler_core.h"

namespace pyrrin::test {
namespace {

using namespace engine;

ValueListPtr Data(int count) {
    return ValueList::ListOf(Numbers(count));
}

TEST(ListViewEx, PlacesARingOfCellsOnTheGrid) {
    ListViewEx& list = MakeListView({.perLine = 2, .spacing = 10});
    list.SetData(Data(7));
    // Eleven lines of two cells exist, although seven items need four lines. Those four give the
    // content its height: 4 * 100 + 3 * 10 = 430.
    EXPECT_EQ(list.ContentTrans()->ChildCount(), 22);
    EXPECT_EQ(list.ContentTrans()->Size(), (Vector2{210, 430}));
    EXPECT_EQ(list.GetItemByIndex(3)->GetRectTransform().AnchoredPosition(), (Vector2{55, -110}));

    ListViewEx& across = MakeListView({.axis = 0, .perLine = 2, .spacing = 10});
    across.SetData(Data(7));
    EXPECT_EQ(across.GetItemByData(1)->GetRectTransform().AnchoredPosition(), (Vector2{0, -55}));
    EXPECT_EQ(across.GetItemByData(2)->GetRectTransform().AnchoredPosition(), (Vector2{110, 55}));

    // Zero cells to a line is taken as one, which leaves the eleven lines.
    EXPECT_EQ(MakeListView({.perLine = 0}).Count(), 11);
}

TEST(ListViewEx, OnlyAnotherListOrLengthGoesBackToTheStart) {
    ListViewEx& list = MakeListView();
    const ValueListPtr data = Data(45);
    list.SetData(data);
    list.SetVerticalCenterItem(14);
    data->Set(12, "changed");
    list.RefreshData();
    EXPECT_EQ(list.GetItemByIndex(12)->Name(), "changed");
    // Centred means (500 - 100) / 2 = 200 from the front. The refresh has shown the changed item
    // without scrolling.
    EXPECT_NEAR(FrontOf(list.GetItemByIndex(14), list), 200, 0.01);

    const float position = list.RequireComponent<ScrollRect>().VerticalNormalizedPosition();
    list.RemoveItem(14);
    EXPECT_EQ(list.GetItemByIndex(14)->Name(), "15");
    EXPECT_NEAR(list.RequireComponent<ScrollRect>().VerticalNormalizedPosition(), position, 1e-5);

    // The list works on this same data, which has 44 items after the removal, so five remain.
    // Lookups must follow at once, before the refresh.
    data->RemoveRange(5, 39);
    EXPECT_EQ(list.GetItemByIndex(14), nullptr);
    EXPECT_EQ(list.GetItemByData(15), nullptr);
    list.RefreshData();
    EXPECT_TRUE(list.IsReachTopBound());
    EXPECT_NEAR(FrontOf(list.First(), list), 0, 0.01);

    // The flag makes the list empty the data that it lets go of.
    list.SetData(Data(0), true);
    EXPECT_EQ(data->Count(), 0);
    list.ClearAll();
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_RAISES(list.AddItem(1), ErrorKind::NullValue);
}

TEST(ListViewEx, PagesSnapsAndReportsEachArrivalOnce) {
    for (const int axis : {0, 1}) {
        ListViewEx& list = MakeListView({.axis = axis});
        std::string reached;
        list.onReachTop = list.onReachLeft = [&] { reached += "<"; };
        list.onReachBottom = list.onReachRight = [&] { reached += ">"; };
        list.SetData(Data(9));
        const auto forward = axis == 0 ? &ListViewEx::GotoRightByStep : &ListViewEx::GotoBottomByStep;
        const auto scrolled = [&] { return -FrontOf(&list.ContentTrans()->Owner(), list, axis); };

        // Both values mean 150 of the 400 units that can be scrolled, since the vertical position
        // counts from the bottom. The list settles on the cell border at 100.
        axis == 0 ? list.AdjustHorizontalNormalizedPosition(0.375f) : list.AdjustVerticalNormalizedPosition(0.625f);
        EXPECT_NEAR(scrolled(), 100, 0.01);
        // Five steps ask for more than is left; the list stops at 900 - 500 = 400 and reports the
        // end once.
        for (int i = 0; i < 5; ++i) (list.*forward)();
        Step(2);
        EXPECT_NEAR(scrolled(), 400, 0.01);
        axis == 0 ? list.GoToLeft() : list.GoToTop();
        axis == 0 ? list.GoToRight() : list.GoToBottom();
        list.SetData(Data(9));
        Step(2);
        axis == 0 ? list.GoToRight() : list.GoToBottom();
        // The steps, the jump to the start and the jump to the end give the first three marks. New
        // data returns to the start without a report, so the last jump adds the fourth.
        EXPECT_EQ(reached, "><>>");
    }
}

TEST(ListViewEx, AJumpFillsEachCellOnce) {
    ListViewEx& list = MakeListView();
    list.SetData(Data(50'000));
    int filled = 0;
    list.onRefreshItem = [&](SceneObject&, const Value&) { ++filled; };
    list.GoToBottom();
    EXPECT_EQ(filled, list.Count());
    // Near 5,000,000 units neighbouring floats are 0.5 apart, hence the wide tolerance.
    EXPECT_NEAR(FrontOf(list.GetItemByIndex(49'999), list), 400, 1);
}

TEST(ListEntrance, EachKindStartsAwayAndUnlocksTheListWhenTheLastCellIsHome) {
    struct Case {
        void (*entrance)(ListViewEx&, const ListViewEx::Cells&);
        int axis;
        Vector2 lastStart;
        float seconds;
    };
    const Case cases[] = {
        {ListAnimHandlerCore::EnterFromRight, 1, {400, -400}, 0.32f},
        {ListAnimHandlerCore::EnterFromLeft, 0, {-400, 0}, 0.64f},
        {ListAnimHandlerCore::EnterFormBottom, 1, {0, -1250}, 0.51f},
        {ListAnimHandlerCore::LongIntervalScale, 1, {0, -400}, 0.6f},
        {ListAnimHandlerCore::ShortIntervalScale, 0, {400, 0}, 0.39f},
    };
    for (const Case& c : cases) {
        ListViewEx& list = MakeListView({.axis = c.axis});
        const auto& scroll = list.RequireComponent<ScrollRect>();
        list.onEnterAnimation = c.entrance;
        list.SetData(Data(5));
        const RectTransform& last = list.GetItemByIndex(4)->GetRectTransform();
        EXPECT_EQ(last.AnchoredPosition(), c.lastStart);
        RunFor(c.seconds - 0.01f, 0.01f);
        EXPECT_FALSE(scroll.horizontal || scroll.vertical);
        RunFor(0.02f, 0.01f);
        EXPECT_TRUE(c.axis == 0 ? scroll.horizontal : scroll.vertical);
        EXPECT_NEAR(FrontOf(&last.Owner(), list, c.axis), 400, 0.01);
        EXPECT_EQ(last.LocalScale(), (Vector3{1, 1, 1}));
    }
}

TEST(ListEntrance, NewDataOrNoCellsNeverLeaveTheListLocked) {
    ListViewEx& list = MakeListView();
    list.onEnterAnimation = [](ListViewEx& self, const auto& cells) {
        ListAnimHandlerCore::EnterFromRight(self, cells);
    };
    list.SetData(Data(5));
    Step();
    // Arrives while the first entrance still runs, so the cells must be back in their places and
    // the lock gone. The call without cells has no last cell whose arrival could unlock the list.
    list.SetData(Data(50));
    ListAnimHandlerCore::LongIntervalScale(list, {});
    EXPECT_EQ(list.GetItemByIndex(4)->GetRectTransform().AnchoredPosition(), (Vector2{0, -400}));
    DragAndHold(LIST_CENTER, {0, 150});
    // Item 2 moves from 200 to 50, the full 150 of the drag, so scrolling is free.
    EXPECT_NEAR(FrontOf(list.GetItemByIndex(2), list), 50, 0.01);
}

TEST(ListEntrance, APendingLayoutDoesNotCutASlideShort) {
    Ravelist& list = MakeRavelist(20);
    list.SetCellAnimator([](Ravelist& self, const auto& cells) { ListAnimHandlerCore::EnterFormBottom(self, cells); },
                         1);
    list.RefillCells();
    RunFor(0.01f, 0.01f);
    // One frame in, the cell must still be below the view of 500; a layout that runs after the
    // start would have put it at 100.
    EXPECT_GT(FrontOf(list.GetCell(1), list), 500);
    RunFor(1, 0.1f);
    EXPECT_NEAR(FrontOf(list.GetCell(1), list), 100, 0.01);
}

TEST(ListEntrance, NewChildrenOfAGroupSlideToThePlacesThatItGivesThem) {
    RectTransform& column = MakeRect("column", {LIST_CELL, 2 * LIST_CELL}, &MakeCanvas());
    auto& group = column.Owner().AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 2; ++i) MakeListCell().SetParent(&column.Owner(), Keep::Local);
    // Called right after the cells join the group, so the slide must end where the group puts
    // them: the second cell is one cell, 100 units, down.
    ListAnimHandlerCore::EnterFromBottom2(column, nullptr, nullptr);
    RunFor(1, 0.1f);
    EXPECT_NEAR(FrontOf(column.Owner().Children()[1], group), 100, 0.01);
}

}  // namespace
}  // namespace pyrrin::test
