#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"
#include "data/record_builder.h"
#include "data/value.h"

namespace pyrrin {

/// The framework's JSON dialect, whose number suffixes keep kinds apart (docs/formats/json.md). It is the text form of
/// records. For standard JSON see `Json`.
struct JsonText {
    static std::string Serialize(const Value& v);

    /// An empty text gives null. For a T other than Value null gives T's empty value, and another kind raises.
    template <class T = Value>
    static T Deserialize(std::string_view jsonText);
};

/// Writes one line without white space. Override a writer to change how that kind looks.
class JsonTextWriter {
public:
    virtual ~JsonTextWriter() = default;

    std::string Encode(const Value& value);

    virtual void WriteBool(bool value);
    virtual void WriteChar(char16_t value);
    virtual void WriteInt8(std::int8_t value);
    virtual void WriteUint8(std::uint8_t value);
    virtual void WriteInt16(std::int16_t value);
    virtual void WriteUint16(std::uint16_t value);
    virtual void WriteInt32(std::int32_t value);
    virtual void WriteUint32(std::uint32_t value);
    virtual void WriteInt64(std::int64_t value);
    virtual void WriteUint64(std::uint64_t value);
    virtual void WriteFloat(float value);
    virtual void WriteFixedFloat(Float value);
    virtual void WriteDouble(double value);
    virtual void WriteDecimal(Decimal value);

protected:
    /// Whether a trip through a double would change the number. Such a number gets no suffix.
    virtual bool InvalidIeee754(Decimal value) const;

    void Append(std::string_view text) { size_ += text.copy(Reserve(text.size()), text.size()); }
    void Append(char c) {
        *Reserve(1) = c;
        ++size_;
    }

private:
    char* Reserve(std::size_t count) {
        if (count > writer_.size() - size_) writer_.resize(2 * (size_ + count));
        return writer_.data() + size_;
    }

    template <class Number>
    void AppendDigits(Number number);
    template <class Number>
    void AppendFloating(Number number, char suffix);
    void AppendEscape(char c);

    void WriteValue(const Value& value);
    void WriteString(std::string_view text);
    void WriteDbase(const StringDict& entries);
    void WriteIntDictionary(const IntDict& dictionary);
    void WriteArray(const ValueList& list);
    template <class Items, class WriteItem>
    void WriteSeparated(char open, const Items& items, WriteItem writeItem, char close);

    /// Holds `size_` characters, and keeps its room from one Encode to the next.
    std::string writer_;
    std::size_t size_ = 0;
    int depth_ = 0;
};

/// Reads one value from a text that must outlive the reader, and does not look at what follows it.
class JsonTextReader {
public:
    enum class Token {
        None = -1,
        ObjectOpen,
        ObjectClose,
        ArrayOpen,
        ArrayClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    explicit JsonTextReader(std::string_view json) : jsonText_(json) {}

    Value Decode();

private:
    struct Type;
    class CommonType;

    Token TakeNextToken();
    Token LookAhead();
    Token NextToken();
    void ConsumeToken() { lookAheadToken_ = Token::None; }
    bool SkipChar(char c);
    bool SkipWord(std::string_view word);
    bool SkipToItem(Token close);

    Value ParseValue(Type& type);
    Value ParseObject();
    Value ParseArray(Type& type);
    Value ParseNumber();
    /// Valid until the next call.
    std::string_view ParseString();
    void ParseEscapes();
    void ParseCodeUnit(std::u16string& units);

    [[noreturn]] void RaiseAt(std::string_view problem, std::size_t offset) const;
    [[noreturn]] void RaiseUnrecognizedToken() const;
    [[noreturn]] void RaiseUnterminatedString() const;

    std::string_view jsonText_;
    std::size_t seek_ = 0;
    std::size_t tokenStart_ = 0;
    Token lookAheadToken_ = Token::None;
    std::string tmp_;
    int lineNo_ = 1;
    int depth_ = 0;
    RecordBuilder records_;
};

template <class T>
T JsonText::Deserialize(std::string_view jsonText) {
    return JsonTextReader(jsonText).Decode().AsOr<T>();
}

}  // namespace pyrrin
