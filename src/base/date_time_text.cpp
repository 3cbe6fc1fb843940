#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/date_time.h"
#include "base/error.h"
#include "base/text.h"

namespace pyrrin {
namespace {

constexpr std::string_view FIELD_LETTERS = "yMdHhmsft";
constexpr std::size_t FRACTION_DIGITS = 7;
constexpr std::size_t SHORT_NAME = 3;
/// A two-digit year is the latest one up to this that ends in those digits.
constexpr int LAST_SHORT_YEAR = 2049;

constexpr std::string_view MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view WEEKDAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view HALF_DAYS[] = {"AM", "PM"};

constexpr std::pair<std::string_view, std::string_view> STANDARD_PATTERNS[] = {
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"d", "MM/dd/yyyy"},
    {"D", "dddd, dd MMMM yyyy"},
    {"f", "dddd, dd MMMM yyyy HH:mm"},
    {"F", "dddd, dd MMMM yyyy HH:mm:ss"},
    {"mM", "MMMM dd"},
    {"rR", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"yY", "yyyy MMMM"},
};

/// A run of one field letter, or a literal character when `count` is 0.
struct Token {
    char letter;
    std::size_t count = 0;

    /// The names that the field is written with; none for a number.
    std::span<const std::string_view> Names() const {
        if (letter == 't') return HALF_DAYS;
        if (letter == 'M' && count >= SHORT_NAME) return MONTHS;
        if (letter == 'd' && count >= SHORT_NAME) return WEEKDAYS;
        return {};
    }

    std::string_view Shorten(std::string_view name) const { return count > SHORT_NAME ? name : name.substr(0, count); }

    /// The least number of digits.
    std::size_t Width() const { return letter == 'y' || letter == 'f' ? count : std::min<std::size_t>(count, 2); }
};

[[noreturn]] void RaiseBadPattern(std::string_view pattern) {
    Raise(ErrorKind::NumberFormat, "\"{}\" is no date pattern", pattern);
}

std::string_view Expand(std::string_view pattern) {
    if (pattern.size() > 1) return pattern;
    // The empty text is found in the first entry, which makes that the default.
    for (const auto& [letters, expanded] : STANDARD_PATTERNS) {
        if (letters.find(pattern) != std::string_view::npos) return expanded;
    }
    RaiseBadPattern(pattern);
}

std::vector<Token> Tokenise(std::string_view shortPattern) {
    const std::string_view pattern = Expand(shortPattern);
    std::vector<Token> tokens;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            if (++i == pattern.size()) RaiseBadPattern(pattern);
            tokens.push_back({pattern[i]});
        } else if (quote ? c == quote : c == '\'' || c == '"') {
            quote = quote ? '\0' : c;
        } else if (!quote && FIELD_LETTERS.find(c) != std::string_view::npos) {
            const std::size_t count = std::min(pattern.find_first_not_of(c, i), pattern.size()) - i;
            if (count > FRACTION_DIGITS) RaiseBadPattern(pattern);
            tokens.push_back({c, count});
            i += count - 1;
        } else if (quote || c != '%') {
            tokens.push_back({c});
        }
    }
    if (quote) RaiseBadPattern(pattern);
    return tokens;
}

/// The ticks that the last of `digits` decimals stands for.
int FractionUnit(std::size_t digits) {
    int unit = 1;
    for (; digits < FRACTION_DIGITS; ++digits) unit *= 10;
    return unit;
}

/// A number, or an index into the token's names.
int FieldValue(const DateTime& date, const Token& token) {
    const bool named = !token.Names().empty();
    switch (token.letter) {
    case 'y': return token.count <= 2 ? date.Year() % 100 : date.Year();
    case 'M': return named ? date.Month() - 1 : date.Month();
    case 'd': return named ? date.DayOfWeek() : date.Day();
    case 'H': return date.Hour();
    case 'h': return (date.Hour() + 11) % 12 + 1;
    case 'm': return date.Minute();
    case 's': return date.Second();
    case 't': return date.Hour() / 12;
    default: return static_cast<int>(date.Ticks() % DateTime::TICKS_PER_SECOND) / FractionUnit(token.count);
    }
}

/// Takes what FieldValue would give from the front of `text`.
std::optional<int> TakeField(std::string_view& text, const Token& token) {
    const auto names = token.Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = token.Shorten(names[i]);
        if (!EqualsIgnoreCase(text.substr(0, name.size()), name)) continue;
        text.remove_prefix(name.size());
        return static_cast<int>(i);
    }
    if (!names.empty()) return std::nullopt;

    const std::size_t most = token.letter == 'f' ? token.count : std::max<std::size_t>(token.Width(), 2);
    const std::size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    if (digits < token.Width()) return std::nullopt;
    int value = 0;
    for (const char digit : text.substr(0, digits)) value = value * 10 + (digit - '0');
    text.remove_prefix(digits);
    return value;
}

struct ParsedFields {
    std::optional<int> year, month, day, hour, hourOfHalf, half;
    int minute = 0, second = 0, fraction = 0;

    void Store(const Token& token, int value) {
        const bool named = !token.Names().empty();
        switch (token.letter) {
        case 'y': year = token.count <= 2 ? LAST_SHORT_YEAR - (LAST_SHORT_YEAR - value) % 100 : value; break;
        case 'M': month = named ? value + 1 : value; break;
        case 'd': day = named ? day : value; break;
        case 'H': hour = value; break;
        case 'h': hourOfHalf = value; break;
        case 'm': minute = value; break;
        case 's': second = value; break;
        case 't': half = value; break;
        default: fraction = value * FractionUnit(token.count); break;
        }
    }

    std::optional<DateTime> ToDate(const DateTime& today) const {
        try {
            const DateTime whole(year.value_or(today.Year()), month.value_or(year ? 1 : today.Month()),
                                 day.value_or(year || month ? 1 : today.Day()),
                                 hour.value_or(hourOfHalf.value_or(0) % 12 + half.value_or(0) * 12), minute, second);
            return DateTime(whole.Ticks() + fraction);
        } catch (const Error&) {
            return std::nullopt;
        }
    }
};

std::optional<DateTime> Parse(std::string_view text, const std::vector<Token>& tokens, const DateTime& today) {
    ParsedFields fields;
    std::vector<std::pair<Token, int>> taken;
    for (const Token& token : tokens) {
        if (token.count == 0) {
            if (!text.starts_with(token.letter)) return std::nullopt;
            text.remove_prefix(1);
            continue;
        }
        const std::optional<int> value = TakeField(text, token);
        if (!value) return std::nullopt;
        fields.Store(token, *value);
        taken.emplace_back(token, *value);
    }
    const std::optional<DateTime> date = text.empty() ? fields.ToDate(today) : std::nullopt;
    // This catches a wrong weekday, a thirteenth hour of the half day, and a field given twice in two ways.
    const auto agrees = [&](const auto& field) { return FieldValue(*date, field.first) == field.second; };
    return date && std::all_of(taken.begin(), taken.end(), agrees) ? date : std::nullopt;
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokenise(pattern)) {
        if (token.count == 0) {
            text += token.letter;
        } else if (const auto names = token.Names(); names.empty()) {
            text += fmt::format("{:0{}}", FieldValue(*this, token), token.Width());
        } else {
            text += token.Shorten(names[static_cast<std::size_t>(FieldValue(*this, token))]);
        }
    }
    return text;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTime today) {
    const std::optional<DateTime> date = Parse(text, Tokenise(pattern), today);
    if (!date) Raise(ErrorKind::NumberFormat, "\"{}\" is no date of the form \"{}\"", text, pattern);
    return *date;
}

}  // namespace pyrrin
