#pragma once

#include <optional>

#include "base/event.h"
#include "engine/ui/text.h"

namespace pyrrin {

class UIPages;

/// One tab of a tab bar, beside its Toggle.
class UIPage : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// False, whatever the player tapped, until code has set the tab on or off once.
    bool IsSelected() const { return isValueSet_ && isSelected_; }
    UIPage* SelectedPage() const;
    /// The first text among the children.
    engine::Text* Label() const { return label_.Get(); }

    /// Reports even a state that the tab already has.
    void SetIsOn(bool on);
    /// Selects this tab and deselects the others of its bar.
    void SetDefault();
    void RefreshLabel();

    void OnCreated() override { Init(); }

    Event<bool> onValueChanged;
    engine::Handle<UIPages> Pages;
    /// How often in a row it has been selected.
    int SelCount = 0;
    /// Lets the label's UIText follow IsSelected.
    bool UseToggleTextColor = false;

private:
    void Init();
    void OnSelectionChanged(bool on);

    engine::Handle<engine::Text> label_;
    bool isValueSet_ = false;
    bool isSelected_ = false;
    bool isInited_ = false;
};

/// A tab bar: the parent of its UIPages.
class UIPages : public engine::Component {
public:
    /// Does nothing before there is a list of pages.
    void SetDefaultPage(UIPage& page);

    void OnCreated() override;

    /// Those of the direct children at the time it was created.
    std::optional<std::vector<engine::Handle<UIPage>>> pages;
    engine::Handle<UIPage> SelectedPage;
};

/// A button with two looks, of which it scales one to nothing.
class ButtonGroup : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Chooses the look. Whether the component itself is enabled is Component::SetEnabled's matter.
    void SetEnabled(bool enabled);

    engine::Handle<engine::Transform> Actived;
    engine::Handle<engine::Transform> Deactived;
};

/// Marks a part of a ButtonGroup.
class SubButton : public engine::Component {};

}  // namespace pyrrin
