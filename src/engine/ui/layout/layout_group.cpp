/*
 * Measures the children of a group and then puts them in a row, a column or a grid. MeasureLayout
 * stores what MeasureMembers returns, and ApplyLayout later shares out the group's actual size.
 * Both steps gather the children afresh through Members, so they agree as long as the children
 * stay the same in between. Positions are worked out as distances from the left or top edge, and
 * LayoutGroup::Place turns these into anchored positions.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"

namespace pyrrin::engine {
namespace {

// One active, enabled source that ignores layout is enough to leave the object out, whatever its
// other components say.
bool IsLeftOut(const SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        return source && component->IsActiveAndEnabled() && source->IgnoresLayout();
    });
}

int DivideRoundingUp(int count, int divisor) {
    // Seven members in lines of three give 6 / 3 + 1 = 3 lines. Zero needs its own case, because
    // -1 / 3 truncates to 0 and would yield one line.
    return count == 0 ? 0 : (count - 1) / divisor + 1;
}

}  // namespace

void LayoutGroup::Declare(ComponentSchema& schema) {
    schema.Field("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Field("childAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment);
}

// Members come in child order, which is therefore the order in which they are placed.
std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    members.reserve(Owner().Children().size());
    for (SceneObject* child : Owner().Children()) {
        RectTransform* rect = child->FindRectTransform();
        if (rect && child->ActiveInHierarchy() && !IsLeftOut(*child)) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform().Size()[axis] - padding_.Total(axis);
}

float LayoutGroup::Bias(int axis) const {
    return SpareShare(childAlignment_)[axis];
}

float LayoutGroup::StartOf(int axis, float size) const {
    // With a width of 200, padding of 10 on both sides, a size of 100 and a bias of 0.5, the start
    // is 10 + (180 - 100) * 0.5 = 50. If the content is larger than the inner size, the spare room
    // is negative and any bias above 0 pulls the start back past the padding.
    return padding_.Leading(axis) + (InnerSize(axis) - size) * Bias(axis);
}

void LayoutGroup::Place(RectTransform& member, int axis, float start, float size) {
    if (!member.IsAlive()) return;  // Resizing an earlier member ran hooks.
    const Vector2 pivot = member.Pivot();
    Vector2 position = member.AnchoredPosition();
    Vector2 sizes = member.Size();
    // Anchored y grows upwards from the top edge, hence the signs. A start of 10 and a size of 20
    // with a pivot of 0.5 give y = -10 - 10 = -20. The other axis keeps the position and size it
    // had.
    position[axis] = axis == 0 ? start + size * pivot.x : -start - size * (1 - pivot.y);
    sizes[axis] = size;
    member.Place({0, 1}, {0, 1}, pivot, position, sizes);
}

void LinearLayoutGroup::Declare(ComponentSchema& schema) {
    LayoutGroup::Declare(schema);
    schema.Field("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
        .Field("controlWidth", &LinearLayoutGroup::ControlWidth, &LinearLayoutGroup::SetControlWidth)
        .Field("controlHeight", &LinearLayoutGroup::ControlHeight, &LinearLayoutGroup::SetControlHeight)
        .Field("expandWidth", &LinearLayoutGroup::ExpandWidth, &LinearLayoutGroup::SetExpandWidth)
        .Field("expandHeight", &LinearLayoutGroup::ExpandHeight, &LinearLayoutGroup::SetExpandHeight);
}

LayoutSizes LinearLayoutGroup::SizesOf(const RectTransform& member, int axis) const {
    const float own = member.Size()[axis];
    // For an uncontrolled axis, equal minimum and preferred sizes keep the slot from shrinking or
    // growing unless expansion adds flexibility.
    LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(member.Owner(), axis) : LayoutSizes{own, own, 0};
    if (axis == 0 ? expandWidth_ : expandHeight_) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::MeasureMembers(int axis) const {
    const bool along = axis == mainAxis_;
    // Minimums of 30 and 50 with a spacing of 10 need 30 + 50 + 10 = 90 along the main axis, but
    // 50 across it, before padding.
    const auto combine = [along](float total, float size) { return along ? total + size : std::max(total, size); };
    const std::vector<RectTransform*> members = Members();
    LayoutSizes total{0, 0, 0};
    for (const RectTransform* member : members) {
        const LayoutSizes sizes = SizesOf(*member, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    const float gaps = along && !members.empty() ? spacing_ * static_cast<float>(members.size() - 1) : 0;
    const float extra = GetPadding().Total(axis) + gaps;
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::ApplyLayout(int axis) {
    axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LinearLayoutGroup::PlaceInSlot(RectTransform& member, int axis, float start, float size) const {
    // A member that is not controlled may have a slot wider than itself through expansion. At 40
    // wide in a slot of 100 with a bias of 0.5, it starts 30 into the slot.
    const float taken = Controls(axis) ? size : member.Size()[axis];
    Place(member, axis, start + (size - taken) * Bias(axis), taken);
}

void LinearLayoutGroup::ArrangeAlong(int axis) {
    const LayoutSizes total = GetLayoutSizes(axis);
    const float room = GetRectTransform().Size()[axis];
    const float spare = std::max(room - total.preferred, 0.0f);
    // Padding and gaps are in both totals and cancel out in the differences. With a minimum of
    // 100, a preferred size of 200 and a room of 150, growth is 0.5, so a member asking for 40 to
    // 100 gets 70.
    const float growth = total.preferred > total.min ? (room - total.min) / (total.preferred - total.min) : 0;
    // Spare room of 60 over weights 1 and 2 makes a share of 20, so the members gain 20 and 40.
    const float share = total.flexible > 0 ? spare / total.flexible : 0;

    // Flexible members use up the spare room, so alignment shifts the row only when none is
    // flexible.
    float start = GetPadding().Leading(axis) + (total.flexible > 0 ? 0 : spare * Bias(axis));
    for (RectTransform* member : Members()) {
        const LayoutSizes sizes = SizesOf(*member, axis);
        const float size = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * share;
        PlaceInSlot(*member, axis, start, size);
        // The step is the slot's size, not the member's own, so an uncontrolled member does not
        // pull the next one closer.
        start += size + spacing_;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
    const float room = InnerSize(axis);
    for (RectTransform* member : Members()) {
        const LayoutSizes sizes = SizesOf(*member, axis);
        // In a room of 100, a member with a minimum of 20 and a preferred size of 60 gets 60, or
        // all 100 if it is flexible.
        const float size = Clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
        PlaceInSlot(*member, axis, StartOf(axis, size), size);
    }
}

void GridLayoutGroup::Declare(ComponentSchema& schema) {
    LayoutGroup::Declare(schema);
    schema.Field("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Field("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .Field("flow", &GridLayoutGroup::Flow, &GridLayoutGroup::SetFlow)
        .Field("constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint)
        .Field("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

std::array<int, 2> GridLayoutGroup::ColumnsAndRows(int members) const {
    const bool flexible = constraint_ == GridConstraint::Flexible;
    // The bounded axis is the one whose count is settled first; the count on the other follows
    // from the number of members.
    const int bound = (flexible ? flow_ == GridFlow::Rows : constraint_ == GridConstraint::FixedColumnCount) ? 0 : 1;
    // The slack keeps rounding from costing a cell that fits exactly.
    const float fitting = (InnerSize(bound) + spacing_[bound] + 0.001f) / (cellSize_[bound] + spacing_[bound]);
    const int count = flexible ? Clamp(SaturatingCast<int>(fitting), 1, std::max(members, 1)) : constraintCount_;
    const int lines = DivideRoundingUp(members, count);
    return bound == 0 ? std::array{count, lines} : std::array{lines, count};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    // Three cells of 100 with gaps of 10 span 3 * 110 - 10 = 320. No cells must give 0, not minus
    // one gap.
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize_[axis] + spacing_[axis]) - spacing_[axis];
}

LayoutSizes GridLayoutGroup::MeasureMembers(int axis) const {
    const int members = static_cast<int>(Members().size());
    const float padding = GetPadding().Total(axis);
    const float size = padding + Span(axis, ColumnsAndRows(members)[axis]);
    const bool wraps = constraint_ == GridConstraint::Flexible && axis == (flow_ == GridFlow::Rows ? 0 : 1);
    // A flexible grid can wrap down to one cell per line, so that is its minimum along the line;
    // its preferred size there is what fits at present.
    return {wraps ? padding + cellSize_[axis] : size, size, -1};
}

// Cells are placed with the heights, when the group's own size is final on both axes.
void GridLayoutGroup::ApplyLayout(int axis) {
    const std::vector<RectTransform*> members = Members();
    if (axis == 0) {
        for (RectTransform* member : members) {
            if (member->IsAlive())
                member->Place({0, 1}, {0, 1}, member->Pivot(), member->AnchoredPosition(), cellSize_);
        }
        return;
    }

    const int count = static_cast<int>(members.size());
    const int lineAxis = flow_ == GridFlow::Rows ? 0 : 1;
    // Five fixed columns with three members count as three, so that alignment centres the cells in
    // use and not empty ones.
    const int perLine = Clamp(ColumnsAndRows(count)[lineAxis], 1, std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        for (const int side : {0, 1}) {
            // Lines are counted again because a fixed count may exceed those filled: five members
            // in four fixed rows, filled row by row, go two to a line and take three lines.
            const int cells = side == lineAxis ? perLine : DivideRoundingUp(count, perLine);
            const auto cell = static_cast<float>(side == lineAxis ? i % perLine : i / perLine);
            const float start = StartOf(side, Span(side, cells)) + cell * (cellSize_[side] + spacing_[side]);
            Place(*members[i], side, start, cellSize_[side]);
        }
    }
}

}  // namespace pyrrin::engine
