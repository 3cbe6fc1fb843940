/*
 * Sets a list up around its pool, its content's layout and its data source, and answers questions
 * about the loaded cells. ReadContentLayout caches the spacing and the grid that GetSize works
 * with, so it has to run first. The template getter and the refresh handler both go to the
 * controller, which the first of them creates. The animation methods hand the content's present
 * children to an animator.
 */
#include "ui/lists/ravelist.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "platform/console.h"
#include "ui/lists/instance_pool.h"
#include "ui/lists/scroll_data_source.h"

namespace pyrrin {

using namespace engine;

void Ravelist::Declare(ComponentSchema& schema) {
    // The base's fields are declared too, since this schema stands for both classes.
    Scroller::Declare(schema);
    schema.Field("cellPool", &Ravelist::cellPool)
        .Field("threshold", &Ravelist::threshold)
        .Field("reverseDirection", &Ravelist::reverseDirection)
        .Field("horizontalScrollbarSpacing", &Ravelist::horizontalScrollbarSpacing)
        .Field("verticalScrollbarSpacing", &Ravelist::verticalScrollbarSpacing)
        .Field("flexibleWidth", &Ravelist::flexibleWidth);
}

void Ravelist::OnCreated() {
    if (!cellPool) cellPool = GetComponent<InstancePool>();
    if (const auto* grid = content ? content->GetComponent<GridLayoutGroup>() : nullptr) {
        // A horizontal list grows by columns, so its number of rows has to be fixed, and the other
        // way round. A grid also dictates the cell size, which is why templates are checked just
        // when there is none.
        const auto required = axis_.index == 0 ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
        if (grid->Constraint() != required) {
            Console::LogError(fmt::format("[{}] The grid's constraint is unsupported", Type().name));
        }
    } else if (cellPool) {
        for (const SceneObject* prototype : cellPool->InternalGetTemplates()) ValidateTemplate(*prototype);
    }
}

void Ravelist::AddTemplate(SceneObject& prototype, int type, int initNum) {
    // Checked before the pool is told, so a refused template is not registered.
    if (content && content->Owner().IsWithin(prototype))
        Raise(ErrorKind::InvalidArgument, "a template cannot contain the list's content");
    if (cellPool) cellPool->AddTemplate(type, initNum, prototype);
    if (!content || !content->GetComponent<GridLayoutGroup>()) ValidateTemplate(prototype);
}

// An image or a text has a size too, but hardly ever the one that the cell is meant to have.
void Ravelist::ValidateTemplate(const SceneObject& prototype) const {
    // One source of another kind is enough to pass. Classes derived from Image or Text count as
    // those. A failure is logged and does not keep the template out.
    for (const LayoutSource* source : prototype.GetComponents<LayoutSource>()) {
        if (!dynamic_cast<const Image*>(source) && !dynamic_cast<const Text*>(source)) return;
    }
    Console::LogError(fmt::format("[{}] The template {} lacks a layout element; RectLayoutElement is recommended",
                                  Type().name, prototype.Name()));
}

// Needs the content. While hasReadLayout_ stands, later changes to the spacing or the constraint
// count are not picked up.
void Ravelist::ReadContentLayout() {
    if (std::exchange(hasReadLayout_, true)) return;
    if (const auto* line = content->GetComponent<LinearLayoutGroup>()) contentSpacing_ = line->Spacing();
    gridLayout_ = content->GetComponent<GridLayoutGroup>();
    if (!gridLayout_) return;
    if (gridLayout_->Constraint() == GridConstraint::Flexible) {
        Console::LogWarning("[Ravelist] Flexible not supported yet");
    }
    // A grid's spacing replaces that of a linear layout, and its sign is dropped: -10 counts as
    // 10.
    contentSpacing_ = std::abs(gridLayout_->Spacing()[axis_.index]);
    lineLength_ = gridLayout_->ConstraintCount();
}

// The length along the list with one spacing included: a preferred 80 with spacing 10 gives 90. In
// a grid the cell is not looked at and may be null; otherwise null gives 0, without spacing.
float Ravelist::GetSize(SceneObject* cell) {
    if (gridLayout_) return contentSpacing_ + gridLayout_->CellSize()[axis_.index];
    return cell ? contentSpacing_ + Layout::PreferredSize(*cell, axis_.index) : 0;
}

// The first call fixes the element kind. A later call with another kind, or a controller of
// another class, raises InvalidCast.
ScrollDataSourcePtr Ravelist::GetController(ValueKind elementKind) {
    if (!controller_) controller_ = std::make_shared<ScrollDataSource>(*this, elementKind);
    ScrollDataSourcePtr source = std::dynamic_pointer_cast<ScrollDataSource>(controller_);
    if (!source || source->Datas()->ElementKind() != elementKind) {
        Raise(ErrorKind::InvalidCast, "the controller of {} is not a ScrollDataSource of {}", Name(),
              KindName(elementKind));
    }
    return source;
}

void Ravelist::SetTemplateGetter(TemplateGetter getter, ValueKind elementKind) {
    GetController(elementKind)->AddTemplateGetter(std::move(getter));
}

void Ravelist::SetRefreshHandler(RefreshHandler handler, ValueKind elementKind) {
    GetController(elementKind)->onRefreshData.Add(std::move(handler));
}

// cells_ holds just the loaded stretch of the data: with itemTypeStart_ at 20, item 23 is
// cells_[3]. Items outside it give null.
SceneObject* Ravelist::GetCell(int index) const {
    if (DataCount() < 1 || index < itemTypeStart_ || index >= EndDataIndex()) return nullptr;
    return cells_[static_cast<std::size_t>(index - itemTypeStart_)].Get();
}

bool Ravelist::FrontInView() const {
    // The content's front edge is the front of the data just when the first item is loaded, so the
    // index is tested before the overhang.
    return itemTypeStart_ <= 0 && Overhang(End::Front, MeasureContent()) < EDGE_TOLERANCE;
}

bool Ravelist::BackInView() const {
    return EndDataIndex() >= DataCount() && Overhang(End::Back, MeasureContent()) < EDGE_TOLERANCE;
}

void Ravelist::SetCellAnimator(CellAnimator handler, int times) {
    cellAnimator_.Add(std::move(handler));
    // Replaces the remaining count for the whole animator. Negative means without limit, 0
    // switches DoAnimation off.
    animationTimes_ = times;
}

void Ravelist::PlayAnimation(const CellAnimator& animator) {
    if (animator && content && content->ChildCount() > 0) animator(*this, Children());
}

void Ravelist::DoAnimation(bool animator) {
    if (!animator || !HasParts() || content->ChildCount() == 0 || animationTimes_ == 0) return;
    // Empty content has returned above and costs no turn, but a missing animator does. Counting
    // down before the call lets an animator set a new count that stays.
    if (animationTimes_ > 0) --animationTimes_;
    if (cellAnimator_) cellAnimator_(*this, Children());
}

Ravelist::Cells Ravelist::Children() const {
    Cells children;
    for (const SceneObject* child : content->Owner().Children()) children.emplace_back(child->GetRectTransform());
    return children;
}

}  // namespace pyrrin
