/*
 * Checks layout elements that take their size from rectangles: one from the box around its
 * descendants, one from its own rectangle. The fixture puts two boxes under a small parent, and
 * the tests compare the sizes asked for, the corners after fitting and the number of layouts done.
 */
#include "ui/widgets/layout_elements.h"

#include <gtest/gtest.h>

#include "support/canvas.h"

namespace pyrrin::test {
namespace {

using namespace engine;

struct BoundLayout : testing::Test {
    static RectTransform& Box(SceneObject& parent, Rect area) {
        RectTransform& rect = MakeRect("Box", area.Size(), &parent);
        rect.SetAnchoredPosition(area.Center());
        return rect;
    }

    // Gives the preferred width (axis 0) and height (axis 1) after the layout has had two frames
    // to follow a change.
    Vector2 Asked() const {
        Step(2);
        return {Layout::SizesOf(self.Owner(), 0).preferred, Layout::SizesOf(self.Owner(), 1).preferred};
    }

    RectTransform& self = MakeRect("Bound", {4, 6}, &MakeCanvas());
    BoundLayoutElement& bound = self.Owner().AddComponent<BoundLayoutElement>();
    RectTransform& first = Box(self.Owner(), {0, 0, 10, 10});
    RectTransform& second = Box(self.Owner(), {20, 5, 10, 10});
};

TEST_F(BoundLayout, AsksForTheBoxAroundItsActiveDescendants) {
    // The boxes span 0 to 30 across and 0 to 15 up.
    EXPECT_EQ(Asked(), (Vector2{30, 15}));
    bound.SetPadding({5, 5, 5, 5});
    EXPECT_EQ(Asked(), (Vector2{40, 25}));
    bound.SetIncludeSelf(true);
    // The parent itself spans -2 to 2 and -3 to 3, so the union is 32 by 18, and here no padding
    // is added.
    EXPECT_EQ(Asked(), (Vector2{32, 18}));
    bound.SetIncludeSelf(false);

    // Placed from the centre of the second box, {25, 10}, it reaches x = 25 + 55 = 80; with
    // padding that is 90.
    Box(second.Owner(), {0, 0, 55, 1});
    EXPECT_EQ(Asked(), (Vector2{90, 25}));
    second.Owner().SetActive(false);
    EXPECT_EQ(Asked(), (Vector2{20, 20}));
    // With no active child left the parent asks for its own size, without padding.
    first.Owner().SetActive(false);
    EXPECT_EQ(Asked(), (Vector2{4, 6}));
}

TEST_F(BoundLayout, FittersMoveTheRectangleButNotTheChildrenAndThenRest) {
    self.SetLocalScale({0.3f, 0.3f, 1});
    // Corner 0 is the lower left and corner 2 the upper right. The fitted parent must meet both
    // while the children stay where they were.
    const Vector3 low = first.WorldCorners()[0];
    const Vector3 high = second.WorldCorners()[2];
    bound.SetWidthFitter(true);
    Step();
    EXPECT_EQ(self.Size().y, 6);
    bound.SetHeightFitter(true);
    Step();
    for (const RectTransform* rect : {&self, &first}) EXPECT_LT(Distance(rect->WorldCorners()[0], low), 0.01f);
    for (const RectTransform* rect : {&self, &second}) EXPECT_LT(Distance(rect->WorldCorners()[2], high), 0.01f);

    Step();
    // Idle frames must arrange nothing, or a fitter would keep triggering itself by its own
    // resizing.
    const std::int64_t arranged = Layout::ArrangedCount();
    Step(3);
    EXPECT_EQ(Layout::ArrangedCount(), arranged);
}

TEST(RectLayout, ARebuildPassesThroughATraceGroupToTheSizeOfARectangle) {
    SceneObject& trace = MakeRect("Trace", {}, &MakeCanvas()).Owner().AddComponent<TraceLayoutGroup>().Owner();
    RectTransform& rect = MakeRect("Rect", {200, 80}, &trace);
    rect.Owner().AddComponent<RectLayoutElement>();
    EXPECT_EQ(Layout::SizesOf(rect.Owner(), 0), (LayoutSizes{200, 200, 0}));
    EXPECT_EQ(Layout::SizesOf(rect.Owner(), 1), (LayoutSizes{80, 80, 0}));

    rect.Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::MinSize);
    auto& larger = rect.Owner().AddComponent<LayoutElement>();
    // The larger minimum wins, 90 over the rectangle's own 80, while the width has no fitter and
    // stays 200.
    larger.SetMinHeight(90);
    Layout::RebuildNow(trace);
    EXPECT_EQ(rect.Size(), (Vector2{200, 90}));
}

}  // namespace
}  // namespace pyrrin::test
