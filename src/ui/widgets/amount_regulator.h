#pragma once

#include "engine/ui/widgets/input_field.h"

namespace pyrrin {

/// Picks an amount with the children "AmountInputer", "AddBtn", "SubBtn" and, if there is one, "MaxBtn".
class AmountRegulator : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Each new bound is applied at once, so the amount may be reported more than once.
    void SetData(int initial, int maximum, int minimum, bool showWithMax);

    int MinValue() const { return minValue_; }
    void SetMinValue(int minimum) { SetBound(minValue_, minimum); }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int maximum) { SetBound(maxValue_, maximum); }
    int Value() const { return currValue_; }
    void SetValue(int amount);

    void Refresh();
    int ClampValue(int amount) const { return Clamp(amount, minValue_, maxValue_); }
    /// Tells whether the variable changed.
    static bool TrySetValue(int& variable, int value) { return std::exchange(variable, value) != value; }

    void AddAmount();
    void SubAmount();
    void OnClickAddBtn() { AddAmount(); }
    void OnClickSubBtn() { SubAmount(); }
    void OnClickMaxBtn() { SetValue(maxValue_); }

    /// A press steps twenty times a second until it is cancelled.
    void OnPressAddBtn();
    void OnPressAddCancel();
    void OnPressSubBtn();
    void OnPressSubCancel();
    void AddAmountTimer() { AddAmount(); }
    void SubAmountTimer() { SubAmount(); }

    void OnCreated() override { Init(); }
    void OnDisabled() override;

    Callback<void(int)> onValueChanged;
    /// Shows "amount/maximum".
    bool ShowWithMax = false;
    /// The step buttons are LongPressEventTriggers rather than Buttons. This and the next are read once.
    bool EnablePress = false;
    bool ShowMaxButton = false;

private:
    using Handler = void (AmountRegulator::*)();

    void Init();
    void WireStepButton(std::string_view name, Handler click, Handler press, Handler cancel);
    void SetBound(int& bound, int value);
    void OnEndEdit(const std::string& text);

    engine::Handle<engine::InputField> amountText_;
    bool inited_ = false;
    int minValue_ = 0;
    int maxValue_ = 0;
    int currValue_ = 0;
};

}  // namespace pyrrin
