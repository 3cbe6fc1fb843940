/*
 * Looks texts up in a translation table, makes translated copies of records and picks the font for
 * a language. The State singleton holds the tables and fonts that these functions share.
 * LoadLocalizeCfgs fills the tables and LoadAllFont the fonts, in either order; before that, a
 * look-up gives back the text itself. The Translate overloads pass strings on to GetString, while
 * GetLanguageFont goes from language to font key to font.
 */
#include "resources/text/localize.h"

#include <algorithm>
#include <map>

#include "base/unicode.h"
#include "data/dbase_extension.h"
#include "engine/text/font.h"
#include "resources/config/gconfig.h"

namespace pyrrin {
namespace {

using engine::FontPtr;

constexpr std::string_view FONT_PREFIX = "MY";

struct State : Singleton<State> {
    // Null for a font that is filed but no longer alive, as for an unknown key, so GetLanguageFont
    // falls back in both cases.
    FontPtr FontOf(std::string_view key) const {
        const auto found = lanuageFonts.find(key);
        return found != lanuageFonts.end() && found->second->IsAlive() ? found->second : nullptr;
    }

    Localize::LocalizeHandler handler{Localize::Language(), Dbase::New()};
    DbasePtr fontMap = Dbase::New();
    std::map<std::string, FontPtr, std::less<>> lanuageFonts;
    FontPtr systemDefaultFont;
    bool isLoadResource = false;
};

// An empty table stands in for a null result, because GetString and GetLanguageFont dereference
// the tables unchecked.
DbasePtr ReadTable(std::string_view path) {
    const DbasePtr table = GConfig::I().ReadDbase(path, ConfigCopy::NewestUsable);
    return table ? table : Dbase::New();
}

// Needs a name that starts with the prefix. For "MY_EN" the position starts at 2, moves past one
// code point to 3, and the rest, "EN", becomes "en".
std::string FontKey(std::string_view name) {
    if (name == FONT_PREFIX) return std::string(Localize::SOURCE_LANGUAGE);
    std::size_t afterSeparator = FONT_PREFIX.size();
    NextCodePoint(name, afterSeparator);
    return ToLower(name.substr(afterSeparator));
}

// Recurses through records and lists with one shared depth counter for the guard. Records come
// back as new objects, but a list is rewritten in place, so a record inside it is replaced by its
// translated copy in the source too.
Value TranslateValue(const Value& value, int& depth) {
    const NestingGuard guard(depth);
    if (value.IsString()) return Localize::GetString(value.Text());
    if (value.IsRecord()) {
        DbasePtr copy = Dbase::New();
        for (const auto& [key, inner] : value.RecordRef()) {
            copy->Data()->Add(Localize::GetString(key), TranslateValue(inner, depth));
        }
        return copy;
    }
    if (value.IsArrayOrList()) {
        ValueList& list = value.ListRef();
        for (int i = 0; i < list.Count(); ++i) list.Set(i, TranslateValue(list[i], depth));
    }
    return value;
}

}  // namespace

std::string Localize::LocalizeHandler::GetString(std::string_view text) const {
    if (Language == SOURCE_LANGUAGE || text.empty()) return std::string(text);
    const DbasePtr translations = DbaseExtension::QueryDbase(*localizeInfo, text);
    const auto translation = translations ? DbaseExtension::QueryString(*translations, Language) : std::nullopt;
    return translation.value_or(std::string(text));
}

void Localize::LoadLocalizeCfgs() {
    State& state = State::I();
    if (state.isLoadResource) return;
    // The text table waits in a local until the second read has succeeded. If either read raises,
    // the state is untouched and the next call tries again.
    DbasePtr texts = ReadTable("localize/localize.json");
    state.fontMap = ReadTable("fontselections/fontselections.json");
    state.handler = {Language(), std::move(texts)};
    state.isLoadResource = true;
}

bool Localize::IsLoadResource() {
    return State::I().isLoadResource;
}

void Localize::SetIsLoadResource(bool loaded) {
    // After false, the next LoadLocalizeCfgs reads the files again; the tables in use stay until
    // then.
    State::I().isLoadResource = loaded;
}

DbasePtr Localize::localizeInfo() {
    return State::I().handler.localizeInfo;
}

std::string Localize::GetString(std::string_view text) {
    return State::I().handler.GetString(text);
}

void Localize::LoadAllFont(std::span<const engine::AssetPtr> assets) {
    State& state = State::I();
    for (const engine::AssetPtr& asset : assets) {
        const FontPtr font = std::dynamic_pointer_cast<engine::Font>(asset);
        if (!font || !font->Name().starts_with(FONT_PREFIX)) continue;
        const std::string key = FontKey(font->Name());
        if (!state.lanuageFonts.emplace(key, font).second) {
            Raise(ErrorKind::InvalidArgument, "a font for {} is already loaded", key);
        }
    }
    state.systemDefaultFont = engine::Font::BuiltIn();
    if (!state.systemDefaultFont) state.systemDefaultFont = state.FontOf(SOURCE_LANGUAGE);
}

FontPtr Localize::GetLanguageFont(std::optional<std::string_view> language) {
    const State& state = State::I();
    // The selections map a language to a font key, not to a font. The key must be in lower case,
    // as FontKey makes it, since FontOf compares exactly.
    const Value key = state.fontMap->Query(language.value_or(state.handler.Language));
    const FontPtr font = key.IsString() ? state.FontOf(key.Text()) : nullptr;
    return font ? font : state.systemDefaultFont;
}

FontPtr Localize::SystemDefaultFont() {
    return State::I().systemDefaultFont;
}

DbasePtr Localize::Translate(const Dbase& record) {
    DbasePtr copy = Dbase::New();
    int depth = 0;
    for (const auto& [key, value] : record) copy->Set(key, TranslateValue(value, depth));
    return copy;
}

StringDictPtr Localize::Translate(const StringDict& records) {
    auto copy = std::make_shared<StringDict>();
    copy->Reserve(records.Count());
    for (const auto& [key, record] : records) copy->Add(GetString(key), Translate(record.RecordRef()));
    return copy;
}

ValueListPtr Localize::Translate(const ValueList& records) {
    ValueListPtr copy = ValueList::NewArray(ValueKind::Record, records.Count());
    for (int i = 0; i < records.Count(); ++i) copy->Set(i, Translate(records[i].RecordRef()));
    return copy;
}

}  // namespace pyrrin
