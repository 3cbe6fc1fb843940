/*
 * Holds two components that sit on one object and meet through the layout rebuild: one states
 * sizes, the other takes the resulting size and applies it. Their setters go through Change, so a
 * new value queues a rebuild while an equal one costs nothing. Widths and heights are kept in
 * separate fields, and the axis passed in picks between them.
 */
#pragma once

#include "engine/ui/layout/layout.h"

namespace pyrrin::engine {

/// Sizes given by hand, which outrank those of an image, text or group on the same object. All start unset (-1).
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    static void Declare(ComponentSchema& schema);

    float MinWidth() const { return minWidth_; }
    // Setting a negative value makes a size unset again, so the object's other sources decide it.
    void SetMinWidth(float value) { Change(minWidth_, value); }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float value) { Change(minHeight_, value); }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { Change(preferredWidth_, value); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { Change(preferredHeight_, value); }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Change(flexibleWidth_, value); }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Change(flexibleHeight_, value); }

    // This ranks the whole element, not one size: a size left at -1 still falls through to sources
    // of lower priority.
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int value) { Change(priority_, value); }
    bool IgnoresLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Change(ignoreLayout_, value); }

    LayoutSizes GetLayoutSizes(int axis) const override;

private:
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    // One above the default of LayoutSource, which is what makes these sizes win without any
    // setup.
    int priority_ = 1;
    bool ignoreLayout_ = false;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// The names follow the order of the enumerators, so a new mode must be added at the same place in
// both.
constexpr auto EnumNames(FitMode) {
    return std::array{"Unconstrained", "MinSize", "PreferredSize"};
}

/// Sizes its own rectangle, about the pivot, to what the object's sources ask for.
class ContentSizeFitter : public LayoutComponent, public LayoutController {
public:
    static void Declare(ComponentSchema& schema);

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value) { Change(horizontalFit_, value); }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value) { Change(verticalFit_, value); }

    void ApplyLayout(int axis) override;

private:
    // With both axes unconstrained, a newly added fitter changes nothing until a mode is chosen.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace pyrrin::engine
