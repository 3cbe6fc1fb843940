/*
 * Shows a list of options built from a template row and keeps the index of the chosen one.
 * Keyboard focus doubles as the open state: Open takes it, Close gives it up, and OnKeyboardLost
 * hides the list and removes the rows. Thus a press elsewhere, Escape and a choice all end in the
 * same cleanup.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"
#include "engine/ui/input/event_system.h"
#include "engine/ui/text.h"

namespace pyrrin::engine {

void Dropdown::Declare(ComponentSchema& schema) {
    Selectable::Declare(schema);
    schema.Field("captionText", &Dropdown::captionText)
        .Field("list", &Dropdown::list)
        .Field("item", &Dropdown::item)
        .Field("options", &Dropdown::Options, &Dropdown::SetOptions)
        .Field("value", &Dropdown::GetValue, &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open rows carry indices into the old options, so they must go before the options are
    // replaced.
    Close();
    options_ = std::move(options);
    // Fits the old index to the new options and refreshes the caption even if the index stays the
    // same.
    SetValue(value_);
}

void Dropdown::SetValue(int value) {
    // The outer max comes last so that an empty list, whose upper bound is -1, gives 0.
    value = std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
    const bool changed = std::exchange(value_, value) != value;
    if (IsActiveAndEnabled()) ShowCaption();
    // Listeners run last, when the value and caption already agree.
    if (changed) onValueChanged(value);
}

// Holding the keyboard focus is how it learns of a press elsewhere.
bool Dropdown::IsOpen() const {
    const EventSystem* events = EventSystem::Existing();
    return events && events->KeyboardFocus() == this;
}

void Dropdown::Open() {
    if (!IsUsable() || IsOpen()) return;
    Require(list, "the drop-down's list");
    // The template stays inactive, and each clone is switched on after its label and listeners are
    // set.
    Require(item, "the drop-down's item").Owner().SetActive(false);
    EventSystem::I().SetKeyboardFocus(this);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) AddRow(i);
    // If the focus was lost while the rows were built, the list stays hidden.
    list->SetActive(IsOpen());
}

void Dropdown::Close() {
    if (IsOpen()) EventSystem::I().SetKeyboardFocus(nullptr);
}

void Dropdown::AddRow(int index) {
    SceneObject& row = item->Owner().Clone(item->Owner().Parent());
    rows_.emplace_back(row);
    if (Text* label = row.GetComponentInChildren<Text>()) label->SetText(options_[index]);
    // Two listeners, since closing may destroy the drop-down.
    Button& button = row.RequireComponent<Button>();
    button.onClick.Add(WhileAlive(*this, &Dropdown::Close));
    button.onClick.Add(WhileAlive(*this, [index](Dropdown& self) { self.SetValue(index); }));
    row.SetActive(true);
}

void Dropdown::OnPointerClick(const PointerEventDataPtr& event) {
    if (Accepts(event)) IsOpen() ? Close() : Open();
}

void Dropdown::OnKey(Key key) {
    if (key == Key::Escape) Close();
}

void Dropdown::OnKeyboardLost() {
    if (list) list->SetActive(false);
    // Emptying the member first means that a nested call, set off by destroying a row, finds no
    // rows to handle twice.
    for (const Handle<SceneObject> row : std::exchange(rows_, {})) {
        if (!row) continue;
        row->Destroy();
        row->SetActive(false);
    }
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    ShowCaption();
}

void Dropdown::OnDisabled() {
    Close();
    Selectable::OnDisabled();
}

void Dropdown::ShowCaption() {
    // With no options the value is still 0, which would index past the end.
    if (captionText) captionText->SetText(options_.empty() ? std::string() : options_[value_]);
}

}  // namespace pyrrin::engine
