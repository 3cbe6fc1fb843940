#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/decimal.h"
#include "data/shared_string.h"

namespace pyrrin {

class Dbase;
class Float;
class IntDict;
class OpaqueObject;
class StringDict;
class ValueList;

using DbasePtr = std::shared_ptr<Dbase>;
using IntDictPtr = std::shared_ptr<IntDict>;
using OpaqueObjectPtr = std::shared_ptr<OpaqueObject>;
using StringDictPtr = std::shared_ptr<StringDict>;
using ValueListPtr = std::shared_ptr<ValueList>;

enum class ValueKind : std::uint8_t {
    Null,
    /// No value is of this kind. It is the element kind of arrays and lists that take everything.
    Any,
    Bool,
    Char,  ///< One UTF-16 code unit.
    Int8,
    Uint8,
    Int16,
    Uint16,
    Int32,
    Uint32,
    Int64,
    Uint64,
    Single,
    Double,
    Fixed,  ///< The fixed-point `Float`.
    Decimal,
    String,
    Record,
    StringDict,
    IntDict,
    Array,  ///< A ValueList of fixed length.
    List,   ///< A ValueList that can grow.
    Opaque,
};

/// "int32", "string", "Dbase" and so on.
std::string_view KindName(ValueKind kind);

/// False for the kinds from Bool to Decimal.
constexpr bool CanBeNull(ValueKind kind) {
    return kind < ValueKind::Bool || kind > ValueKind::Decimal;
}

/// The kind under which a C++ type is stored; Any for `Value` itself and for types that are not stored as they are.
template <class T>
inline constexpr ValueKind KIND_OF = ValueKind::Any;
template <>
inline constexpr ValueKind KIND_OF<bool> = ValueKind::Bool;
template <>
inline constexpr ValueKind KIND_OF<char16_t> = ValueKind::Char;
template <>
inline constexpr ValueKind KIND_OF<std::int8_t> = ValueKind::Int8;
template <>
inline constexpr ValueKind KIND_OF<std::uint8_t> = ValueKind::Uint8;
template <>
inline constexpr ValueKind KIND_OF<std::int16_t> = ValueKind::Int16;
template <>
inline constexpr ValueKind KIND_OF<std::uint16_t> = ValueKind::Uint16;
template <>
inline constexpr ValueKind KIND_OF<std::int32_t> = ValueKind::Int32;
template <>
inline constexpr ValueKind KIND_OF<std::uint32_t> = ValueKind::Uint32;
template <>
inline constexpr ValueKind KIND_OF<long> = sizeof(long) == 8 ? ValueKind::Int64 : ValueKind::Int32;
template <>
inline constexpr ValueKind KIND_OF<unsigned long> = sizeof(long) == 8 ? ValueKind::Uint64 : ValueKind::Uint32;
template <>
inline constexpr ValueKind KIND_OF<long long> = ValueKind::Int64;
template <>
inline constexpr ValueKind KIND_OF<unsigned long long> = ValueKind::Uint64;
template <>
inline constexpr ValueKind KIND_OF<float> = ValueKind::Single;
template <>
inline constexpr ValueKind KIND_OF<double> = ValueKind::Double;
template <>
inline constexpr ValueKind KIND_OF<Float> = ValueKind::Fixed;
template <>
inline constexpr ValueKind KIND_OF<Decimal> = ValueKind::Decimal;
template <>
inline constexpr ValueKind KIND_OF<std::string> = ValueKind::String;
template <>
inline constexpr ValueKind KIND_OF<std::optional<std::string>> = ValueKind::String;
template <>
inline constexpr ValueKind KIND_OF<SharedString> = ValueKind::String;
template <>
inline constexpr ValueKind KIND_OF<DbasePtr> = ValueKind::Record;
template <>
inline constexpr ValueKind KIND_OF<StringDictPtr> = ValueKind::StringDict;
template <>
inline constexpr ValueKind KIND_OF<IntDictPtr> = ValueKind::IntDict;
template <>
inline constexpr ValueKind KIND_OF<ValueListPtr> = ValueKind::Array;
template <>
inline constexpr ValueKind KIND_OF<OpaqueObjectPtr> = ValueKind::Opaque;

/// A type that a value holds as at most 64 plain bits.
template <class T>
concept ScalarValue = KIND_OF<T>
>= ValueKind::Bool&& KIND_OF<T> <= ValueKind::Fixed;

/// Anything else that a value can carry: a script's table or function, a vector, a scene object. No codec writes it.
class OpaqueObject {
public:
    virtual ~OpaqueObject() = default;

    virtual std::string TypeName() const = 0;
    virtual std::string ToString() const { return TypeName(); }

    /// Identity, unless overridden. Objects that are equal must have the same hash.
    virtual bool Equals(const OpaqueObject& other) const { return this == &other; }
    virtual std::size_t Hash() const { return std::hash<const void*>()(this); }
};

/// A dynamically typed value. The kind is part of the value: an int32 5 is not an int64 5. Numbers and strings are
/// immutable; records, dictionaries, arrays, lists and opaque objects are shared, and a null pointer is the null value.
/// A value can move to another thread, but the objects it refers to belong to one thread at a time.
class Value {
public:
    Value() noexcept : bits_(0) {}
    Value(std::nullptr_t) noexcept : Value() {}
    template <ScalarValue T>
    Value(T scalar) noexcept : bits_(0), kind_(KIND_OF<T>) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof bits_);
        std::memcpy(&bits_, &scalar, sizeof scalar);
    }
    /// An enumerator is stored as its underlying integer.
    template <class E>
    requires std::is_enum_v<E> Value(E enumerator)
    noexcept : Value(static_cast<std::underlying_type_t<E>>(enumerator)) {}
    Value(Decimal number) noexcept : decimal_(number), kind_(ValueKind::Decimal) {}

    Value(SharedString text) noexcept : text_(std::move(text)), kind_(ValueKind::String) {}
    Value(std::string_view text) : text_(text), kind_(ValueKind::String) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const char* text) : Value(text ? Value(std::string_view(text)) : Value()) {}
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    Value(DbasePtr record) noexcept : Value(ValueKind::Record, std::move(record)) {}
    Value(StringDictPtr dictionary) noexcept : Value(ValueKind::StringDict, std::move(dictionary)) {}
    Value(IntDictPtr dictionary) noexcept : Value(ValueKind::IntDict, std::move(dictionary)) {}
    Value(ValueListPtr list) noexcept;
    Value(OpaqueObjectPtr object) noexcept : Value(ValueKind::Opaque, std::move(object)) {}
    template <std::derived_from<OpaqueObject> T>
    Value(std::shared_ptr<T> object) noexcept : Value(OpaqueObjectPtr(std::move(object))) {}
    template <class T>
    requires(!std::is_same_v<T, Dbase> && std::is_convertible_v<T*, Dbase*>) Value(std::shared_ptr<T> record)
    noexcept : Value(DbasePtr(std::move(record))) {}

    Value(const Value& other) noexcept : kind_(other.kind_) {
        if (kind_ < ValueKind::Decimal) {
            bits_ = other.bits_;
        } else {
            CopyContent(other);
        }
    }
    Value(Value&& other) noexcept { Take(other); }
    Value& operator=(Value other) noexcept {
        // The old content goes last: its destructor may look at this value again.
        const Value old(std::move(*this));
        Take(other);
        return *this;
    }
    ~Value() {
        if (kind_ == ValueKind::String) {
            text_.~SharedString();
        } else if (kind_ > ValueKind::String) {
            ReleaseObject();
        }
    }

    ValueKind Kind() const { return kind_; }
    bool IsNull() const { return kind_ == ValueKind::Null; }
    bool IsString() const { return kind_ == ValueKind::String; }
    bool IsRecord() const { return kind_ == ValueKind::Record; }
    bool IsArrayOrList() const { return kind_ == ValueKind::Array || kind_ == ValueKind::List; }
    bool IsInteger() const { return kind_ >= ValueKind::Int8 && kind_ <= ValueKind::Uint64; }
    /// An integer, a float, a double, a `Float` or a decimal.
    bool IsNumber() const { return kind_ >= ValueKind::Int8 && kind_ <= ValueKind::Decimal; }

    /// Whether the value is of exactly the kind of T. `ValueListPtr` stands for arrays and lists alike.
    template <class T>
    bool Is() const {
        return KIND_OF<T> == ValueKind::Array ? IsArrayOrList() : std::is_same_v<T, Value> || kind_ == KIND_OF<T>;
    }

    /// The content, without any conversion: another kind raises an invalid-cast error. Null gives an empty pointer or
    /// optional where T is one, and raises a null-value error otherwise.
    template <class T>
    T As() const;

    /// As `As`, but null gives `fallback`.
    template <class T>
    T AsOr(T fallback = {}) const {
        return IsNull() ? fallback : As<T>();
    }

    /// As `As`, but gives nothing for null and for other kinds.
    template <class T>
    std::optional<T> TryAs() const {
        return Is<T>() ? std::optional<T>(As<T>()) : std::nullopt;
    }

    /// The opaque object if it is a T, else null.
    template <std::derived_from<OpaqueObject> T>
    std::shared_ptr<T> TryAsOpaque() const {
        return kind_ == ValueKind::Opaque ? std::dynamic_pointer_cast<T>(As<OpaqueObjectPtr>()) : nullptr;
    }

    /// The content in place, valid until this value changes or moves. Null and other kinds raise.
    const SharedString& Text() const& {
        Expect(ValueKind::String);
        return text_;
    }
    const SharedString& Text() const&& = delete;

    /// The shared object, valid while anything holds it. Null and other kinds raise.
    Dbase& RecordRef() const { return Object<Dbase>(); }
    StringDict& StringDictRef() const { return Object<StringDict>(); }
    IntDict& IntDictRef() const { return Object<IntDict>(); }
    ValueList& ListRef() const { return Object<ValueList>(); }

    /// Any integer kind; a uint64 keeps its bit pattern. Everything else raises.
    std::int64_t ToInt64() const;
    /// Any number. Everything else raises.
    double ToDouble() const;

    /// The text form: empty for null, "True" and "False", the JSON text of a record, the type name of a collection.
    std::string ToString() const;
    /// "int32", "string[]", "List<Dbase>", or the name that an opaque object gives.
    std::string TypeName() const;

    /// Same kind and same content; shared objects by identity. NaN equals NaN, so that a value can always be found.
    bool operator==(const Value& other) const;
    std::size_t Hash() const;

    /// Raises the null-value or invalid-cast error for this value standing where a `wanted` was needed.
    [[noreturn]] void RaiseWrongKind(ValueKind wanted) const;

private:
    friend class ValueList;

    static_assert(std::endian::native == std::endian::little, "narrow scalars are the first bytes of bits_");

    Value(ValueKind kind, std::shared_ptr<void> object) noexcept : bits_(0) {
        if (object) {
            std::construct_at(&object_, std::move(object));
            kind_ = kind;
        }
    }

    void Expect(ValueKind kind) const {
        if (kind_ != kind) {
            RaiseWrongKind(kind);
        }
    }

    template <class T>
    T& Object() const {
        if (!Is<std::shared_ptr<T>>()) {
            RaiseWrongKind(KIND_OF<std::shared_ptr<T>>);
        }
        return *static_cast<T*>(object_.get());
    }

    /// Moves `other` into this value, which must hold nothing, and leaves `other` null.
    void Take(Value& other) noexcept {
        kind_ = other.kind_;
        if (kind_ < ValueKind::Decimal) {
            bits_ = other.bits_;
        } else if (kind_ == ValueKind::Decimal) {
            std::construct_at(&decimal_, other.decimal_);
        } else if (kind_ == ValueKind::String) {
            std::construct_at(&text_, std::move(other.text_));
        } else {
            std::construct_at(&object_, std::move(other.object_));
        }
        other.kind_ = ValueKind::Null;
        other.bits_ = 0;
    }

    void CopyContent(const Value& other) noexcept;
    void ReleaseObject() noexcept;

    union {
        std::uint64_t bits_;
        Decimal decimal_;
        SharedString text_;
        std::shared_ptr<void> object_;
    };
    ValueKind kind_ = ValueKind::Null;
};

template <class T>
T Value::As() const {
    constexpr ValueKind KIND = KIND_OF<T>;
    if constexpr (std::is_same_v<T, Value>) {
        return *this;
    } else if constexpr (ScalarValue<T>) {
        Expect(KIND);
        T scalar;
        std::memcpy(static_cast<void*>(&scalar), &bits_, sizeof scalar);
        return scalar;
    } else if constexpr (KIND == ValueKind::Decimal) {
        Expect(KIND);
        return decimal_;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return IsNull() ? T() : T(Text().ToString());
    } else if constexpr (KIND == ValueKind::String) {
        return T(Text());
    } else {
        static_assert(KIND != ValueKind::Any, "a Value cannot hold this type");
        return IsNull() ? T() : T(object_, &Object<typename T::element_type>());
    }
}

/// Lets composite formatting apply a number format to a value that holds a number.
void AppendFormatted(std::string& out, const Value& value, std::string_view format);

}  // namespace pyrrin

template <>
struct std::hash<pyrrin::Value> {
    std::size_t operator()(const pyrrin::Value& value) const { return value.Hash(); }
};
