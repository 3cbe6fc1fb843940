#pragma once

#include <array>

#include "base/vector.h"
#include "engine/scene/component.h"

namespace pyrrin {

/// Sizes the parent's rectangle, such as a speech bubble, around the Text beside it whenever that changes.
class MultiText : public engine::Component {
public:
    enum class AutoDirection { None, Horizontal, Vertical, Both };

    static void Declare(engine::ComponentSchema& schema);

    /// Refreshes, and lays the text's own rectangle out at once.
    void SetDirty();
    void Refresh();

    void SetParentSize(float width, float height);
    void SetMySize(float width, float height);

    void OnCreated() override { Initialize(); }
    void OnEnabled() override { SetDirty(); }

    /// The axis that follows the text. None counts as Vertical.
    AutoDirection direction = AutoDirection::Vertical;
    /// 0 stands for the parent's size delta at the start.
    float minHeight = 0;
    float minWidth = 0;
    /// 0 or less is no bound. A maximum wins over a minimum.
    float maxHeight = 0;
    float maxWidth = 0;
    float marginHorizontal = 10;
    float marginVertical = 0;
    /// For Both: where the text wraps. Above 0 it takes a ContentSizeFitter on the same object.
    float maxContentWidth = 0;
    /// Whether an empty text collapses the parent along the direction.
    bool disableOnEmpty = false;

private:
    void Initialize();
    engine::RectTransform& ParentRect() const;
    Vector2 ContentSize();
    void FitOwnRect();

    bool initialized_ = false;
    bool resizing_ = false;
};

constexpr auto EnumNames(MultiText::AutoDirection) {
    return std::array{"None", "Horizontal", "Vertical", "Both"};
}

}  // namespace pyrrin
