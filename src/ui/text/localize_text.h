#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pyrrin {

namespace engine {
class Text;
}

/// Fits the Text beside it to the current language when it is created. A font named "MY" is a placeholder, and gives
/// way to the language's own.
class TextCompanion : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Raises NullValue when the object has none.
    engine::Text& Widget() const;

    virtual void Sync();
    void SyncFontSize();
    void SyncLocalText();

    void OnCreated() override;

    /// A mark for editors. Nothing reads it at run time.
    bool DontChange = false;
    /// Empty keeps the widget's text.
    std::string localText;
    /// For Chinese, and for every other language. 0 keeps the widget's size.
    int cnFontSize = 0;
    int enFontSize = 0;

private:
    virtual std::string TextToShow() const = 0;
};

/// Shows the translation of `localText`.
class LocalizeText : public TextCompanion {
public:
    /// While true, those that are created also show their source text, in red, below the translation.
    static bool& ShowNumberForDebug();

    void OnCreated() override;

private:
    std::string TextToShow() const override;
    void AddDebugLabel() const;
};

}  // namespace pyrrin
