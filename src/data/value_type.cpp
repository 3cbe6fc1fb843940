#include "data/value_type.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/error.h"
#include "data/dbase.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

template <class T>
Value ToInteger(const Value& value) {
    const bool fits = value.Is<std::uint64_t>() ? std::in_range<T>(value.As<std::uint64_t>())
                                                : value.IsInteger() && std::in_range<T>(value.ToInt64());
    if (!fits) value.RaiseWrongKind(KIND_OF<T>);
    return static_cast<T>(value.ToInt64());
}

Value ToEnumerator(const ValueType& type, std::string_view name) {
    for (const EnumMember& member : type.members)
        if (member.name == name) return type.Convert(member.value);
    Raise(ErrorKind::InvalidArgument, "'{}' names no member of the enumeration", name);
}

const StringDict& EntriesOf(const Value& value) {
    return value.Is<StringDictPtr>() ? value.StringDictRef() : *value.RecordRef().Data();
}

Value ToIntDict(const StringDict& entries) {
    auto dictionary = std::make_shared<IntDict>();
    for (const auto& [key, value] : entries) {
        const std::string_view text = key;
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) Value(key).RaiseWrongKind(ValueKind::Int32);
        dictionary->Set(number, value);
    }
    return dictionary;
}

Value ToUserObject(const ValueType& type, const StringDict& entries) {
    const std::shared_ptr<UserObject> object = type.newObject();
    const std::vector<UserObject::Field> fields = object->Fields();
    for (const auto& [key, value] : entries) {
        if (const UserObject::Field* field = UserObject::FindField(fields, key)) field->Store(value);
    }
    return object;
}

Value ToArray(const ValueType& element, const ValueList& list) {
    std::vector<Value> elements = list.ToVector();
    for (Value& value : elements) value = element.Convert(value);
    return ValueList::ArrayOf(element.kind, std::move(elements));
}

}  // namespace

std::string ValueType::Name() const {
    if (element) return element->Name() + "[]";
    return newObject ? newObject()->TypeName() : std::string(KindName(kind));
}

Value ValueType::Convert(const Value& value) const {
    if (value.IsNull() || kind == ValueKind::Any) return value;
    if (element) return ToArray(*element, value.ListRef());
    if (value.Kind() == kind) return value;
    if (isEnum && value.IsString()) return ToEnumerator(*this, value.Text());
    if (newObject) return ToUserObject(*this, EntriesOf(value));

    switch (kind) {
    case ValueKind::Int8: return ToInteger<std::int8_t>(value);
    case ValueKind::Uint8: return ToInteger<std::uint8_t>(value);
    case ValueKind::Int16: return ToInteger<std::int16_t>(value);
    case ValueKind::Uint16: return ToInteger<std::uint16_t>(value);
    case ValueKind::Int32: return ToInteger<std::int32_t>(value);
    case ValueKind::Uint32: return ToInteger<std::uint32_t>(value);
    case ValueKind::Int64: return ToInteger<std::int64_t>(value);
    case ValueKind::Uint64: return ToInteger<std::uint64_t>(value);
    case ValueKind::Single: return static_cast<float>(value.ToDouble());
    case ValueKind::Double: return value.ToDouble();
    case ValueKind::Fixed: return Float::New(value.ToDouble());
    case ValueKind::Decimal: return Decimal::FromDouble(value.ToDouble());
    case ValueKind::Record: return std::make_shared<Dbase>(EntriesOf(value));
    case ValueKind::StringDict: return value.RecordRef().Data();
    case ValueKind::IntDict: return ToIntDict(EntriesOf(value));
    default: value.RaiseWrongKind(kind);
    }
}

void UserObject::Field::Store(const Value& value) const {
    try {
        set(type->Convert(value));
    } catch (const Error& error) {
        if (error.Kind() != ErrorKind::InvalidCast && error.Kind() != ErrorKind::NullValue) throw;
        Raise(ErrorKind::InvalidArgument, "field {}: {}", name, error.what());
    }
}

const UserObject::Field* UserObject::FindField(std::span<const Field> fields, std::string_view name) {
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const Field& field) { return field.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace pyrrin
