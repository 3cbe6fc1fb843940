/*
 * Exposes the word filters, the Properties store, the CSV reader and the number base conversions
 * to Lua. Most entries bind a C++ member directly, while lambdas and Adapt cover the command line
 * calls, whose parser callback has a different shape in Lua. There a script parser passes through
 * Adapt, which turns its returned index into the in-out index that Properties expects.
 * BindTextFormats is the entry point and calls BindFilters first.
 */
#include "script/binder.h"
#include "services/filter/regex_filter.h"
#include "services/filter/word_filter.h"
#include "services/text/csv.h"
#include "services/text/properties.h"
#include "services/text/radix36_util.h"

namespace pyrrin {
namespace {

using script::Pick;
using Text = std::optional<std::string>;

// In Lua the parser returns the index of the last argument that it consumed, or nothing.
using ScriptParser = Callback<std::optional<int>(std::span<const std::string>, int)>;

// Bridges two callback styles: Properties hands over an index by reference for the parser to
// advance, while a script function can only return a value. The result is written back into that
// reference after each call.
Properties::CommandLineparser Adapt(const ScriptParser& parser) {
    // An absent script parser has to become an empty C++ callback. Wrapping it in the lambda would
    // give Properties a callback that looks present and then calls nothing.
    if (!parser) return nullptr;
    // The parser is captured by copy, so the callback does not depend on the reference passed in.
    // With i at 2, a returned 3 moves i to 3, and a parser that returns nothing leaves i at 2.
    return [parser](std::span<const std::string> args, int& i) { i = parser(args, i).value_or(i); };
}

void BindFilters(script::Binder& lua) {
    lua.Class<FTree>("FTree")
        .Constructor<>()
        .Method<&FTree::InsertNoSense>("InsertNoSense")
        .Method<&FTree::InsertWord>("InsertWord")
        .Method<&FTree::Filter>("Filter")
        .Method<&FTree::Validate>("Validate");
    // LoadBanWords is chosen by its signature through Pick. Both of its texts are optional, so a
    // script can pass nil for either list and the filter receives an empty optional.
    lua.Class<WordFilter>("WordFilter")
        .Constructor<>()
        .Singleton()
        .Method("LoadBanWords", Pick<void(const Text&, const Text&)>(&WordFilter::LoadBanWords))
        .Args("words, noSense")
        .Method<&WordFilter::LoadBanNameWords>("LoadBanNameWords")
        .Method<&WordFilter::FiltrateSensitiveWord>("FiltrateSensitiveWord")
        .Method<&WordFilter::HasntSensitiveWord>("HasntSensitiveWord")
        .Method<&WordFilter::HasntGameBandWord>("HasntGameBandWord");
    lua.Class<RegexFilter>("RegexFilter")
        .Constructor<>()
        .Singleton()
        .Method<&RegexFilter::HasntSensitiveWord>("HasntSensitiveWord")
        .Method<&RegexFilter::FiltrateSensitiveWord>("FiltrateSensitiveWord")
        .Method<&RegexFilter::UpdateRegexWords>("UpdateRegexWords")
        .Method<&RegexFilter::SetRegexOption>("SetRegexOption")
        .Method<&RegexFilter::GetRegexWords>("GetRegexWords");
}

}  // namespace

void BindTextFormats(script::Binder& lua) {
    BindFilters(lua);
    // The constructor's defaults argument may be left out and is then null. LoadFromCommandLine is
    // registered twice under one name, without and with an explicit command line, and in both
    // forms the parser may be omitted.
    lua.Class<Properties>("Properties")
        .Constructor<const Properties*>()
        .Args("defaults")
        .Defaults(nullptr)
        .Singleton()
        .Method<&Properties::LoadProperties>("LoadProperties")
        .Method<&Properties::ImportDbase>("ImportDbase")
        .Method<&Properties::ImportDbase2>("ImportDbase2")
        .Method("LoadFromText", Pick<void(ByteSpan)>(&Properties::LoadFromText))
        .Method("LoadFromCommandLine",
                [](Properties& self, const ScriptParser& parser) { self.LoadFromCommandLine(Adapt(parser)); })
        .Args("parser")
        .Defaults(nullptr)
        .Method("LoadFromCommandLine",
                [](Properties& self, std::string_view line, const ScriptParser& parser) {
                    // A parser that the script omitted arrives as null through the registered
                    // default, and Adapt passes it on as an empty callback.
                    self.LoadFromCommandLine(line, Adapt(parser));
                })
        .Args("commandLine, parser")
        .Defaults(nullptr)
        .Method<&Properties::SetProperty>("SetProperty")
        .Args("key, value")
        .Method<&Properties::GetProperty>("GetProperty")
        .Args("key, defaultValue")
        .Method<&Properties::Contains>("Contains")
        .Method<&Properties::GetPropertyInt>("GetPropertyInt")
        .Args("key, defaultValue")
        .Method<&Properties::GetPropertyBoolean>("GetPropertyBoolean")
        .Args("key, defaultValue")
        .Method<&Properties::IsTest>("IsTest")
        .Method<&Properties::SetAsTest>("SetAsTest");
    lua.Static("CsvHelper").Function<&CsvHelper::TryParse>("TryParse");
    lua.Class<CsvStandard>("CsvStandard")
        .Constructor<std::string_view>()
        .Method<&CsvStandard::ReadWhole>("ReadWhole")
        .Method<&CsvStandard::ReadLine>("ReadLine")
        .Method<&CsvStandard::Dispose>("Dispose");
    lua.Static("Radix36Util")
        .Function<&Radix36Util::ConvertTo36>("ConvertTo36")
        .Function<&Radix36Util::ConvertTo10>("ConvertTo10")
        .Function<&Radix36Util::ConvertTo32>("ConvertTo32")
        .Function<&Radix36Util::Convert32To10>("Convert32To10")
        .Function<&Radix36Util::ChangeDec>("ChangeDec");
}

}  // namespace pyrrin
