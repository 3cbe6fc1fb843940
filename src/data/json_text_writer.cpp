#include <fmt/compile.h>

#include <cmath>
#include <limits>

#include "base/unicode.h"
#include "data/json_text.h"
#include "data/value_list.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

template <class Number>
void AppendDigits(std::string& text, Number number) {
    char digits[32];
    text.append(digits, static_cast<std::size_t>(fmt::format_to(digits, FMT_COMPILE("{}"), number) - digits));
}

/// The shortest digits that read back the same. Those without a point are read as an integer, which has no negative
/// zero; from 1e16 up {fmt} uses an exponent, so they cannot wrap.
template <class Number>
void AppendFloating(std::string& text, Number number, char suffix) {
    if (!std::isfinite(number)) {
        text += "null";
        return;
    }
    AppendDigits(text, number);
    if (number == 0 && std::signbit(number)) text += ".0";
    text += suffix;
}

bool NeedsEscape(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '"' || c == '\\' || c == '<';
}

void AppendEscape(std::string& text, char c) {
    constexpr std::string_view CHARACTERS = "\b\t\n\f\r\"\\";
    constexpr std::string_view LETTERS = "btnfr\"\\";
    text += '\\';
    if (const std::size_t index = CHARACTERS.find(c); index != std::string_view::npos) {
        text += LETTERS[index];
    } else {
        text += fmt::format("u{:04X}", static_cast<int>(c));
    }
}

}  // namespace

std::string JsonText::Serialize(const Value& v) {
    return JsonTextWriter().Encode(v);
}

std::string JsonTextWriter::Encode(const Value& value) {
    writer_.clear();
    WriteValue(value);
    return std::move(writer_);
}

void JsonTextWriter::WriteBool(bool value) {
    Append(value ? "true" : "false");
}

void JsonTextWriter::WriteChar(char16_t value) {
    WriteString(ToUtf8(std::u16string_view(&value, 1)));
}

void JsonTextWriter::WriteInt8(std::int8_t value) {
    AppendDigits(writer_, int{value});
}

void JsonTextWriter::WriteUint8(std::uint8_t value) {
    AppendDigits(writer_, int{value});
}

void JsonTextWriter::WriteInt16(std::int16_t value) {
    AppendDigits(writer_, int{value});
}

void JsonTextWriter::WriteUint16(std::uint16_t value) {
    AppendDigits(writer_, int{value});
}

void JsonTextWriter::WriteInt32(std::int32_t value) {
    AppendDigits(writer_, value);
}

void JsonTextWriter::WriteUint32(std::uint32_t value) {
    AppendDigits(writer_, value);
    if (!InvalidIeee754(Decimal(value))) writer_ += 'U';
}

void JsonTextWriter::WriteInt64(std::int64_t value) {
    AppendDigits(writer_, value);
    if (!InvalidIeee754(Decimal(value))) writer_ += 'L';
}

void JsonTextWriter::WriteUint64(std::uint64_t value) {
    AppendDigits(writer_, value);
}

void JsonTextWriter::WriteFloat(float value) {
    AppendFloating(writer_, value, 'F');
}

void JsonTextWriter::WriteFixedFloat(Float value) {
    WriteInt64(value.internal_value);
}

void JsonTextWriter::WriteDouble(double value) {
    AppendFloating(writer_, value, 'D');
}

void JsonTextWriter::WriteDecimal(Decimal value) {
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
    writer_ += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!NeedsEscape(text[i])) continue;
        Append(text.substr(runStart, i - runStart));
        AppendEscape(writer_, text[i]);
        runStart = i + 1;
    }
    Append(text.substr(runStart));
    writer_ += '"';
}

template <class Items, class WriteItem>
void JsonTextWriter::WriteSeparated(char open, const Items& items, WriteItem writeItem, char close) {
    const NestingGuard nesting(depth_);
    writer_ += open;
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) writer_ += ',';
        writeItem(item);
    }
    writer_ += close;
}

void JsonTextWriter::WriteDbase(const StringDict& entries) {
    const auto writeMember = [this](const StringDict::Entry& entry) {
        WriteString(entry.key);
        writer_ += ':';
        WriteValue(entry.value);
    };
    WriteSeparated('{', entries, writeMember, '}');
}

void JsonTextWriter::WriteIntDictionary(const IntDict& dictionary) {
    const auto writeMember = [this](const IntDict::Entry& entry) {
        WriteString(std::to_string(entry.key));
        writer_ += ':';
        WriteValue(entry.value);
    };
    WriteSeparated('{', dictionary, writeMember, '}');
}

void JsonTextWriter::WriteArray(const ValueList& list) {
    const auto writeElement = [this](const Value& element) { WriteValue(element); };
    WriteSeparated('[', list, writeElement, ']');
}

}  // namespace pyrrin
