/*
 * Feeds hand-set numbers into the layout and turns the measured outcome into a rectangle's size.
 * While an object is measured, the element answers with its stored fields, unset ones included,
 * and leaves weighing them against other sources to Layout. Afterwards the fitter reads the
 * combined result through Layout::SizesOf and resizes its own object, one axis at a time.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"

namespace pyrrin::engine {

void LayoutElement::Declare(ComponentSchema& schema) {
    schema.Field("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Field("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Field("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Field("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .Field("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Field("layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority)
        .Field("ignoreLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoreLayout);
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) const {
    if (axis == 0) return {minWidth_, preferredWidth_, flexibleWidth_};
    return {minHeight_, preferredHeight_, flexibleHeight_};
}

void ContentSizeFitter::Declare(ComponentSchema& schema) {
    schema.Field("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Field("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::ApplyLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    // Returning here leaves the size on this axis to whatever else sets it, such as a parent
    // group.
    if (fit == FitMode::Unconstrained) return;
    // This relies on the axis having been measured earlier in the rebuild. The width is set before
    // heights are measured, so wrapped text reports its height for the fitted width.
    const LayoutSizes sizes = Layout::SizesOf(Owner(), axis);
    GetRectTransform().SetSize(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace pyrrin::engine
