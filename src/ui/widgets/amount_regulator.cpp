/*
 * Every change of the amount, by step button, typing, maximum button or caller, ends in SetValue,
 * which clamps it and, only if it differs from before, rewrites the text and then calls
 * onValueChanged. A new bound goes through SetBound, which sends the current amount down the same
 * path. Holding a step button repeats the step through a named timer until the cancel event or
 * OnDisabled.
 */
#include "ui/widgets/amount_regulator.h"

#include "base/number_text.h"
#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"
#include "ui/widgets/event_trigger_listener.h"

namespace pyrrin {

using namespace engine;

namespace {

constexpr std::string_view ADD_TIMER = "AddAmountTimer";
constexpr std::string_view SUB_TIMER = "SubAmountTimer";
constexpr float REPEAT_INTERVAL = 0.05f;

}  // namespace

void AmountRegulator::Declare(ComponentSchema& schema) {
    schema.Field("ShowWithMax", &AmountRegulator::ShowWithMax)
        .Field("EnablePress", &AmountRegulator::EnablePress)
        .Field("ShowMaxButton", &AmountRegulator::ShowMaxButton);
}

void AmountRegulator::Init() {
    using Self = AmountRegulator;
    // OnCreated and Refresh both come here, and whichever is first does the work. The flag is set
    // before the wiring, so listeners are added once.
    if (std::exchange(inited_, true)) return;

    amountText_ = Owner().RequireChild("AmountInputer").RequireComponent<InputField>();
    amountText_->onEndEdit.Add(WhileAlive(*this, &Self::OnEndEdit));
    WireStepButton("AddBtn", &Self::OnClickAddBtn, &Self::OnPressAddBtn, &Self::OnPressAddCancel);
    WireStepButton("SubBtn", &Self::OnClickSubBtn, &Self::OnPressSubBtn, &Self::OnPressSubCancel);
    if (SceneObject* maxButton = Owner().FindChild("MaxBtn")) {
        maxButton->RequireComponent<Button>().onClick.Add(WhileAlive(*this, &Self::OnClickMaxBtn));
        maxButton->SetActive(ShowMaxButton);
    }
}

void AmountRegulator::WireStepButton(std::string_view name, Handler click, Handler press, Handler cancel) {
    const SceneObject& button = Owner().RequireChild(name);
    if (!EnablePress) return button.RequireComponent<Button>().onClick.Add(WhileAlive(*this, click));

    auto& trigger = button.RequireComponent<LongPressEventTrigger>();
    // The trigger drops the click of a press that became long, so a hold does not add one more
    // step at its end.
    trigger.onPointerClick.Add(WhileAlive(*this, click));
    trigger.onLongPress.Add(WhileAlive(*this, press));
    trigger.onLongPressCancel.Add(WhileAlive(*this, cancel));
}

void AmountRegulator::SetData(int initial, int maximum, int minimum, bool showWithMax) {
    ShowWithMax = showWithMax;
    // The bounds go first: a new regulator has both at 0 and would clamp an initial 5 to 0.
    SetMinValue(minimum);
    SetMaxValue(maximum);
    SetValue(initial);
}

void AmountRegulator::SetBound(int& bound, int value) {
    if (!TrySetValue(bound, value)) return;
    SetValue(currValue_);
    // Needed even when the amount still fits, as the text may show the maximum.
    Refresh();
}

void AmountRegulator::SetValue(int amount) {
    if (!TrySetValue(currValue_, ClampValue(amount))) return;
    Refresh();
    if (onValueChanged) onValueChanged(currValue_);
}

void AmountRegulator::Refresh() {
    Init();
    amountText_->SetText(ShowWithMax ? fmt::format("{}/{}", currValue_, maxValue_) : std::to_string(currValue_));
}

void AmountRegulator::OnEndEdit(const std::string& text) {
    const std::optional<int> typed = TryParseNumber<int>(text);
    // A typed number outside the bounds is refused, not clamped: between 1 and 10, a typed 20
    // brings back the old amount.
    if (typed && *typed >= minValue_ && *typed <= maxValue_) return SetValue(*typed);
    amountText_->SetText(std::to_string(currValue_));
}

void AmountRegulator::AddAmount() {
    if (currValue_ < maxValue_) SetValue(currValue_ + 1);
}

void AmountRegulator::SubAmount() {
    if (minValue_ < currValue_) SetValue(currValue_ - 1);
}

void AmountRegulator::OnPressAddBtn() {
    // Reaching the maximum does not end the timer; its calls change nothing until the cancel.
    CallRepeating(ADD_TIMER, 0, REPEAT_INTERVAL, [this] { AddAmountTimer(); });
}

void AmountRegulator::OnPressAddCancel() {
    CancelCalls(ADD_TIMER);
}

void AmountRegulator::OnPressSubBtn() {
    CallRepeating(SUB_TIMER, 0, REPEAT_INTERVAL, [this] { SubAmountTimer(); });
}

void AmountRegulator::OnPressSubCancel() {
    CancelCalls(SUB_TIMER);
}

// A hidden button never hears of the release.
void AmountRegulator::OnDisabled() {
    // A disabled LongPressEventTrigger raises no cancel of its own, so the timers are stopped
    // here.
    OnPressAddCancel();
    OnPressSubCancel();
}

}  // namespace pyrrin
