#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pyrrin {

/// A compiled regular expression over Unicode text. A match that runs into one of the engine's limits raises
/// rather than counting as no match.
class Regex {
public:
    /// Bits of `options`; the others are ignored.
    enum Option { IgnoreCase = 1, Multiline = 2, ExplicitCapture = 4, Singleline = 16, IgnorePatternWhitespace = 32 };

    /// A malformed pattern raises InvalidArgument.
    Regex(std::string_view pattern, int options);
    ~Regex();

    bool IsMatch(std::string_view text) const;
    /// Every match becomes `replacement`, taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::unique_ptr<Compiled> compiled_;
};

}  // namespace pyrrin
