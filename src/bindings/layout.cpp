/*
 * Publishes the layout types to Lua: enums, a static `Layout` table for marking, rebuilding and
 * measuring an object, and the component classes. The classes are registered without members here,
 * so scripts gain their names and inheritance.
 */
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "script/binder.h"
#include "ui/widgets/layout_elements.h"

namespace pyrrin {

void BindLayout(script::Binder& lua) {
    using namespace engine;

    lua.Enum<Alignment>("Alignment");
    lua.Enum<FitMode>("FitMode");
    lua.Enum<GridConstraint>("GridConstraint");
    lua.Enum<GridFlow>("GridFlow");

    lua.Static("Layout")
        .Function<&Layout::MarkDirty>("MarkDirty")
        .Args("object")
        .Function<&Layout::RebuildNow>("RebuildNow")
        .Args("object")
        .Function<&Layout::PreferredSize>("PreferredSize")
        .Args("object, axis");

    // The second type is the base. Where a base belongs to this group, it is registered first:
    // `LayoutGroup`, then `LinearLayoutGroup`, then `HorizontalLayoutGroup`.
    lua.Class<LayoutElement, Component>("LayoutElement");
    lua.Class<ContentSizeFitter, Component>("ContentSizeFitter");
    lua.Class<LayoutGroup, Component>("LayoutGroup");
    lua.Class<LinearLayoutGroup, LayoutGroup>("LinearLayoutGroup");
    lua.Class<HorizontalLayoutGroup, LinearLayoutGroup>("HorizontalLayoutGroup");
    lua.Class<VerticalLayoutGroup, LinearLayoutGroup>("VerticalLayoutGroup");
    lua.Class<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");

    lua.Class<BoundLayoutElement, LayoutElement>("BoundLayoutElement");
    lua.Class<RectLayoutElement, LayoutElement>("RectLayoutElement");
    lua.Class<TraceLayoutGroup, Component>("TraceLayoutGroup");
}

}  // namespace pyrrin
