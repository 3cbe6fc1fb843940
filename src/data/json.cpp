#include "data/json.h"

// The library's stacks add to a null pointer before their first allocation, which the sanitizer would report.
#ifdef __clang__
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#ifdef __clang__
#pragma clang attribute pop
#endif

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <deque>
#include <utility>

#include "base/singleton.h"
#include "base/text.h"
#include "base/unicode.h"
#include "data/json_number.h"
#include "data/record_builder.h"

namespace pyrrin {
namespace {

struct Settings : Singleton<Settings> {
    std::atomic<Json::ObjectType> defaultObjectType = Json::ObjectType::StringDict;
};

template <class Integer>
bool ParseWhole(std::string_view text, Integer& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Value ParseNumber(std::string_view text) {
    if (std::int64_t number = 0; ParseWhole(text, number)) {
        return std::in_range<std::int32_t>(number) ? Value(static_cast<std::int32_t>(number)) : Value(number);
    }
    if (std::uint64_t number = 0; ParseWhole(text, number)) return number;
    return ParseJsonDouble(text);
}

ValueKind CommonKind(std::span<const Value> elements) {
    ValueKind common = ValueKind::Any;
    bool hasNull = false;
    for (const Value& element : elements) {
        if (element.IsNull()) {
            hasNull = true;
        } else if (common == ValueKind::Any) {
            common = element.Kind();
        } else if (common != element.Kind()) {
            return ValueKind::Any;
        }
    }
    return hasNull && !CanBeNull(common) ? ValueKind::Any : common;
}

/// Keeps the values read so far on a stack; a container takes its own off the top when it ends.
class ValueBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ValueBuilder> {
public:
    explicit ValueBuilder(Json::ObjectType objects) : objects_(objects) {}

    Value Root() const { return stack_.back(); }

    bool Null() { return Push(nullptr); }
    bool Bool(bool value) { return Push(value); }
    bool RawNumber(const char* text, std::size_t size, bool) { return Push(ParseNumber({text, size})); }
    bool String(const char* text, std::size_t size, bool) { return Push(SharedString::Decode({text, size})); }
    bool Key(const char* text, std::size_t size, bool) { return Push(records_.Key({text, size})); }

    bool StartObject() { return Enter(); }
    bool StartArray() { return Enter(); }

    bool EndObject(std::size_t count) {
        const auto record = Dbase::WithRoom(static_cast<int>(count));
        const std::size_t first = stack_.size() - 2 * count;
        for (std::size_t i = first; i < stack_.size(); i += 2)
            record->Data()->Set(stack_[i].Text(), std::move(stack_[i + 1]));
        return Leave(first, objects_ == Json::ObjectType::Record ? Value(record) : Value(record->Data()));
    }

    bool EndArray(std::size_t count) {
        const std::span<Value> top = std::span(stack_).last(count);
        const ValueKind kind = CommonKind(top);
        std::vector<Value> elements(std::make_move_iterator(top.begin()), std::make_move_iterator(top.end()));
        return Leave(stack_.size() - count, ValueList::ArrayOf(kind, std::move(elements)));
    }

private:
    bool Push(Value value) {
        stack_.push_back(std::move(value));
        return true;
    }

    bool Enter() {
        levels_.emplace_back(depth_);
        return true;
    }

    bool Leave(std::size_t first, Value container) {
        levels_.pop_back();
        stack_.resize(first);
        return Push(std::move(container));
    }

    Json::ObjectType objects_;
    std::vector<Value> stack_;
    RecordBuilder records_;
    int depth_ = 0;
    std::deque<NestingGuard> levels_;
};

template <class Writer>
class ValuePrinter {
public:
    explicit ValuePrinter(Writer& writer) : writer_(writer) {}

    void Print(const Value& value) {
        switch (value.Kind()) {
        case ValueKind::Null: writer_.Null(); break;
        case ValueKind::Bool: writer_.Bool(value.As<bool>()); break;
        case ValueKind::Char: PrintString(value.ToString()); break;
        case ValueKind::String: PrintString(value.Text()); break;
        case ValueKind::Uint64: writer_.Uint64(value.As<std::uint64_t>()); break;
        case ValueKind::Single: PrintFloating(value.As<float>()); break;
        case ValueKind::Double:
        case ValueKind::Fixed: PrintFloating(value.ToDouble()); break;
        case ValueKind::Decimal: PrintNumber(value.ToString()); break;
        case ValueKind::Record: PrintObject(*value.RecordRef().Data()); break;
        case ValueKind::StringDict: PrintObject(value.StringDictRef()); break;
        case ValueKind::IntDict: PrintObject(value.IntDictRef()); break;
        case ValueKind::Array:
        case ValueKind::List: PrintArray(value.ListRef()); break;
        case ValueKind::Opaque: PrintUserObject(value); break;
        default: writer_.Int64(value.ToInt64());
        }
    }

private:
    void PrintString(std::string_view text) { writer_.String(text.data(), static_cast<unsigned>(text.size())); }
    void PrintNumber(std::string_view text) { writer_.RawValue(text.data(), text.size(), rapidjson::kNumberType); }

    /// A whole number keeps a point, so that it does not come back as an integer.
    template <class Number>
    void PrintFloating(Number number) {
        if (!std::isfinite(number)) return Print(nullptr);
        std::string text = fmt::format("{}", number);
        if (text.find_first_of(".e") == std::string::npos) text += ".0";
        PrintNumber(text);
    }

    void PrintKey(const SharedString& key) { PrintString(key); }
    void PrintKey(std::int32_t key) { PrintString(std::to_string(key)); }

    template <class Entries>
    void PrintObject(const Entries& entries) {
        const NestingGuard nesting(depth_);
        writer_.StartObject();
        for (const auto& [key, value] : entries) {
            PrintKey(key);
            Print(value);
        }
        writer_.EndObject();
    }

    void PrintArray(const ValueList& list) {
        const NestingGuard nesting(depth_);
        writer_.StartArray();
        for (const Value& element : list) Print(element);
        writer_.EndArray();
    }

    void PrintUserObject(const Value& value) {
        const auto object = value.TryAsOpaque<UserObject>();
        if (!object) Raise(ErrorKind::NotSupported, "{} cannot be written as JSON", value.TypeName());
        StringDict entries;
        for (const UserObject::Field& field : object->Fields()) entries.Set(field.name, field.get());
        PrintObject(entries);
    }

    Writer& writer_;
    int depth_ = 0;
};

}  // namespace

Json::ObjectType Json::DefaultObjectType() {
    return Settings::I().defaultObjectType;
}

void Json::SetDefaultObjectType(ObjectType type) {
    Settings::I().defaultObjectType = type;
}

Value Json::Parse(std::string_view text, ObjectType objects) {
    text = SkipByteOrderMark(text);
    rapidjson::MemoryStream stream(text.data(), text.size());
    ValueBuilder builder(objects);
    // The library's own conversion of numbers is not always exact.
    const rapidjson::ParseResult result =
        rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    if (result.IsError() && result.Code() != rapidjson::kParseErrorDocumentEmpty) {
        const std::string_view before = text.substr(0, result.Offset());
        Raise(ErrorKind::BadData, "malformed JSON at byte {}: {} (line {})", result.Offset(),
              GetParseError_En(result.Code()), std::count(before.begin(), before.end(), '\n') + 1);
    }
    // The library takes a NUL for the end of the text.
    if (stream.Tell() != text.size()) Raise(ErrorKind::BadData, "malformed JSON at byte {}: NUL", stream.Tell());
    return result.IsError() ? Value() : builder.Root();
}

Value Json::Parse(std::string_view text, const ValueType& type) {
    const ValueType* innermost = &type;
    while (innermost->element) innermost = innermost->element;
    return type.Convert(Parse(text, innermost->kind == ValueKind::Record ? ObjectType::Record : DefaultObjectType()));
}

std::string Json::Write(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    ValuePrinter{writer}.Print(value);
    return {buffer.GetString(), buffer.GetSize()};
}

std::string Json::WritePretty(const Value& value, std::string_view indent) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    // The library indents with one repeated character only. Tabs in strings are escaped, so all others are levels.
    writer.SetIndent('\t', 1);
    ValuePrinter{writer}.Print(value);
    return ReplaceAll({buffer.GetString(), buffer.GetSize()}, "\t", indent);
}

}  // namespace pyrrin
