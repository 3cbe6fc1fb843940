/*
 * Parses the JSON dialect by recursive descent, with one token of lookahead. Decode enters
 * ParseValue, which takes a token and hands over to the parser for that kind, and objects and
 * arrays call ParseValue again for their items. The tokenizer marks where a token starts and
 * leaves the rest of a string or number to its parser, so seek_ and tokenStart_ must be used
 * before another token is read. Along with the value, ParseValue reports its type, from which
 * ParseArray works out the element type of the array.
 */
#include <utility>
#include <vector>

#include "base/unicode.h"
#include "data/json_number.h"
#include "data/json_text.h"
#include "data/value_list.h"

namespace pyrrin {
namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A character that is no hexadecimal digit counts as 0.
unsigned ParseSingleChar(char32_t c, unsigned multiplier) {
    if (c >= '0' && c <= '9') return (c - '0') * multiplier;
    if (c >= 'A' && c <= 'F') return (c - 'A' + 10) * multiplier;
    if (c >= 'a' && c <= 'f') return (c - 'a' + 10) * multiplier;
    return 0;
}

/// Wraps on overflow. A sign may stand anywhere, and the last one counts.
std::int64_t CreateLong(std::string_view text) {
    std::uint64_t magnitude = 0;
    bool negative = false;
    for (const char c : text) {
        if (IsAsciiDigit(c)) {
            magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        } else {
            negative = c == '-';
        }
    }
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

}  // namespace

/// A kind inside `rank` levels of arrays.
struct JsonTextReader::Type {
    ValueKind kind = ValueKind::Any;
    int rank = 0;

    bool operator==(const Type&) const = default;

    bool Nullable() const { return rank > 0 || CanBeNull(kind); }

    /// A value array stands for every array whose elements are objects.
    bool Accepts(Type other) const {
        // The value array is {Any, 1}. It accepts {Int32, 2}, because the elements of that are
        // arrays and arrays are nullable.
        const bool isValueArray = kind == ValueKind::Any && rank == 1;
        return *this == other || (isValueArray && other.rank > 0 && Type{other.kind, other.rank - 1}.Nullable());
    }
};

/// The element type of an array: that of its first element for as long as the others agree, else Any.
class JsonTextReader::CommonType {
public:
    // The order of the tests lets the type widen but not narrow: {Int32, 2} followed by {Any, 1}
    // becomes {Any, 1}, and a further {Int32, 2} leaves it so. Once the type has fallen back to
    // plain Any, no later element changes it.
    void Include(Type element) {
        if (element.kind == ValueKind::Null) {
            // A null fits a type that can hold it, so [[1], null] remains an array of Int32
            // arrays. A null in first place settles on Any, even if strings follow.
            if (!type_.Nullable()) type_ = {};
        } else if (!started_ || element.Accepts(type_)) {
            type_ = element;
        } else if (!type_.Accepts(element)) {
            type_ = {};
        }
        started_ = true;
    }

    Type Result() const { return type_; }

private:
    Type type_;
    bool started_ = false;
};

Value JsonTextReader::Decode() {
    Type type;
    // Only a text of length zero counts as null here. One of mere white space reaches the
    // tokenizer and raises at its end.
    return jsonText_.empty() ? Value() : ParseValue(type);
}

JsonTextReader::Token JsonTextReader::TakeNextToken() {
    while (seek_ < jsonText_.size()) {
        tokenStart_ = seek_;
        const char c = jsonText_[seek_++];
        switch (c) {
        case '\n': ++lineNo_; continue;
        case ' ':
        case '\t':
        case '\r': continue;
        case '{': return Token::ObjectOpen;
        case '}': return Token::ObjectClose;
        case '[': return Token::ArrayOpen;
        case ']': return Token::ArrayClose;
        case ':': return Token::Colon;
        case ',': return Token::Comma;
        case '"': return Token::String;
        default: break;
        }
        // One character is enough to pick the branch. ParseNumber starts over at tokenStart_
        // because it needs this character too, whereas ParseString goes on from seek_, just past
        // the opening quote.
        if (IsAsciiDigit(c) || c == '+' || c == '-' || c == '.') return Token::Number;
        if (SkipWord("true")) return Token::True;
        if (SkipWord("false")) return Token::False;
        if (SkipWord("null")) return Token::Null;
        RaiseAt("Could not find token at index ", tokenStart_);
    }
    Raise(ErrorKind::BadData, "Reached end of string unexpectedly at line {}", lineNo_);
}

inline JsonTextReader::Token JsonTextReader::LookAhead() {
    if (lookAheadToken_ == Token::None) lookAheadToken_ = TakeNextToken();
    return lookAheadToken_;
}

inline JsonTextReader::Token JsonTextReader::NextToken() {
    const Token token = LookAhead();
    ConsumeToken();
    return token;
}

/// Spares the tokenizer for the punctuation of compact text. No token may be waiting.
inline bool JsonTextReader::SkipChar(char c) {
    const bool found = seek_ < jsonText_.size() && jsonText_[seek_] == c;
    seek_ += found;
    return found;
}

bool JsonTextReader::SkipWord(std::string_view word) {
    if (!jsonText_.substr(tokenStart_).starts_with(word)) return false;
    seek_ = tokenStart_ + word.size();
    return true;
}

/// Skips any number of commas. False, with the bracket consumed, when the container ends there.
bool JsonTextReader::SkipToItem(Token close) {
    SkipChar(',');
    while (LookAhead() == Token::Comma) ConsumeToken();
    // The token found stays waiting for the caller's NextToken. As commas are skipped but not
    // demanded, [1 2] and [,1,,2,] both give two elements.
    if (lookAheadToken_ != close) return true;
    ConsumeToken();
    return false;
}

Value JsonTextReader::ParseValue(Type& type) {
    const auto typed = [&type](Value value) {
        type = {value.Kind()};
        return value;
    };
    switch (NextToken()) {
    // An array sets the type itself, since the kind of the finished value would not tell how
    // deeply it is nested.
    case Token::ArrayOpen: return ParseArray(type);
    case Token::ObjectOpen: return typed(ParseObject());
    case Token::String: return typed(SharedString::Decode(ParseString()));
    case Token::Number: return typed(ParseNumber());
    case Token::True: return typed(true);
    case Token::False: return typed(false);
    case Token::Null: return typed(nullptr);
    default: RaiseUnrecognizedToken();
    }
}

Value JsonTextReader::ParseObject() {
    const NestingGuard nesting(depth_);
    DbasePtr record = records_.BeginRecord();
    while (SkipToItem(Token::ObjectClose)) {
        if (NextToken() != Token::String) RaiseUnrecognizedToken();
        // The name becomes a SharedString before the value is parsed, because a string in that
        // value would overwrite the buffer that ParseString returns a view of.
        SharedString name = records_.Key(ParseString());
        if (!SkipChar(':') && NextToken() != Token::Colon) RaiseAt("Expected colon at index ", tokenStart_ + 1);
        Type type;
        record->Data()->Set(std::move(name), ParseValue(type));
    }
    records_.EndRecord(*record);
    return record;
}

Value JsonTextReader::ParseArray(Type& type) {
    const NestingGuard nesting(depth_);
    std::vector<Value> elements;
    CommonType common;
    while (SkipToItem(Token::ArrayClose)) {
        elements.push_back(ParseValue(type));
        common.Include(type);
    }
    const Type element = common.Result();
    // Up to here the parameter held the type of the latest element; now it gets that of this
    // array. For [[1], [2]] the common type is {Int32, 1} and the result {Int32, 2}, while the
    // list itself is only told that its elements are arrays.
    type = {element.kind, element.rank + 1};
    return ValueList::ArrayOf(element.rank > 0 ? ValueKind::Array : element.kind, std::move(elements));
}

Value JsonTextReader::ParseNumber() {
    bool floating = false;
    std::size_t end = tokenStart_;
    for (; end < jsonText_.size(); ++end) {
        const char c = jsonText_[end];
        if (IsAsciiDigit(c)) continue;
        if (c == '.' || c == 'e' || c == 'E') {
            floating = true;
        } else if (c != '+' && c != '-') {
            break;
        }
    }
    seek_ = end;
    const std::string_view text = jsonText_.substr(tokenStart_, end - tokenStart_);
    const char suffix = seek_ < jsonText_.size() ? jsonText_[seek_] : '\0';
    // The suffix is consumed even where a point or exponent has the say: 1.5L gives a double, just
    // like 1.5D.
    if (suffix == 'D' || suffix == 'F' || suffix == 'L' || suffix == 'U') ++seek_;

    if (floating) {
        const double number = ParseJsonDouble(text);
        return suffix == 'F' ? Value(static_cast<float>(number)) : Value(number);
    }
    const std::int64_t number = CreateLong(text);
    switch (suffix) {
    case 'D': return static_cast<double>(number);
    case 'F': return static_cast<float>(number);
    case 'L': return number;
    case 'U': return static_cast<std::uint32_t>(number);
    // Without a suffix the size decides: 2147483647 becomes an Int32 and 2147483648 an Int64.
    default: return std::in_range<std::int32_t>(number) ? Value(static_cast<std::int32_t>(number)) : Value(number);
    }
}

std::string_view JsonTextReader::ParseString() {
    tmp_.clear();
    for (;;) {
        const std::size_t start = seek_;
        std::size_t end = start;
        while (end < jsonText_.size() && jsonText_[end] != '"' && jsonText_[end] != '\\') ++end;
        if (end == jsonText_.size()) RaiseUnterminatedString();

        const std::string_view run = jsonText_.substr(start, end - start);
        if (jsonText_[end] == '"') {
            seek_ = end + 1;
            // Text without escapes is returned as a view of the input and is not copied. Otherwise
            // the pieces have been gathered in tmp_, and this last run completes them.
            return tmp_.empty() ? run : std::string_view(tmp_ += run);
        }
        tmp_ += run;
        seek_ = end;
        ParseEscapes();
    }
}

/// Takes a whole run of escapes, because two of them may make up one character.
void JsonTextReader::ParseEscapes() {
    constexpr std::u32string_view LETTERS = U"\"\\/bfnrt";
    constexpr std::u16string_view CHARACTERS = u"\"\\/\b\f\n\r\t";
    std::u16string units;
    while (jsonText_.substr(seek_).starts_with('\\')) {
        if (++seek_ == jsonText_.size()) RaiseUnterminatedString();
        const char32_t letter = NextCodePoint(jsonText_, seek_);
        if (letter == 'u') {
            ParseCodeUnit(units);
        } else if (const std::size_t index = LETTERS.find(letter); index != std::u32string_view::npos) {
            // A letter that is not in the list adds nothing, so the backslash and the letter both
            // vanish.
            units += CHARACTERS[index];
        }
    }
    // Converted together, D83D and DE00 form the single character U+1F600; one at a time, neither
    // half would be a character.
    tmp_ += ToUtf8(units);
}

/// Takes nothing when fewer than four characters are left.
void JsonTextReader::ParseCodeUnit(std::u16string& units) {
    std::size_t position = seek_;
    unsigned unit = 0;
    for (unsigned multiplier = 0x1000; multiplier > 0; multiplier /= 16) {
        if (position == jsonText_.size()) return;
        const char32_t c = NextCodePoint(jsonText_, position);
        unit += ParseSingleChar(c, multiplier);
        // The four places count UTF-16 units, of which a character above 0xFFFF fills two. Plain
        // digits such as 0041 add 0, 0, 4 * 16 and 1, which makes 65, the letter A.
        if (c > 0xFFFF) multiplier /= 16;
    }
    units += static_cast<char16_t>(unit);
    seek_ = position;
}

void JsonTextReader::RaiseAt(std::string_view problem, std::size_t offset) const {
    // The byte offset is turned into UTF-16 units, so an é before the error counts as one although
    // it takes two bytes.
    Raise(ErrorKind::BadData, "{}{} at line {}", problem, Utf16Length(jsonText_.substr(0, offset)), lineNo_);
}

void JsonTextReader::RaiseUnrecognizedToken() const {
    RaiseAt("Unrecognized token at index", seek_);
}

void JsonTextReader::RaiseUnterminatedString() const {
    Raise(ErrorKind::BadData, "Unexpectedly reached end of string at line {}", lineNo_);
}

}  // namespace pyrrin
