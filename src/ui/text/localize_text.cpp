/*
 * Adapts a Text widget to the current language once, on creation: first the font, then the size,
 * then the wording. The base class does the work and asks the subclass for the wording through
 * TextToShow, which here looks up a translation. A shared debug switch adds a second label with
 * the untranslated source.
 */
#include "ui/text/localize_text.h"

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "resources/text/localize.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr std::string_view PLACEHOLDER_FONT = "MY";
constexpr int DEBUG_FONT_SIZE = 28;

struct State : Singleton<State> {
    bool showNumberForDebug = false;
};

}  // namespace

void TextCompanion::Declare(ComponentSchema& schema) {
    schema.Field("DontChange", &TextCompanion::DontChange)
        .Field("localText", &TextCompanion::localText)
        .Field("cnFontSize", &TextCompanion::cnFontSize)
        .Field("enFontSize", &TextCompanion::enFontSize);
}

Text& TextCompanion::Widget() const {
    return RequireComponent<Text>();
}

void TextCompanion::Sync() {
    SyncFontSize();
    SyncLocalText();
}

void TextCompanion::SyncFontSize() {
    const std::string language = Localize::Language();
    // With cnFontSize 24 and enFontSize 20, "tw" gets 24 and "en" gets 20. If the chosen one is 0,
    // the other is not tried.
    const int size = language == "cn" || language == "tw" ? cnFontSize : enFontSize;
    if (size != 0) Widget().SetFontSize(size);
}

void TextCompanion::SyncLocalText() {
    if (!localText.empty()) Widget().SetText(TextToShow());
}

void TextCompanion::OnCreated() {
    Text& widget = Widget();
    if (widget.GetFont() && widget.GetFont()->Name() == PLACEHOLDER_FONT) widget.SetFont(Localize::GetLanguageFont());
    Sync();
}

bool& LocalizeText::ShowNumberForDebug() {
    return State::I().showNumberForDebug;
}

void LocalizeText::OnCreated() {
    if (ShowNumberForDebug() && !localText.empty()) AddDebugLabel();
    TextCompanion::OnCreated();
}

std::string LocalizeText::TextToShow() const {
    return Localize::GetString(localText);
}

void LocalizeText::AddDebugLabel() const {
    const RectTransform& source = GetRectTransform();
    SceneObject& object = SceneObject::CreateRect("DebugLabel", Owner().Parent());
    Transform& transform = object.GetTransform();
    // The label becomes a sibling of the widget, so the widget's local values apply to it
    // directly. For a widget at y 100 that is 40 high, it lands at y 60.
    transform.SetLocalPosition(source.LocalPosition() - Vector3{0, source.Size().y, 0});
    transform.SetLocalScale(source.LocalScale());
    transform.SetLocalRotation(source.LocalRotation());

    Text& label = object.AddComponent<Text>();
    label.SetFontSize(DEBUG_FONT_SIZE);
    label.SetColor({1, 0, 0, 1});
    // Keeps the label from catching pointer events meant for what lies under it.
    label.raycastTarget = false;
    label.SetText(localText);
}

}  // namespace pyrrin
