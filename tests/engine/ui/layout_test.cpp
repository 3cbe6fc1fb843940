/*
 * Checks how layout groups share out room and how often they run. Trees are built, arranged by a
 * step and read back as rects. Two small components help: one has a height that depends on its
 * width, the other meddles with the tree while it is being arranged.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "support/scene.h"

namespace pyrrin::test {
namespace {

using namespace engine;

// From the parent's top-left corner, with y downwards.
Rect Slot(const SceneObject& parent, int index) {
    const RectTransform& rect = parent.Child(index).GetRectTransform();
    return {rect.OffsetMin().x, -rect.OffsetMax().y, rect.Size().x, rect.Size().y};
}

// As much area as it is given width for, like wrapped text.
struct Paragraph : LayoutComponent, LayoutSource {
    // The height needs the final width, so it is right only after the width has been set: 200 wide
    // gives 50 high.
    LayoutSizes GetLayoutSizes(int axis) const override {
        return {0, axis == 0 ? 1000 : 10000 / GetRectTransform().Size().x};
    }
};

struct Meddler : Component {
    void OnRectChanged() override { action(); }

    Action action;
};

TEST(Layouts, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
    SceneObject& row = Build(R"({"name": "row", "rect": {},
        "components": {"HorizontalLayoutGroup": {"spacing": 10, "padding": {"left": 5, "right": 5}, "childAlignment": "LowerLeft"}},
        "children": [
            {"name": "a", "components": {"LayoutElement": {"minWidth": 20, "preferredWidth": 60, "preferredHeight": 30}}},
            {"name": "ignored", "components": {"LayoutElement": {"minWidth": 500, "ignoreLayout": true}}},
            {"name": "b", "components": {"LayoutElement": {"preferredWidth": 20, "flexibleWidth": 1, "flexibleHeight": 1}}}]})");
    // Padding and spacing take 20. At width 70 the 50 left is halfway between the minimum total 20
    // and the preferred 80, so a gets 20 + 40 / 2 and b 20 / 2. At 200, b alone is flexible and
    // takes the extra 100. At 10 the minimum is kept and overflows.
    const struct { float width, a, b; } cases[] = {{10, 20, 0}, {70, 40, 10}, {100, 60, 20}, {200, 60, 120}};
    for (const auto& [width, a, b] : cases) {
        row.GetRectTransform().SetSize(0, width);
        Step();
        EXPECT_EQ(Slot(row, 0), (Rect{5, 70, a, 30})) << width;
        EXPECT_EQ(Slot(row, 2), (Rect{15 + a, 0, b, 100})) << width;
    }
}

TEST(Layouts, HeightsFollowWidthsThroughNestedGroupsInOneRebuild) {
    SceneObject& outer = Build(R"({"name": "outer", "rect": {"sizeDelta": [200, 1]},
        "components": {"VerticalLayoutGroup": {}, "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
        "children": [{"name": "inner", "components": {"VerticalLayoutGroup": {"spacing": 4}}}]})");
    for (int i = 0; i < 2; ++i) MakeRect("text", {1, 1}, &outer.Child(0)).Owner().AddComponent<Paragraph>();
    Step();
    EXPECT_EQ(outer.GetRectTransform().Size(), (Vector2{200, 104}));
    EXPECT_EQ(Slot(outer.Child(0), 1), (Rect{0, 54, 200, 50}));

    const std::int64_t before = Layout::ArrangedCount();
    // The element's height overrides the paragraph's, so the total is 6 + 4 + 50. Three frames
    // bring two arrangements, as many as there are groups.
    outer.Child(0).Child(0).AddComponent<LayoutElement>().SetPreferredHeight(6);
    Step(3);
    EXPECT_EQ(outer.GetRectTransform().Size().y, 60);
    EXPECT_EQ(Layout::ArrangedCount() - before, 2);
}

TEST(Layouts, AGridWrapsByItsConstraintAndClosesGaps) {
    const struct {
        GridConstraint constraint;
        GridFlow flow;
        int count;
        Vector2 fifthCell;
        float height;
    } cases[] = {{GridConstraint::Flexible, GridFlow::Rows, 1, {110, 60}, 110},
                 {GridConstraint::FixedColumnCount, GridFlow::Rows, 2, {0, 120}, 170},
                 {GridConstraint::FixedRowCount, GridFlow::Columns, 3, {110, 60}, 170},
                 {GridConstraint::FixedRowCount, GridFlow::Rows, 1, {440, 0}, 50}};
    for (const auto& [constraint, flow, count, fifthCell, height] : cases) {
        SceneObject& object = MakeRect("grid", {320, 500}).Owner();
        auto& grid = object.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(constraint);
        grid.SetFlow(flow);
        grid.SetConstraintCount(count);
        for (int i = 0; i < 6; ++i) MakeRect("cell", {}, &object);
        Step();
        // Child 5 now becomes the fifth visible cell. In the flexible case three columns of 100
        // with gaps of 10 fit into 320, whatever count says, so that cell is in the second row and
        // column, at 110, 60.
        object.Child(0).SetActive(false);
        Step();
        EXPECT_EQ(Slot(object, 5), (Rect{fifthCell.x, fifthCell.y, 100, 50}));
        EXPECT_EQ(Layout::PreferredSize(object, 1), height);
    }
}

TEST(Layouts, HooksMayRebuildAndDestroyDuringARebuild) {
    SceneObject& row = MakeRect("row", {300, 100}).Owner();
    row.AddComponent<HorizontalLayoutGroup>().SetExpandWidth(true);
    SceneObject& first = MakeRect("first", {1, 1}, &row).Owner();
    const Handle<SceneObject> doomed = MakeRect("doomed", {1, 1}, &row).Owner();
    MakeRect("last", {1, 1}, &row);
    // Runs inside the rebuild when first changes its rect, so the row loses a child and is rebuilt
    // while still being arranged. The handle keeps later runs from destroying the child twice.
    first.AddComponent<Meddler>().action = [&] {
        if (doomed) doomed->DestroyNow();
        Layout::RebuildNow(first);
        Layout::RebuildNow(row);
    };
    Step();
    // The child named last has moved up to index 1 and gets half of 300.
    EXPECT_EQ(Slot(row, 1), (Rect{150, 0, 150, 0}));
}

}  // namespace
}  // namespace pyrrin::test
