#pragma once

#include <algorithm>

#include "base/vector.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout.h"

namespace pyrrin::engine {

/// Arranges its active children that have a rectangle, anchoring them to its top-left corner, and asks for the room
/// they need.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    static void Declare(ComponentSchema& schema);

    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding value) { Change(padding_, value); }
    Alignment GetChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment value) { Change(childAlignment_, value); }

    void MeasureLayout(int axis) final { sizes_[CheckIndex(axis, 2)] = MeasureMembers(axis); }
    LayoutSizes GetLayoutSizes(int axis) const final { return sizes_[CheckIndex(axis, 2)]; }
    bool ArrangesChildren() const final { return true; }
    void OnChildrenChanged() override { MarkLayoutDirty(); }

protected:
    /// Padding included.
    virtual LayoutSizes MeasureMembers(int axis) const = 0;

    std::vector<RectTransform*> Members() const;

    /// The group's size less its padding.
    float InnerSize(int axis) const;

    /// The share of spare room that goes before the members: 0, 0.5 or 1.
    float Bias(int axis) const;

    /// How far from the left or top edge something of that size starts.
    float StartOf(int axis, float size) const;

    static void Place(RectTransform& member, int axis, float start, float size);

private:
    Padding padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
    std::array<LayoutSizes, 2> sizes_;
};

/// A row or column. Members get their minimum size, then their preferred one as far as the room goes, then share the
/// rest by flexible size. On an axis that the group does not control they keep the size they have; on one that it
/// expands, each is flexible by at least 1.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Declare(ComponentSchema& schema);

    float Spacing() const { return spacing_; }
    void SetSpacing(float value) { Change(spacing_, value); }
    bool ControlWidth() const { return controlWidth_; }
    void SetControlWidth(bool value) { Change(controlWidth_, value); }
    bool ControlHeight() const { return controlHeight_; }
    void SetControlHeight(bool value) { Change(controlHeight_, value); }
    bool ExpandWidth() const { return expandWidth_; }
    void SetExpandWidth(bool value) { Change(expandWidth_, value); }
    bool ExpandHeight() const { return expandHeight_; }
    void SetExpandHeight(bool value) { Change(expandHeight_, value); }

    void ApplyLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    LayoutSizes MeasureMembers(int axis) const override;
    LayoutSizes SizesOf(const RectTransform& member, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }
    void PlaceInSlot(RectTransform& member, int axis, float start, float size) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int mainAxis_;
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Whether a grid fills row after row or column after column.
enum class GridFlow { Rows, Columns };

constexpr auto EnumNames(GridFlow) {
    return std::array{"Rows", "Columns"};
}

/// A flexible grid has as many cells to a line as fit.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

constexpr auto EnumNames(GridConstraint) {
    return std::array{"Flexible", "FixedColumnCount", "FixedRowCount"};
}

/// Cells of one size, from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Declare(ComponentSchema& schema);

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { Change(cellSize_, value); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { Change(spacing_, value); }
    GridFlow Flow() const { return flow_; }
    void SetFlow(GridFlow value) { Change(flow_, value); }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint value) { Change(constraint_, value); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value) { Change(constraintCount_, std::max(value, 1)); }

    void ApplyLayout(int axis) override;

private:
    LayoutSizes MeasureMembers(int axis) const override;
    std::array<int, 2> ColumnsAndRows(int members) const;
    float Span(int axis, int cells) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    GridFlow flow_ = GridFlow::Rows;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace pyrrin::engine
