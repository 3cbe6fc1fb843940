#pragma once

#include "base/rect.h"
#include "engine/ui/layout/layout_element.h"

namespace pyrrin {

/// Asks for the size of the box around its active descendants. With a fitter on, it also lays its own rectangle onto
/// that box, and the children stay where they are.
class BoundLayoutElement : public engine::LayoutElement, public engine::LayoutController {
public:
    static void Declare(engine::ComponentSchema& schema);

    bool WidthFitter() const { return widthFitter_; }
    void SetWidthFitter(bool fit) { Change(widthFitter_, fit); }
    bool HeightFitter() const { return heightFitter_; }
    void SetHeightFitter(bool fit) { Change(heightFitter_, fit); }

    /// Added only when the box is that of the children alone.
    engine::Padding GetPadding() const { return padding_; }
    void SetPadding(engine::Padding padding) { Change(padding_, padding); }

    /// Without active children its own rectangle counts in any case.
    bool IncludeSelf() const { return includeSelf_; }
    void SetIncludeSelf(bool include) { Change(includeSelf_, include); }

    void MeasureLayout(int axis) override;
    engine::LayoutSizes GetLayoutSizes(int axis) const override;
    void ApplyLayout(int axis) override;

    void OnChildrenChanged() override { Invalidate(); }
    void OnRectChanged() override { Invalidate(); }
    void OnLateUpdate() override;

private:
    Rect Bound() const;
    void Invalidate();

    bool widthFitter_ = false;
    bool heightFitter_ = false;
    engine::Padding padding_;
    bool includeSelf_ = false;
    Rect cacheRect_;
    std::uint64_t seenStructure_ = 0;
    bool changedInRebuild_ = false;
};

/// Asks for the size that its rectangle has.
class RectLayoutElement : public engine::LayoutElement {
public:
    engine::LayoutSizes GetLayoutSizes(int axis) const override;
};

/// A group that arranges nothing: it lets rebuilds pass between the groups above it and those below.
class TraceLayoutGroup : public engine::LayoutComponent, public engine::LayoutController {
public:
    void ApplyLayout(int /*axis*/) override {}
    bool ArrangesChildren() const override { return true; }
};

}  // namespace pyrrin
