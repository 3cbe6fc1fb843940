/*
 * Builds small scroll lists whose geometry is easy to work out by hand. MakeScrollView sets up an
 * inactive view from a ListShape; MakeRavelist and MakeListView add their kind of list to it and
 * then activate it. Both name a cell after its item's text, so a test can find a cell by name,
 * measure it with FrontOf and compare the result with multiples of the cell size.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "support/canvas.h"
#include "ui/lists/instance_pool.h"
#include "ui/lists/list_view_ex.h"
#include "ui/lists/ravelist.h"
#include "ui/lists/scroll_data_source.h"

// Lists of 100-unit cells in a 500-unit view in the middle of the screen. A cell is named after its item.

namespace pyrrin::test {

constexpr float LIST_CELL = 100;
constexpr float LIST_VIEW = 500;
constexpr Vector2 LIST_CENTER{360, 640};

struct ListShape {
    // 0 scrolls horizontally, 1 vertically. It also serves as an index into a Vector2, so no other
    // value will do.
    int axis = 1;
    int perLine = 1;  ///< A Ravelist with more than one has a grid.
    float spacing = 0;
    engine::MovementType movement = engine::MovementType::Elastic;
    bool reverse = false;
};

// Numbers(3, 5) gives 5, 6, 7; a count of 0 gives an empty list.
inline std::vector<Value> Numbers(int count, int first = 0) {
    std::vector<Value> numbers;
    for (int i = 0; i < count; ++i) numbers.emplace_back(first + i);
    return numbers;
}

inline void AnchorAtListEdge(engine::RectTransform& rect, const ListShape& shape) {
    Vector2 anchor{0.5f, 0.5f};
    // The edge where the list starts, with y pointing up: a vertical list gets 1, the top, and a
    // horizontal one 0, the left. `reverse` swaps that for the bottom or the right. The other axis
    // stays centred at 0.5.
    anchor[shape.axis] = (shape.axis == 1) != shape.reverse ? 1 : 0;
    rect.Place(anchor, anchor, anchor, {}, rect.SizeDelta());
}

template <class Scroll>
Scroll& MakeScrollView(const ListShape& shape) {
    engine::SceneObject& view = MakeRect("list", {LIST_VIEW, LIST_VIEW}, &MakeCanvas()).Owner();
    // Stays inactive while components are added and fields set. The caller has to activate it when
    // its own setup is done.
    view.SetActive(false);
    // Pointer events hit only what has a graphic, so without the image the view could not be
    // dragged on its bare background.
    view.AddComponent<engine::Image>();
    auto& scroll = view.AddComponent<Scroll>();
    scroll.content = MakeRect("content", {LIST_VIEW, LIST_VIEW}, &view);
    AnchorAtListEdge(*scroll.content, shape);
    scroll.horizontal = shape.axis == 0;
    scroll.vertical = shape.axis == 1;
    scroll.movementType = shape.movement;
    return scroll;
}

inline engine::SceneObject& MakeListCell(float size = LIST_CELL) {
    engine::SceneObject& cell = MakeRect("cell", {size, size}).Owner();
    cell.AddComponent<engine::Image>();
    auto& element = cell.AddComponent<engine::LayoutElement>();
    // The layout groups take a cell's size from these preferred sizes.
    element.SetPreferredWidth(size);
    element.SetPreferredHeight(size);
    return cell;
}

/// Has the items 0 to `count` - 1, but no cells yet.
inline Ravelist& MakeRavelist(int count, const ListShape& shape = {}) {
    using namespace engine;
    // The cast gives both branches the common type Ravelist&, without which the conditional would
    // not compile.
    Ravelist& list = shape.axis == 0 ? static_cast<Ravelist&>(MakeScrollView<RavelistHorizontal>(shape))
                                     : MakeScrollView<RavelistVertical>(shape);
    list.reverseDirection = shape.reverse;
    list.Owner().AddComponent<InstancePool>();
    SceneObject& content = list.content->Owner();
    if (shape.perLine > 1) {
        auto& grid = content.AddComponent<GridLayoutGroup>();
        grid.SetSpacing({shape.spacing, shape.spacing});
        // With perLine 3, a horizontal list has three fixed rows and is filled column by column; a
        // vertical one has three fixed columns and is filled row by row.
        grid.SetFlow(shape.axis == 0 ? GridFlow::Columns : GridFlow::Rows);
        grid.SetConstraint(shape.axis == 0 ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(shape.perLine);
    } else if (shape.axis == 0) {
        content.AddComponent<HorizontalLayoutGroup>().SetSpacing(shape.spacing);
    } else {
        content.AddComponent<VerticalLayoutGroup>().SetSpacing(shape.spacing);
    }
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    // The content grows with its cells along the scroll axis only; across it, the size stays that
    // of the view.
    shape.axis == 0 ? fitter.SetHorizontalFit(FitMode::PreferredSize) : fitter.SetVerticalFit(FitMode::PreferredSize);
    list.Owner().SetActive(true);

    list.AddTemplate(MakeListCell(), 0, 0);
    // Set before the data, so that the handler is there for the first cell that gets an item.
    list.SetRefreshHandler([](SceneObject& cell, const Value& item) { cell.SetName(item.ToString()); });
    list.DefaultController()->Set(Numbers(count));
    return list;
}

/// Shows five lines and has no data yet.
inline ListViewEx& MakeListView(const ListShape& shape = {}, int reserved = 3) {
    engine::SceneObject& view = MakeScrollView<engine::ScrollRect>(shape).Owner();
    auto& list = view.AddComponent<ListViewEx>();
    list.ItemWidth = list.ItemHeight = LIST_CELL;
    list.ItemSpaceX = list.ItemSpaceY = shape.spacing;
    list.PerColCount = list.PerRowCount = shape.perLine;
    // Five lines of 100 units fill the 500-unit view when there is no spacing.
    list.ShowRow = list.ShowCol = 5;
    list.ReservedRow = list.ReservedCol = reserved;
    // `shape` is captured by value because the list keeps this function after the caller's shape,
    // often a temporary, is gone.
    list.onCreateItem = [shape]() -> engine::Handle<engine::SceneObject> {
        engine::SceneObject& cell = MakeListCell();
        AnchorAtListEdge(cell.GetRectTransform(), shape);
        return cell;
    };
    list.onGetItemName = [](const Value& item) { return item.ToString(); };
    view.SetActive(true);
    return list;
}

/// How far the front edge of `part` lies behind that of the list's view.
inline float FrontOf(const engine::SceneObject* part, const engine::Component& list, int axis = 1) {
    const engine::RectTransform& view = list.GetRectTransform();
    const ListAxis along = ListAxis::Of(axis);
    // Both edges are taken in the view's own space. A result of 100 puts the part one cell behind
    // the view's front edge; a negative one means that its front has passed that edge.
    return along.Front(engine::Scroller::Measure(Require(part, "cell").GetRectTransform(), view)) -
           along.Front(view.LocalRect());
}

/// The cells that a Ravelist has made so far, live or idle.
inline int InstancesOf(const Ravelist& list) {
    // The argument includes inactive objects, or idle cells would be left out.
    return static_cast<int>(list.Owner().GetComponentsInChildren<PoolObject>(true).size());
}

}  // namespace pyrrin::test
