/*
 * Screens text with a single expression built from the word list. A check fetches the holder, made
 * on demand by the current creator, and the holder joins the words through GetPattern and compiles
 * them at its first use. Changing the words or the options drops the holder, so the next check
 * starts afresh. The creators and the current name are shared by the whole program.
 */
#include "services/filter/regex_filter.h"

#include "base/ordered_map.h"
#include "data/value_list.h"

namespace pyrrin {
namespace {

constexpr std::string_view DEFAULT_CREATOR = "default";

struct Creators : Singleton<Creators> {
    std::string current{DEFAULT_CREATOR};
    OrderedMap<std::string, RegexFilter::Creator> all;
};

}  // namespace

const Regex* RegexFilter::ThreadingRegex::GetRegex() {
    const Text pattern = parent_.GetPattern();
    if (!pattern) return nullptr;
    // Once compiled, the expression is kept whatever the filter's words and options become, so
    // every change to them has to drop the holder. If compiling raises, nothing is stored and the
    // next use tries again.
    if (!regex_) regex_.emplace(*pattern, parent_.RegexOption());
    return &*regex_;
}

bool RegexFilter::ThreadingRegex::HasBlockWords(const Text& text) {
    const Regex* regex = GetRegex();
    // Without a pattern a null text passes; with one it raises.
    return regex && regex->IsMatch(Require(text, "text"));
}

RegexFilter::Text RegexFilter::ThreadingRegex::WordsFilter(const Text& text) {
    const Regex* regex = GetRegex();
    return regex ? regex->Replace(Require(text, "text"), "****") : text;
}

bool RegexFilter::HasntSensitiveWord(const Text& text) {
    // The copied pointer keeps the holder alive even if the filter drops its own during the call.
    const ThreadingRegexPtr holder = GetThreadingRegex();
    return !holder || !holder->HasBlockWords(text);
}

RegexFilter::Text RegexFilter::FiltrateSensitiveWord(const Text& text) {
    const ThreadingRegexPtr holder = GetThreadingRegex();
    return holder ? holder->WordsFilter(text) : text;
}

void RegexFilter::UpdateRegexWords(ValueListPtr words) {
    regexWords_ = std::move(words);
    // Only a call such as this one renews the expression; editing the shared list in place does
    // not reach one that is already compiled.
    ClearThreadingRegexOnPatternChanged();
}

void RegexFilter::SetRegexOption(int options) {
    regexOption_ = options;
    ClearThreadingRegexOnPatternChanged();
}

RegexFilter::Text RegexFilter::GetPattern() const {
    const ValueListPtr words = GetRegexWords();
    if (!words) return std::nullopt;
    std::string pattern;
    for (const Value& word : *words) {
        const std::string_view text = word.Text();
        // Empty words are left out because an empty alternative matches any text: "a", "" and "b"
        // give "a|b". The words go in unescaped, as patterns of their own.
        if (!text.empty()) pattern.append(pattern.empty() ? "" : "|").append(text);
    }
    return pattern.empty() ? Text() : std::move(pattern);
}

RegexFilter::ThreadingRegexPtr RegexFilter::GetThreadingRegex() {
    if (!currRegex_) currRegex_ = CreateThreadingRegex(*this);
    return currRegex_;
}

std::string& RegexFilter::CurrThreadingRegexName() {
    return Creators::I().current;
}

RegexFilter::ThreadingRegexPtr RegexFilter::CreateThreadingRegex(RegexFilter& filter) {
    const Creators& creators = Creators::I();
    if (creators.current == DEFAULT_CREATOR) return std::make_shared<ThreadingRegex>(filter);
    const Creator* creator = creators.all.Find(creators.current);
    // The name can be set freely through CurrThreadingRegexName, so it need not belong to any
    // creator.
    if (!creator) Raise(ErrorKind::KeyNotFound, "there is no creator named {}", creators.current);
    return (*creator)(filter);
}

void RegexFilter::AddThreadingRegexCreator(std::string_view name, Creator creator) {
    Creators& creators = Creators::I();
    // Tested before anything is changed, so a refused name leaves the current creator in place.
    if (creators.all.Contains(name)) Raise(ErrorKind::InvalidArgument, "there is already a creator named {}", name);
    creators.all.Set(name, std::move(creator));
    creators.current = name;
}

}  // namespace pyrrin
