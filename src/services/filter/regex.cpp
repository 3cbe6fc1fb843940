/*
 * Runs PCRE2 behind Regex in its 32-bit form. The constructor converts the UTF-8 pattern to
 * UTF-32, compiles it once and sets a heap limit; IsMatch and Replace convert their texts the same
 * way and run against that compiled code. Their result codes pass through CheckMatch, which
 * separates "no match" from a real failure.
 */
#include "services/filter/regex.h"

// The 8-bit build's 16-bit offsets cannot address a pattern of a few thousand Chinese words.
#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

#include <array>

#include "base/error.h"
#include "base/unicode.h"

namespace pyrrin {
namespace {

constexpr std::uint32_t HEAP_LIMIT_KIB = 64 * 1024;

// The pointer leads into the caller's string, which must stay alive and unchanged during the PCRE2
// call.
PCRE2_SPTR Units(const std::u32string& text) {
    return reinterpret_cast<PCRE2_SPTR>(text.c_str());
}

std::string ErrorText(int code) {
    std::array<char32_t, 256> text{};
    pcre2_get_error_message(code, reinterpret_cast<PCRE2_UCHAR*>(text.data()), text.size());
    return ToUtf8(text.data());
}

int CheckMatch(int result) {
    // PCRE2_ERROR_NOMATCH is -1 and the engine's failures lie below it, so "no match" is returned
    // while a limit that was hit raises.
    if (result < PCRE2_ERROR_NOMATCH) Raise(ErrorKind::InvalidOperation, "matching failed: {}", ErrorText(result));
    return result;
}

std::uint32_t CompileFlags(int options) {
    const auto flag = [options](Regex::Option option, std::uint32_t bit) { return (options & option) != 0 ? bit : 0; };
    // UCP makes classes such as \w and \d, and case folding, follow Unicode properties instead of
    // ASCII.
    return PCRE2_UTF | PCRE2_UCP | flag(Regex::IgnoreCase, PCRE2_CASELESS) | flag(Regex::Multiline, PCRE2_MULTILINE) |
           flag(Regex::ExplicitCapture, PCRE2_NO_AUTO_CAPTURE) | flag(Regex::Singleline, PCRE2_DOTALL) |
           flag(Regex::IgnorePatternWhitespace, PCRE2_EXTENDED);
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
    std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> limits{
        pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

Regex::Regex(std::string_view pattern, int options) : compiled_(std::make_unique<Compiled>()) {
    const std::u32string units = ToUtf32(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled_->code.reset(pcre2_compile(Units(units), units.size(), CompileFlags(options), &error, &offset, nullptr));
    if (!compiled_->code) Raise(ErrorKind::InvalidArgument, "bad pattern at {}: {}", offset, ErrorText(error));
    pcre2_set_heap_limit(compiled_->limits.get(), HEAP_LIMIT_KIB);
}

// Defined here because unique_ptr can only delete Compiled where that type is complete.
Regex::~Regex() = default;

bool Regex::IsMatch(std::string_view text) const {
    const std::u32string subject = ToUtf32(text);
    // One pair of offsets is enough, as only the outcome counts. A pattern with captures then
    // yields 0 for "matched, but not all pairs fit", which is why the test below is >= 0.
    pcre2_match_data* match = pcre2_match_data_create(1, nullptr);
    const int result =
        pcre2_match(compiled_->code.get(), Units(subject), subject.size(), 0, 0, match, compiled_->limits.get());
    // Released before CheckMatch, which may raise and would leak it.
    pcre2_match_data_free(match);
    return CheckMatch(result) >= 0;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    const std::u32string subject = ToUtf32(text);
    const std::u32string with = ToUtf32(replacement);
    // At worst there is an empty match at every position and another on every character.
    std::u32string result((subject.size() + 1) * (2 * with.size() + 1), 0);
    // Capacity going in, length without the terminating zero coming out. The zero needs room too:
    // "ab" with an empty replacement gets 3 units, two for the text and one for the zero.
    PCRE2_SIZE length = result.size();
    CheckMatch(pcre2_substitute(compiled_->code.get(), Units(subject), subject.size(), 0,
                                PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL, nullptr, compiled_->limits.get(),
                                Units(with), with.size(), reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length));
    result.resize(length);
    return ToUtf8(result);
}

}  // namespace pyrrin
