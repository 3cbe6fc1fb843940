#pragma once

#include "engine/ui/widgets/selectable.h"

namespace pyrrin::engine {

class Toggle;

/// Of the toggles that name it as their group and are enabled, at most one is on.
class ToggleGroup : public Component {
public:
    static void Declare(ComponentSchema& schema);

    /// Null when all are off.
    Toggle* ActiveToggle() const;

    /// Whether the toggle that is on can be switched off by other means than switching another on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> members_;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Declare(ComponentSchema& schema);

    bool IsOn() const { return isOn_; }

    /// The others of its group go off, and say so, first. Switching off the last one of a group that does not allow it
    /// leaves it on, and `onValueChanged` reports true again: that is how a tab learns of a second click.
    void SetIsOn(bool on);

    Handle<ToggleGroup> Group() const { return group_; }
    void SetGroup(Handle<ToggleGroup> group);

    /// The mark that shows while the toggle is on.
    Handle<Graphic> Checkmark() const { return checkmark_; }
    void SetCheckmark(Handle<Graphic> checkmark);

    void OnPointerClick(const PointerEventDataPtr& event) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Event<bool> onValueChanged;

private:
    void Join();
    void Leave();
    void Show();
    void SwitchOthersOff();

    Handle<ToggleGroup> group_;
    Handle<Graphic> checkmark_;
    bool isOn_ = false;
};

}  // namespace pyrrin::engine
