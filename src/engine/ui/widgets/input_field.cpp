/*
 * Holds one line of text as UTF-32, so that the caret counts whole code points, and converts to
 * UTF-8 at its borders. Typing, editing keys and SetText go through Replace, which clamps the
 * caret, redraws and reports a change. Text still being composed stays in composition_ and joins
 * the text once the input method commits it. The field counts as being edited while it has the
 * event system's keyboard focus; OnKeyboardLost drops the composition and reports the end.
 */
#include "engine/ui/widgets/input_field.h"

#include "base/unicode.h"
#include "engine/scene/fields.h"
#include "engine/ui/input/event_system.h"
#include "engine/ui/text.h"

namespace pyrrin::engine {

void InputField::Declare(ComponentSchema& schema) {
    Selectable::Declare(schema);
    schema.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("content", &InputField::content)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("text", &InputField::GetText, &InputField::SetText);
}

std::string InputField::GetText() const {
    return ToUtf8(text_);
}

void InputField::SetText(const std::string& text) {
    const std::u32string characters = ToUtf32(text);
    // Setting the text it already has leaves the caret in place; a new text puts it at the end.
    Replace(characters, characters == text_ ? caret_ : characters.size());
}

bool InputField::IsFocused() const {
    const EventSystem* events = EventSystem::Existing();
    return events && events->KeyboardFocus() == this;
}

void InputField::BeginEditing() {
    if (!IsUsable() || IsFocused()) return;
    EventSystem::I().SetKeyboardFocus(this);
    textBeforeEditing_ = text_;
    caret_ = text_.size();
    Show();
}

void InputField::EndEditing() {
    if (IsFocused()) EventSystem::I().SetKeyboardFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEventDataPtr& event) {
    if (Accepts(event)) BeginEditing();
}

void InputField::OnKey(Key key) {
    if (!IsUsable()) return EndEditing();
    if (!composition_.empty()) return;  // The keys are the input method's.
    // Stays 0 at caret 0, so Backspace erases nothing there and Left does not wrap round.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (key) {
    case Key::Backspace: return Replace(std::u32string(text_).erase(before, caret_ - before), before);
    case Key::Delete: return Replace(std::u32string(text_).erase(caret_, 1), caret_);
    case Key::Left: return Replace(text_, before);
    case Key::Right: return Replace(text_, caret_ + 1);
    case Key::Home: return Replace(text_, 0);
    case Key::End: return Replace(text_, text_.size());
    // The old text goes back before the focus is given up, since OnKeyboardLost reports whatever
    // text_ holds.
    case Key::Escape: Replace(textBeforeEditing_, 0); return EndEditing();
    case Key::Enter: return EndEditing();
    }
}

void InputField::OnKeyboardLost() {
    composition_.clear();
    Show();
    onEndEdit(GetText());
}

void InputField::OnText(const TextInput& input) {
    if (!IsUsable()) return EndEditing();
    composition_ = input.composing ? ToUtf32(input.text) : U"";
    if (input.composing) return Show();

    std::u32string text = text_;
    std::size_t caret = caret_;
    // Each character is tested against the copy grown so far. With a limit of 5, typing xyz after
    // abc gives abcxy, reported as one change.
    for (const char32_t character : ToUtf32(input.text)) {
        if (Allows(character, text, caret)) text.insert(caret++, 1, character);
    }
    Replace(std::move(text), caret);
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void InputField::OnDisabled() {
    EndEditing();
    Selectable::OnDisabled();
}

bool InputField::Allows(char32_t character, const std::u32string& text, std::size_t at) const {
    if (characterLimit > 0 && text.size() >= static_cast<std::size_t>(characterLimit)) return false;
    if (content != InputContent::Integer) return character >= U' ' && character != U'\x7F';
    // Nothing may go in front of a leading minus: with the caret at the start of -5, both 3 and a
    // second minus are refused.
    if (at == 0 && text.starts_with(U'-')) return false;
    return (character >= U'0' && character <= U'9') || (character == U'-' && at == 0);
}

void InputField::Replace(std::u32string text, std::size_t caret) {
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::min(caret, text_.size());
    if (IsActiveAndEnabled()) Show();
    if (changed) onValueChanged(GetText());
}

void InputField::Show() {
    std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    if (content == InputContent::Password) shown.assign(shown.size(), U'*');
    // Added after the masking, so the caret mark is not starred. It also makes the string
    // non-empty, which hides the placeholder during editing.
    if (IsFocused()) shown.insert(caret_ + composition_.size(), 1, U'|');
    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (!textComponent) return;
    textComponent->SetRichText(false);
    textComponent->SetText(ToUtf8(shown));
}

}  // namespace pyrrin::engine
