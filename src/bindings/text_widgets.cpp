/*
 * Binds the text components to Lua: the localized and coloured UIText family, MultiText,
 * VerticalText and UboRichText. Besides ordinary methods it publishes class-wide state, such as
 * the palette and the link handler, as static properties that write through references returned by
 * C++ accessors. A change made by a script therefore affects every user of that state.
 * BindTextWidgets is the entry point and starts with BindPalette, which generates the colour
 * members from the tables in UIText.
 */
#include <utility>

#include "script/binder.h"
#include "ui/text/multi_text.h"
#include "ui/text/ubo_rich_text.h"
#include "ui/text/ubo_rich_text_asset.h"
#include "ui/text/ui_text.h"
#include "ui/text/vertical_text.h"

namespace pyrrin {
namespace {

using namespace engine;

template <std::size_t... I>
void BindNamedColors(script::ClassBinder<UIText>& type, std::index_sequence<I...>) {
    (type.StaticProperty(
         UIText::NAMED_COLORS[I].name, [] { return UIText::Palette(UIText::NAMED_COLORS[I].index); },
         [](Color color) { UIText::Palette(UIText::NAMED_COLORS[I].index) = color; }),
     ...);
}

void BindPalette(script::Binder& lua) {
    lua.Enum<TextColor>("TextColor");
    lua.Class<TextCompanion, Component>("TextCompanion")
        .Method<&TextCompanion::Sync>("Sync")
        .Method<&TextCompanion::SyncFontSize>("SyncFontSize")
        .Method<&TextCompanion::SyncLocalText>("SyncLocalText");
    // The accessor returns a reference, so the setter assigns through the call and changes the
    // flag for all LocalizeText objects at once.
    lua.Class<LocalizeText, TextCompanion>("LocalizeText")
        .StaticProperty(
            "ShowNumberForDebug", [] { return LocalizeText::ShowNumberForDebug(); },
            [](bool show) { LocalizeText::ShowNumberForDebug() = show; });

    // The binder is kept in a variable because the named colours and the tag constants below are
    // added to this same class after the fixed members.
    auto type = lua.Class<UIText, TextCompanion>("UIText");
    type.Property<&UIText::ToggleOn, &UIText::SetToggleOn>("ToggleOn")
        .Method<&UIText::SyncColor>("SyncColor")
        .StaticProperty(
            "HOUSHANLAN", [] { return UIText::HOUSHANLAN(); },
            [](std::string tag) { UIText::HOUSHANLAN() = std::move(tag); });
    // The sequence takes its length from the table, so a colour added to NAMED_COLORS is bound
    // without a change here.
    BindNamedColors(type, std::make_index_sequence<UIText::NAMED_COLORS.size()>());
    for (const auto& [name, tag] : UIText::COLOR_TAGS) {
        // Each entry yields two constants. For a name X with the opening tag T, X holds T alone,
        // and XSTRING holds T followed by the placeholder {0} and the closing colour tag, ready to
        // be used as a format.
        type.Constant(name, std::string(tag)).Constant(std::string(name) + "STRING", std::string(tag) + "{0}</color>");
    }
}

}  // namespace

void BindTextWidgets(script::Binder& lua) {
    BindPalette(lua);

    lua.Enum<MultiText::AutoDirection>("MultiText.AutoDirection");
    lua.Class<MultiText, Component>("MultiText")
        .Method<&MultiText::SetDirty>("SetDirty")
        .Method<&MultiText::Refresh>("Refresh")
        .Method<&MultiText::SetParentSize>("SetParentSize")
        .Args("width, height")
        .Method<&MultiText::SetMySize>("SetMySize")
        .Args("width, height");
    lua.Enum<VerticalText::VerticalType>("VerticalText.VerticalType");
    lua.Class<VerticalText, Component>("VerticalText");

    lua.Class<UboAssetIdentify, Component>("UboAssetIdentify");
    // onLinkClick is one handler for the whole class, not one per component. Assigning it from a
    // script replaces the previous handler, and the setter moves the new one into place.
    lua.Class<UboRichText, Graphic>("UboRichText")
        .Note("Its markup is described in formats/rich-text.md.")
        .Property<&UboRichText::Lines>("Lines")
        .Property<&UboRichText::PreferredWidth>("preferredWidth")
        .Property<&UboRichText::PreferredHeight>("preferredHeight")
        .StaticProperty(
            "onLinkClick", [] { return UboRichText::onLinkClick(); },
            [](UboRichText::LinkHandler handler) { UboRichText::onLinkClick() = std::move(handler); });
}

}  // namespace pyrrin
