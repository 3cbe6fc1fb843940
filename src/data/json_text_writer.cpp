/*
 * Writes a Value tree as JSON text whose number suffixes tell the reader which kind to restore.
 * WriteValue picks a writer by kind; those for scalars are virtual, and containers come back to
 * WriteValue for their items through WriteSeparated. Output gathers in one buffer that is larger
 * than the text in it, so size_, not the length of the buffer, says where the text ends. Some
 * number writers call others, so an override can change more than one kind.
 */
#include <fmt/compile.h>

#include <array>
#include <cmath>
#include <limits>

#include "base/unicode.h"
#include "data/json_text.h"
#include "data/value_list.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

// Bytes from 0x80 up stay false, which lets the bytes of a multi-byte UTF-8 character pass
// unchanged.
constexpr std::array<bool, 256> NEEDS_ESCAPE = [] {
    std::array<bool, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = c < ' ' || c == '"' || c == '\\' || c == '<';
    return table;
}();

}  // namespace

std::string JsonText::Serialize(const Value& v) {
    // Growing a fresh buffer would take longer than filling it.
    thread_local JsonTextWriter writer;
    return writer.Encode(v);
}

std::string JsonTextWriter::Encode(const Value& value) {
    // Resetting the count is enough to start afresh. Older characters may remain in the buffer,
    // but they lie beyond size_ and are not copied out.
    size_ = 0;
    WriteValue(value);
    return writer_.substr(0, size_);
}

template <class Number>
void JsonTextWriter::AppendDigits(Number number) {
    // The digits are written straight into the buffer without a bounds check, so this must cover
    // the longest number. A double needs up to 24 characters, as in -1.7976931348623157e+308, and
    // an int64 up to 20.
    constexpr std::size_t LONGEST_NUMBER = 32;
    char* start = Reserve(LONGEST_NUMBER);
    size_ += static_cast<std::size_t>(fmt::format_to(start, FMT_COMPILE("{}"), number) - start);
}

/// The shortest digits that read back the same. Those without a point are read as an integer, which has no negative
/// zero; from 1e16 up {fmt} uses an exponent, so they cannot wrap.
template <class Number>
void JsonTextWriter::AppendFloating(Number number, char suffix) {
    if (!std::isfinite(number)) return Append("null");
    AppendDigits(number);
    // Negative zero comes out as -0.0D, and the point sends the reader down its floating path. A
    // plain 3.0 needs no point and becomes 3D.
    if (number == 0 && std::signbit(number)) Append(".0");
    Append(suffix);
}

void JsonTextWriter::AppendEscape(char c) {
    constexpr std::string_view CHARACTERS = "\b\t\n\f\r\"\\";
    constexpr std::string_view LETTERS = "btnfr\"\\";
    Append('\\');
    if (const std::size_t index = CHARACTERS.find(c); index != std::string_view::npos) {
        Append(LETTERS[index]);
    } else {
        Append(fmt::format("u{:04X}", static_cast<int>(c)));
    }
}

void JsonTextWriter::WriteBool(bool value) {
    Append(value ? "true" : "false");
}

void JsonTextWriter::WriteChar(char16_t value) {
    WriteString(ToUtf8(std::u16string_view(&value, 1)));
}

// The 8-bit and 16-bit integers carry no suffix, so they are read back as Int32.
void JsonTextWriter::WriteInt8(std::int8_t value) {
    AppendDigits(int{value});
}

void JsonTextWriter::WriteUint8(std::uint8_t value) {
    AppendDigits(int{value});
}

void JsonTextWriter::WriteInt16(std::int16_t value) {
    AppendDigits(int{value});
}

void JsonTextWriter::WriteUint16(std::uint16_t value) {
    AppendDigits(int{value});
}

void JsonTextWriter::WriteInt32(std::int32_t value) {
    AppendDigits(value);
}

void JsonTextWriter::WriteUint32(std::uint32_t value) {
    AppendDigits(value);
    if (!InvalidIeee754(Decimal(value))) Append('U');
}

void JsonTextWriter::WriteInt64(std::int64_t value) {
    AppendDigits(value);
    // A double keeps 15 decimal digits, so 5 becomes 5L but 1234567890123456, with 16, stays bare.
    // The reader still makes that an Int64, because it does not fit an Int32.
    if (!InvalidIeee754(Decimal(value))) Append('L');
}

void JsonTextWriter::WriteUint64(std::uint64_t value) {
    // Nothing marks the number as unsigned, so a small one such as 5 is read back as an Int32.
    AppendDigits(value);
}

void JsonTextWriter::WriteFloat(float value) {
    AppendFloating(value, 'F');
}

void JsonTextWriter::WriteFixedFloat(Float value) {
    // The raw internal value is written, not the number it represents, and it is read back as an
    // integer. An override of WriteInt64 applies here as well.
    WriteInt64(value.internal_value);
}

void JsonTextWriter::WriteDouble(double value) {
    AppendFloating(value, 'D');
}

void JsonTextWriter::WriteDecimal(Decimal value) {
    // Digits that a double cannot hold are lost here, and the text has the suffix of a double.
    WriteDouble(value.ToDouble());
}

bool JsonTextWriter::InvalidIeee754(Decimal value) const {
    return value.SignificantDigits() > std::numeric_limits<double>::digits10;
}

void JsonTextWriter::WriteValue(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Null: return Append("null");
    case ValueKind::Bool: return WriteBool(value.As<bool>());
    case ValueKind::Char: return WriteChar(value.As<char16_t>());
    case ValueKind::Int8: return WriteInt8(value.As<std::int8_t>());
    case ValueKind::Uint8: return WriteUint8(value.As<std::uint8_t>());
    case ValueKind::Int16: return WriteInt16(value.As<std::int16_t>());
    case ValueKind::Uint16: return WriteUint16(value.As<std::uint16_t>());
    case ValueKind::Int32: return WriteInt32(value.As<std::int32_t>());
    case ValueKind::Uint32: return WriteUint32(value.As<std::uint32_t>());
    case ValueKind::Int64: return WriteInt64(value.As<std::int64_t>());
    case ValueKind::Uint64: return WriteUint64(value.As<std::uint64_t>());
    case ValueKind::Single: return WriteFloat(value.As<float>());
    case ValueKind::Double: return WriteDouble(value.As<double>());
    case ValueKind::Fixed: return WriteFixedFloat(value.As<Float>());
    case ValueKind::Decimal: return WriteDecimal(value.As<Decimal>());
    case ValueKind::String: return WriteString(value.Text());
    case ValueKind::Record: return WriteDbase(*value.RecordRef().Data());
    case ValueKind::StringDict: return WriteDbase(value.StringDictRef());
    case ValueKind::IntDict: return WriteIntDictionary(value.IntDictRef());
    case ValueKind::Array:
    case ValueKind::List: return WriteArray(value.ListRef());
    default: Raise(ErrorKind::NotSupported, "无法序列化类型:{}", value.TypeName());
    }
}

void JsonTextWriter::WriteString(std::string_view text) {
    Append('"');
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!NEEDS_ESCAPE[static_cast<unsigned char>(text[i])]) continue;
        // Characters that need no escape are copied as whole runs: a<b is appended as a, the
        // escape and b. The last run is added after the loop.
        Append(text.substr(runStart, i - runStart));
        AppendEscape(text[i]);
        runStart = i + 1;
    }
    Append(text.substr(runStart));
    Append('"');
}

template <class Items, class WriteItem>
void JsonTextWriter::WriteSeparated(char open, const Items& items, WriteItem writeItem, char close) {
    const NestingGuard nesting(depth_);
    Append(open);
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) Append(',');
        writeItem(item);
    }
    Append(close);
}

void JsonTextWriter::WriteDbase(const StringDict& entries) {
    const auto writeMember = [this](const StringDict::Entry& entry) {
        WriteString(entry.key);
        Append(':');
        WriteValue(entry.value);
    };
    WriteSeparated('{', entries, writeMember, '}');
}

void JsonTextWriter::WriteIntDictionary(const IntDict& dictionary) {
    const auto writeMember = [this](const IntDict::Entry& entry) {
        // The key is quoted like a name, so the reader returns a record with the name "7" for the
        // key 7.
        WriteString(std::to_string(entry.key));
        Append(':');
        WriteValue(entry.value);
    };
    WriteSeparated('{', dictionary, writeMember, '}');
}

void JsonTextWriter::WriteArray(const ValueList& list) {
    // The element kind is not written; the reader derives it again from the elements.
    const auto writeElement = [this](const Value& element) { WriteValue(element); };
    WriteSeparated('[', list, writeElement, ']');
}

}  // namespace pyrrin
