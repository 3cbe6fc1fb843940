#pragma once

#include <string>

#include "engine/ui/widgets/selectable.h"

namespace pyrrin::engine {

class Text;

/// A choice among texts. A click shows `list` with a copy of `item` for each option; a choice, Escape or a press
/// elsewhere hides it again.
class Dropdown : public Selectable, public PointerClickHandler, public KeyboardHandler {
public:
    static void Declare(ComponentSchema& schema);

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's index, clamped to the options; 0 without any.
    int GetValue() const { return value_; }
    void SetValue(int value);

    bool IsOpen() const;

    /// Raises NullValue without a list or an item.
    void Open();
    void Close();

    void OnPointerClick(const PointerEventDataPtr& event) override;
    void OnKey(Key key) override;
    void OnKeyboardLost() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<Text> captionText;

    /// A descendant that is switched off. A canvas on it with a higher sorting order puts it above its neighbours.
    Handle<SceneObject> list;

    /// Inside the list, under a layout group, with a text on or below it. It is itself never shown.
    Handle<Button> item;

    Event<int> onValueChanged;

private:
    void AddRow(int index);
    void ShowCaption();

    std::vector<std::string> options_;
    std::vector<Handle<SceneObject>> rows_;
    int value_ = 0;
};

}  // namespace pyrrin::engine
