#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/singleton.h"
#include "data/value.h"
#include "services/filter/regex.h"

namespace pyrrin {

/// Screens text with one expression, the alternation of a list of patterns. Without any, every text passes.
/// A bad pattern raises at the first use after it was set.
class RegexFilter : public Singleton<RegexFilter> {
public:
    using Text = std::optional<std::string>;

    /// Holds the compiled expression for a filter, which must outlive it.
    class ThreadingRegex {
    public:
        explicit ThreadingRegex(const RegexFilter& parent) : parent_(parent) {}
        virtual ~ThreadingRegex() = default;

        /// Compiled on first use; null while the filter has no pattern.
        virtual const Regex* GetRegex();
        virtual bool HasBlockWords(const Text& text);
        /// Every match becomes "****".
        virtual Text WordsFilter(const Text& text);
        virtual Text ConvertToFilterWords(const Text& text) { return HasBlockWords(text) ? WordsFilter(text) : text; }

        int version = 0;  ///< For derived holders.

    private:
        const RegexFilter& parent_;
        std::optional<Regex> regex_;
    };

    using ThreadingRegexPtr = std::shared_ptr<ThreadingRegex>;
    using Creator = Callback<ThreadingRegexPtr(RegexFilter&)>;

    virtual ~RegexFilter() = default;

    virtual bool HasntSensitiveWord(const Text& text);
    virtual Text FiltrateSensitiveWord(const Text& text);
    /// Takes an array of strings, which stays shared.
    virtual void UpdateRegexWords(ValueListPtr words);
    /// Bits of Regex::Option.
    virtual void SetRegexOption(int options);
    virtual ValueListPtr GetRegexWords() const { return regexWords_; }
    /// Null when there is no word that is not empty.
    virtual Text GetPattern() const;

    int RegexOption() const { return regexOption_; }
    ThreadingRegexPtr GetThreadingRegex();
    void ClearThreadingRegexOnPatternChanged() { currRegex_.reset(); }

    /// The creator in use: "default" at first, then the one added last.
    static std::string& CurrThreadingRegexName();
    static ThreadingRegexPtr CreateThreadingRegex(RegexFilter& filter);
    /// A name that is taken raises. Holders that exist are kept.
    static void AddThreadingRegexCreator(std::string_view name, Creator creator);

private:
    int regexOption_ = Regex::IgnoreCase | Regex::ExplicitCapture;
    ValueListPtr regexWords_;
    ThreadingRegexPtr currRegex_;
};

}  // namespace pyrrin
