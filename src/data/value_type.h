#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "data/value.h"
#include "data/value_list.h"

// How FJSN documents and standard JSON map onto C++ types.

namespace pyrrin {

class UserObject;

/// An enumeration can be read by name once `std::span<const EnumMember> EnumMembers(E)` exists in its namespace.
struct EnumMember {
    std::string_view name;
    std::int32_t value;
};

/// The type that a document is read toward. Get one from TypeOf.
struct ValueType {
    /// Any takes whatever comes, and Opaque stands for a UserObject.
    ValueKind kind = ValueKind::Any;
    /// Of an array; null when the document decides.
    const ValueType* element = nullptr;
    std::shared_ptr<UserObject> (*newObject)() = nullptr;
    bool isEnum = false;
    std::span<const EnumMember> members;

    std::string Name() const;

    /// A value of this type. Integers go into any number kind that holds them, other numbers into float, double,
    /// `Float` and decimal, names into enumerations, records and dictionaries into each other and into user objects,
    /// and arrays element by element. Null stays null. Anything else raises an invalid-cast error.
    Value Convert(const Value& value) const;
};

/// An object of an application class, which a document carries as its named fields:
///
///     std::vector<Field> Fields() override { return {Bind("name", name), Bind("scores", scores)}; }
class UserObject : public OpaqueObject {
public:
    struct Field {
        std::string_view name;
        const ValueType* type;
        std::function<Value()> get;
        std::function<void(const Value&)> set;

        /// Converts and sets. A value that the field cannot take raises an invalid-argument error.
        void Store(const Value& value) const;
    };

    /// In the order in which they are written.
    virtual std::vector<Field> Fields() = 0;

    /// Null when there is none of that name.
    static const Field* FindField(std::span<const Field> fields, std::string_view name);

protected:
    template <class T>
    static Field Bind(std::string_view name, T& member);
};

/// Describes T and moves it in and out of a Value. T is anything that `Value::As` gives, an enumeration, a shared
/// pointer to a UserObject, or a vector of one of these.
template <class T>
struct ValueMapping {
    static ValueType Type() { return {.kind = KIND_OF<T>}; }
    static Value To(const T& value) { return value; }
    static T From(const Value& value) { return value.AsOr<T>(); }
};

template <class T>
const ValueType& TypeOf() {
    static const ValueType type = ValueMapping<T>::Type();
    return type;
}

template <class E>
requires std::is_enum_v<E>
struct ValueMapping<E> {
    using Integer = std::underlying_type_t<E>;

    static ValueType Type() {
        ValueType type{.kind = KIND_OF<Integer>, .isEnum = true};
        if constexpr (requires { EnumMembers(E{}); }) type.members = EnumMembers(E{});
        return type;
    }
    static Value To(E value) { return value; }
    static E From(const Value& value) { return static_cast<E>(value.AsOr<Integer>()); }
};

template <class T>
struct ValueMapping<std::vector<T>> {
    static ValueType Type() { return {.kind = ValueKind::Array, .element = &TypeOf<T>()}; }
    static Value To(const std::vector<T>& items) {
        std::vector<Value> elements;
        for (const T& item : items) elements.push_back(ValueMapping<T>::To(item));
        return ValueList::ArrayOf(TypeOf<T>().kind, std::move(elements));
    }
    static std::vector<T> From(const Value& value) {
        std::vector<T> items;
        if (value.IsNull()) return items;
        for (const Value& element : value.ListRef()) items.push_back(ValueMapping<T>::From(element));
        return items;
    }
};

template <class T>
requires std::is_convertible_v<T*, UserObject*>
struct ValueMapping<std::shared_ptr<T>> {
    static ValueType Type() {
        return {.kind = ValueKind::Opaque,
                .newObject = []() -> std::shared_ptr<UserObject> { return std::make_shared<T>(); }};
    }
    static Value To(const std::shared_ptr<T>& object) { return object; }
    static std::shared_ptr<T> From(const Value& value) {
        std::shared_ptr<T> object = value.TryAsOpaque<T>();
        if (!object && !value.IsNull()) value.RaiseWrongKind(ValueKind::Opaque);
        return object;
    }
};

template <class T>
UserObject::Field UserObject::Bind(std::string_view name, T& member) {
    return {name, &TypeOf<T>(), [&member] { return ValueMapping<T>::To(member); },
            [&member](const Value& value) { member = ValueMapping<T>::From(value); }};
}

}  // namespace pyrrin
