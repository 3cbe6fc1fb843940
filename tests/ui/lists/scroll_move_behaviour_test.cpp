/*
 * Drives a vertical list through the behaviour and checks where the content comes to rest and when
 * completion callbacks run. The fixture's members are built before its constructor body, so the
 * mover is already attached when the list is activated. Each test then picks items by depth and
 * reads back the content's position.
 */
#include "ui/lists/scroll_move_behaviour.h"

#include <gtest/gtest.h>

#include "support/lists.h"
#include "support/pointer.h"

namespace pyrrin::test {
namespace {

using namespace engine;

struct ScrollMove : testing::Test {
    ScrollMove() {
        scroll.content->SetSizeDelta({800, 2000});
        scroll.Owner().SetActive(true);
    }

    RectTransform* ItemAt(float depth) const {
        RectTransform& item = MakeRect("item", {100, 100}, &scroll.content->Owner());
        AnchorAtListEdge(item, {});
        item.SetAnchoredPosition({150, -depth});
        return &item;
    }

    ScrollRect& scroll = MakeScrollView<ScrollRect>({});
    ScrollMoveBehaviour& mover = scroll.Owner().AddComponent<ScrollMoveBehaviour>();
};

TEST_F(ScrollMove, CentresAnItemAsFarAsTheEdgesAndAxesAllow) {
    EXPECT_TRUE(mover.CheckInView(ItemAt(400)));
    EXPECT_FALSE(mover.CheckInView(ItemAt(400.5f)));
    // The numbers fit a view 500 high and a depth measured to the item's top edge: 1000 + 50 - 250
    // = 800, while 1900 would give 1700 and is held at 2000 - 500 = 1500.
    for (const auto& [depth, scrolled] : {std::pair(1000.0f, 800.0f), {1900.0f, 1500.0f}, {0.0f, 0.0f}}) {
        mover.SetCenter(ItemAt(depth));
        EXPECT_EQ(scroll.content->AnchoredPosition(), (Vector2{0, scrolled}));
    }
}

TEST_F(ScrollMove, EveryScrollCompletesOnceHoweverItEnds) {
    std::string done;
    mover.ScrollTo(ItemAt(0), 1000, [&] { done += "centred "; });
    mover.ScrollTo(ItemAt(1500), 1, [&] { done += "replaced "; });
    // The target is 250 away, so at 1000 a second it arrives after 0.25 s, between the two waits
    // below.
    mover.ScrollTo(ItemAt(450), 1000, [&] { done += "arrived "; });
    RunFor(0.2f);
    EXPECT_EQ(done, "centred replaced ");
    RunFor(0.06f);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 250, 0.01);

    mover.ScrollTo(ItemAt(1500), 100, [&] { done += "dragged"; });
    DragAndHold(LIST_CENTER, {0, 20});
    EXPECT_EQ(done, "centred replaced arrived dragged");
}

}  // namespace
}  // namespace pyrrin::test
