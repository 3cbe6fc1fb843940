#pragma once

#include <string>

#include "engine/ui/widgets/selectable.h"

namespace pyrrin::engine {

class Text;

/// An integer field takes digits and a leading minus; a password field shows asterisks.
enum class InputContent { Standard, Integer, Password };

constexpr auto EnumNames(InputContent) {
    return std::array{"Standard", "Integer", "Password"};
}

/// One line of editable text. A click starts editing; Enter, a press elsewhere or hiding the field ends it, and Escape
/// ends it with the text it began with.
class InputField : public Selectable, public PointerClickHandler, public KeyboardHandler {
public:
    static void Declare(ComponentSchema& schema);

    /// Without what is still being composed. The limit and the content rule apply to typing only.
    std::string GetText() const;
    void SetText(const std::string& text);

    bool IsFocused() const;
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEventDataPtr& event) override;
    void OnKey(Key key) override;
    void OnKeyboardLost() override;
    bool TakesText() const override { return true; }
    void OnText(const TextInput& input) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Shows the text, with markup switched off.
    Handle<Text> textComponent;

    /// Shown while the field is empty and not being edited.
    Handle<Graphic> placeholder;
    InputContent content = InputContent::Standard;
    int characterLimit = 0;  ///< 0 is no limit.

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    bool Allows(char32_t character, const std::u32string& text, std::size_t at) const;
    void Replace(std::u32string text, std::size_t caret);
    void Show();

    std::u32string text_;
    std::u32string textBeforeEditing_;
    std::u32string composition_;
    std::size_t caret_ = 0;
};

}  // namespace pyrrin::engine
