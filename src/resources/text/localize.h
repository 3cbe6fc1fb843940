#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/value.h"
#include "engine/assets/asset.h"

namespace pyrrin {

namespace engine {
class Font;
}

/// Translated texts and the font of each language. The language is fixed to "cn", in which the source texts are
/// written, so for now every text stays as it is. Main thread only.
struct Localize {
    static constexpr std::string_view SOURCE_LANGUAGE = "cn";

    struct LocalizeHandler {
        std::string Language;

        /// For each source text, a record of translations by language. Never null.
        DbasePtr localizeInfo;

        /// The text itself where there is no translation.
        std::string GetString(std::string_view text) const;
    };

    static std::string Language() { return LoadLanguageSetting(); }
    static std::string LoadLanguageSetting() { return std::string(SOURCE_LANGUAGE); }
    /// Changes nothing while the language is fixed.
    static bool SetLanguageSetting(std::string_view /*language*/) { return true; }

    /// Reads the text table and the font selections, unless IsLoadResource. A missing file is an empty table. A
    /// patch folder's copy that is malformed or missing gives way to the installed package's copy; a malformed one
    /// there raises and changes nothing.
    static void LoadLocalizeCfgs();
    static bool IsLoadResource();
    static void SetIsLoadResource(bool loaded);

    /// Empty until the table is loaded.
    static DbasePtr localizeInfo();
    static std::string GetString(std::string_view text);

    /// Files the fonts among `assets`: "MY" under "cn", "MY_EN" under "en", and so on. Other names are passed over; a
    /// key that is already filed raises InvalidArgument.
    static void LoadAllFont(std::span<const engine::AssetPtr> assets);

    /// The font that the selections name for a language, by default the current one; else SystemDefaultFont.
    static std::shared_ptr<engine::Font> GetLanguageFont(std::optional<std::string_view> language = std::nullopt);

    /// Null until LoadAllFont.
    static std::shared_ptr<engine::Font> SystemDefaultFont();

    /// Translated copies. The keys of the outermost record stay; those of inner records and of the dictionary are
    /// translated. Lists inside a record are translated in place and shared with the copy.
    static DbasePtr Translate(const Dbase& record);
    static StringDictPtr Translate(const StringDict& records);
    static ValueListPtr Translate(const ValueList& records);
};

}  // namespace pyrrin
