/*
 * Measures a text and resizes its parent to match, within bounds and with margins added. A layout
 * change in the text, or enabling the component, leads to SetDirty, which repeats Refresh and a
 * layout rebuild until the text's own rectangle stops changing or the passes run out. Refresh
 * picks the axes that follow the content and leaves the others at their minimum.
 */
#include "ui/text/multi_text.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"

namespace pyrrin {
namespace {

using namespace engine;

// A text that is anchored to the edges of its parent grows with it, and the two need never settle.
constexpr int MAX_PASSES = 3;
// The square of a distance, so differences up to 0.00001 units count as none.
constexpr float SAME_SIZE_SQUARED = 1e-10f;

// The maximum is applied last: a size of 5 with minimum 50 and maximum 40 gives 40.
float Bounded(float size, float min, float max) {
    size = std::max(size, min);
    return max > 0 ? std::min(size, max) : size;
}

}  // namespace

void MultiText::Declare(ComponentSchema& schema) {
    schema.Field("direction", &MultiText::direction)
        .Field("minHeight", &MultiText::minHeight)
        .Field("minWidth", &MultiText::minWidth)
        .Field("maxHeight", &MultiText::maxHeight)
        .Field("maxWidth", &MultiText::maxWidth)
        .Field("marginHorizontal", &MultiText::marginHorizontal)
        .Field("marginVertical", &MultiText::marginVertical)
        .Field("maxContentWidth", &MultiText::maxContentWidth)
        .Field("disableOnEmpty", &MultiText::disableOnEmpty);
}

RectTransform& MultiText::ParentRect() const {
    return Require(Owner().Parent(), "the parent of a MultiText").GetRectTransform();
}

void MultiText::Initialize() {
    // Refresh comes through here each time. Reading the parent again after it has grown would turn
    // its grown size into the minimum, and the handler would be added twice.
    if (initialized_) return;
    const Vector2 parentSize = ParentRect().SizeDelta();
    RequireComponent<Text>().OnLayoutDirty.Add(WhileAlive(*this, [](MultiText& self) {
        if (self.IsActiveAndEnabled()) self.SetDirty();
    }));
    initialized_ = true;
    if (direction == AutoDirection::None) direction = AutoDirection::Vertical;
    if (minHeight == 0) minHeight = parentSize.y;
    if (minWidth == 0) minWidth = parentSize.x;
}

void MultiText::SetDirty() {
    // Resizing can mark the text's layout dirty again, and that nested call ends here. The flag is
    // cleared on every way out, exceptions included.
    if (std::exchange(resizing_, true)) return;
    const ScopeExit leave([this] { resizing_ = false; });

    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const Vector2 before = GetRectTransform().Size();
        Refresh();
        Layout::RebuildNow(Owner());
        if (GetRectTransform().Size() == before) break;
    }
}

void MultiText::Refresh() {
    Initialize();
    const bool wide = direction == AutoDirection::Horizontal || direction == AutoDirection::Both;
    const bool tall = direction != AutoDirection::Horizontal;

    Vector2 size;
    if (!disableOnEmpty || !RequireComponent<Text>().GetText().empty()) {
        const Vector2 content = ContentSize();
        size = {Bounded(content.x + marginHorizontal, minWidth, maxWidth),
                Bounded(content.y + marginVertical, minHeight, maxHeight)};
    }
    // Vertical with minimums 200 by 40, no maximums or vertical margin, and a text 90 high gives a
    // parent of 200 by 90. An empty text under disableOnEmpty gives 200 by 0.
    SetParentSize(wide ? size.x : minWidth, tall ? size.y : minHeight);
}

Vector2 MultiText::ContentSize() {
    if (direction == AutoDirection::Both) {
        // Has to come before the size is read, because for Both the text's own rectangle is the
        // measure.
        if (maxContentWidth > 0) FitOwnRect();
        return GetRectTransform().Size();
    }
    const Text& text = RequireComponent<Text>();
    return {text.PreferredWidth(), text.PreferredHeight()};
}

void MultiText::FitOwnRect() {
    const Text& text = RequireComponent<Text>();
    // With a limit of 300, a text that prefers 450 is set to 300 wide and the fitter finds its
    // height, while one that prefers 180 stays 180 wide.
    const bool wraps = text.PreferredWidth() > maxContentWidth;
    auto& fitter = RequireComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(wraps ? FitMode::Unconstrained : FitMode::PreferredSize);
    fitter.SetVerticalFit(wraps ? FitMode::PreferredSize : FitMode::Unconstrained);
    if (wraps) {
        SetMySize(maxContentWidth, GetRectTransform().Size().y);
    } else {
        SetMySize(text.PreferredWidth(), text.PreferredHeight());
    }
}

void MultiText::SetParentSize(float width, float height) {
    ParentRect().SetSize({width, height});
}

void MultiText::SetMySize(float width, float height) {
    RectTransform& rect = GetRectTransform();
    const Vector2 change = Vector2{width, height} - rect.Size();
    rect.SetSize({width, height});
    // Rebuilding at once lets ContentSize read the fitted height in the same pass.
    if (Dot(change, change) > SAME_SIZE_SQUARED) Layout::RebuildNow(Owner());
}

}  // namespace pyrrin
