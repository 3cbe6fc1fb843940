/*
 * Converts typed members to FieldValue and back in two layers. FieldCodec handles a single type
 * and nests for vectors, optionals and structs, while Schema keeps a table of named fields whose
 * closures hide the member's type. Reading goes from a record through Schema::Read to the codec of
 * each field present; cloning goes through Copy and CloneField, with the CloneMap redirecting
 * references into the copied tree. A struct's codec has a Schema of its own, so the two layers
 * recurse. Declare everything before looking anything up, since lookups return pointers into the
 * table's vectors.
 */
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "engine/scene/field_value.h"

// A component declares once what files may set, clones copy and scripts reach:
//
//     void Spinner::Declare(ComponentSchema& schema) {
//         schema.Field("speed", &Spinner::speed)
//             .Field("color", &Spinner::GetColor, &Spinner::SetColor)
//             .Message("Stop", &Spinner::Stop);
//     }
//
// A field is a bool, number, enum, string, Vector2, Vector3, Color, Rect, Handle, Prototype, ObjectRef, pointer to an
// asset, or a struct with `static void Declare(Schema<TheStruct>&)`; or a vector or optional of any of these, or a
// shared pointer to such a struct. For anything else, specialise FieldCodec.
//
// An enum is given by number, or by name if its namespace has
//
//     constexpr auto EnumNames(Direction) { return std::array{"Up", "Down"}; }  // of the values 0, 1, ...
//
// Fields are set in the order declared, before OnCreated, with the owner and its other components in place.

namespace pyrrin::engine {

/// Has `Read(const FieldValue&, const ReferenceResolver&)` and `Write(const T&)`, and for a type that holds
/// references also `Clone(const T&, const CloneMap&)`.
template <class T>
struct FieldCodec;

// A codec without Clone has its value simply copied. For a pointer to an asset this means that
// source and clone share the asset.
template <class T>
T CloneField(const T& value, const CloneMap& map) {
    if constexpr (requires { FieldCodec<T>::Clone(value, map); }) {
        return FieldCodec<T>::Clone(value, map);
    } else {
        return value;
    }
}

namespace detail {

template <class T>
T ReadPlain(const FieldValue& value);

ObjectRef ReadReference(const FieldValue& value, const ReferenceResolver& resolver);
Entity* ReadEntity(const FieldValue& value, const ReferenceResolver& resolver, bool (*accept)(const Entity&),
                   const std::type_info& type);
AssetPtr ReadAsset(const FieldValue& value, const ReferenceResolver& resolver, bool (*accept)(const Asset&),
                   const std::type_info& type);
std::int64_t ReadEnum(const FieldValue& value, std::span<const char* const> names);

// Its instances are the plain function pointers that ReadEntity and ReadAsset take, which lets
// those two stay out of the header. The first branch spares a cast that could not fail.
template <class T, class Base>
bool Is(const Base& base) {
    if constexpr (std::is_same_v<T, Base>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&base) != nullptr;
    }
}

}  // namespace detail

/// The fields and messages of a component class or of a struct.
template <class Owner>
class Schema {
public:
    // The closures let fields of different types sit in one vector. get and set go through
    // FieldValue, whereas copy keeps the real type and needs no resolver.
    struct FieldInfo {
        std::string name;
        std::function<FieldValue(const Owner&)> get;
        std::function<void(Owner&, const FieldValue&, const ReferenceResolver&)> set;
        std::function<void(const Owner& from, Owner& to, const CloneMap&)> copy;
        const std::type_info* type;
    };

    struct MessageInfo {
        std::string name;
        std::function<void(Owner&, std::string_view)> call;
    };

    // Class comes from the member pointer and may differ from Owner, for instance when a base
    // declares the member. The casts check nothing at run time, so the owner passed in must really
    // be a Class.
    template <class Class, class T>
    Schema& Field(std::string name, T Class::*member) {
        return Add<T>(
            std::move(name),
            [member](const Owner& owner) -> const T& { return static_cast<const Class&>(owner).*member; },
            [member](Owner& owner, T value) { static_cast<Class&>(owner).*member = std::move(value); });
    }

    // The getter may return a value or a reference; its bare type picks the codec. Cloning calls
    // the setter just as reading does, so whatever else the setter does happens for clones too.
    template <class GetClass, class Result, class SetClass, class Argument>
    Schema& Field(std::string name, Result (GetClass::*get)() const, void (SetClass::*set)(Argument)) {
        using T = std::remove_cvref_t<Result>;
        return Add<T>(
            std::move(name),
            [get](const Owner& owner) -> Result { return (static_cast<const GetClass&>(owner).*get)(); },
            [set](Owner& owner, T value) { (static_cast<SetClass&>(owner).*set)(std::move(value)); });
    }

    /// Lets SendMessage and animation events call a method that takes nothing or one text.
    template <class Class, class... Text>
    Schema& Message(std::string name, void (Class::*method)(Text...)) {
        // Text expands to nothing or to a conversion from a fresh string. That string dies once
        // the call is over, so a method that takes a view or reference must copy what it wants to
        // keep.
        messages_.push_back({std::move(name), [method](Owner& owner, [[maybe_unused]] std::string_view argument) {
                                 (static_cast<Class&>(owner).*method)(static_cast<Text>(std::string(argument))...);
                             }});
        return *this;
    }

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const { return FindIn(fields_, name); }
    const MessageInfo* FindMessage(std::string_view name) const { return FindIn(messages_, name); }

    /// Sets the fields that `record` names. Errors name the field; an unknown one raises KeyNotFound.
    void Read(Owner& owner, const FieldValue& record, const ReferenceResolver& resolver) const {
        // Names are checked before any field is set, so an unknown one leaves the owner untouched.
        for (const FieldValue::Member& member : record.Members()) {
            if (!FindField(member.name)) Raise(ErrorKind::KeyNotFound, "{}: no such field", member.name);
        }
        // Walks the declared fields and not the record, so that setters run in declared order
        // whatever the order in the file. Fields set before a failing one keep their new values.
        for (const FieldInfo& field : fields_) {
            try {
                if (const FieldValue* value = record.Find(field.name)) field.set(owner, *value, resolver);
            } catch (const Error& error) {
                RaiseWithin(field.name, error);
            }
        }
    }

    // The map must already hold the whole tree, or a reference to an object added later would go
    // on pointing to the source.
    void Copy(const Owner& from, Owner& to, const CloneMap& map) const {
        for (const FieldInfo& field : fields_) field.copy(from, to, map);
    }

private:
    // Wraps a typed getter and setter in the closures of FieldInfo. For a float field, the integer
    // 2 in a record reaches the setter as 2.0f, and get gives it back as the double 2.0.
    template <class T, class Get, class Set>
    Schema& Add(std::string name, Get get, Set set) {
        fields_.push_back(
            {std::move(name), [get](const Owner& owner) { return FieldCodec<T>::Write(get(owner)); },
             [set](Owner& owner, const FieldValue& value, const ReferenceResolver& resolver) {
                 set(owner, FieldCodec<T>::Read(value, resolver));
             },
             [get, set](const Owner& from, Owner& to, const CloneMap& map) { set(to, CloneField<T>(get(from), map)); },
             &typeid(T)});
        return *this;
    }

    // Null if no name matches; among duplicates the first declared wins.
    template <class Info>
    static const Info* FindIn(const std::vector<Info>& infos, std::string_view name) {
        for (const Info& info : infos) {
            if (info.name == name) return &info;
        }
        return nullptr;
    }

    std::vector<FieldInfo> fields_;
    std::vector<MessageInfo> messages_;
};

// Must name the same types that fields.cpp instantiates ReadPlain for.
template <class T>
concept PlainField = std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

template <class T>
concept StructField = requires(Schema<T>& schema) {
    T::Declare(schema);
};

template <PlainField T>
struct FieldCodec<T> {
    static T Read(const FieldValue& value, const ReferenceResolver&) { return detail::ReadPlain<T>(value); }
    static FieldValue Write(const T& value) { return {value}; }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static T Read(const FieldValue& value, const ReferenceResolver&) { return static_cast<T>(value.Number()); }
    static FieldValue Write(T value) { return {static_cast<double>(value)}; }
};

// bool is integral too and is kept out here, or it would match two specialisations.
template <class T>
requires(std::is_integral_v<T> && !PlainField<T>) struct FieldCodec<T> {
    static T Read(const FieldValue& value, const ReferenceResolver&) {
        using Limits = std::numeric_limits<T>;
        // A uint8_t takes 0 to 255 and raises Overflow for 300. The upper limit needs the
        // saturating cast because that of uint64_t does not fit in an int64_t.
        return static_cast<T>(
            value.Integer(Limits::min(), SaturatingCast<std::int64_t>(static_cast<double>(Limits::max()))));
    }
    static FieldValue Write(T value) { return {static_cast<std::int64_t>(value)}; }
};

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    using Number = std::underlying_type_t<T>;

    static T Read(const FieldValue& value, const ReferenceResolver& resolver) {
        // EnumNames is found through the enum's own namespace. Without it, a number that fits the
        // underlying type is taken even if no enumerator has that value.
        if constexpr (requires { EnumNames(T{}); }) {
            return static_cast<T>(detail::ReadEnum(value, EnumNames(T{})));
        } else {
            return static_cast<T>(FieldCodec<Number>::Read(value, resolver));
        }
    }
    // Written as a number even when the enum has names; Read takes both forms.
    static FieldValue Write(T value) { return {static_cast<std::int64_t>(value)}; }
};

/// A reference to an object serves for a handle to one of its components.
template <class T>
struct FieldCodec<Handle<T>> {
    static Handle<T> Read(const FieldValue& value, const ReferenceResolver& resolver) {
        // ReadEntity returns null or an entity that Is has found to be a T, which makes the cast
        // valid.
        return static_cast<T*>(detail::ReadEntity(value, resolver, detail::Is<T, Entity>, typeid(T)));
    }
    static FieldValue Write(Handle<T> value) { return {ObjectRef{value, nullptr}}; }
    // A null handle is not in the map and so stays null.
    static Handle<T> Clone(Handle<T> value, const CloneMap& map) { return map(value.Get()); }
};

template <>
struct FieldCodec<ObjectRef> {
    static ObjectRef Read(const FieldValue& value, const ReferenceResolver& resolver) {
        return detail::ReadReference(value, resolver);
    }
    static FieldValue Write(const ObjectRef& value) { return {value}; }
    static ObjectRef Clone(const ObjectRef& value, const CloneMap& map) {
        return {map(value.entity.Get()), value.asset};
    }
};

template <>
struct FieldCodec<Prototype> {
    static Prototype Read(const FieldValue& value, const ReferenceResolver& resolver);
    static FieldValue Write(const Prototype& value) { return {ObjectRef{value.Get(), nullptr}}; }
    // A prototype inside the cloned tree becomes its copy there, while one outside stays the same.
    static Prototype Clone(const Prototype& value, const CloneMap& map) { return map(value.Get()); }
};

template <std::derived_from<Asset> T>
struct FieldCodec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const FieldValue& value, const ReferenceResolver& resolver) {
        return std::static_pointer_cast<T>(detail::ReadAsset(value, resolver, detail::Is<T, Asset>, typeid(T)));
    }
    static FieldValue Write(const std::shared_ptr<T>& value) { return {ObjectRef{nullptr, value}}; }
};

template <StructField T>
struct FieldCodec<T> {
    // Starts from a fresh T, so fields that the record leaves out get the struct's own defaults,
    // not what the owner held before.
    static T Read(const FieldValue& value, const ReferenceResolver& resolver) {
        T result{};
        Table().Read(result, value, resolver);
        return result;
    }
    static FieldValue Write(const T& value) {
        FieldValue::Record record;
        for (const auto& field : Table().Fields()) record.push_back({field.name, field.get(value)});
        return {std::move(record)};
    }
    // Only declared fields are carried over; a member that Declare leaves out has its default in
    // the copy.
    static T Clone(const T& value, const CloneMap& map) {
        T copy{};
        Table().Copy(value, copy, map);
        return copy;
    }

private:
    // Declare runs once for each T, at first use, and the table stays as it is from then on.
    static const Schema<T>& Table() {
        static const Schema<T> table = [] {
            Schema<T> schema;
            T::Declare(schema);
            return schema;
        }();
        return table;
    }
};

/// A clone gets a struct of its own.
template <StructField T>
struct FieldCodec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const FieldValue& value, const ReferenceResolver& resolver) {
        return value.IsNull() ? nullptr : std::make_shared<T>(FieldCodec<T>::Read(value, resolver));
    }
    static FieldValue Write(const std::shared_ptr<T>& value) {
        return value ? FieldCodec<T>::Write(*value) : FieldValue{};
    }
    // Sharing is not kept: two fields that point to one struct get a copy each.
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& value, const CloneMap& map) {
        return value ? std::make_shared<T>(CloneField(*value, map)) : nullptr;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    // Null means the empty optional and does not reach the codec of T, even where T could be null
    // itself.
    static std::optional<T> Read(const FieldValue& value, const ReferenceResolver& resolver) {
        return value.IsNull() ? std::nullopt : std::optional<T>(FieldCodec<T>::Read(value, resolver));
    }
    // An optional that holds a null handle writes an empty ObjectRef, which IsNull does not count
    // as null, so it reads back as an optional that still holds one.
    static FieldValue Write(const std::optional<T>& value) {
        return value ? FieldCodec<T>::Write(*value) : FieldValue{};
    }
    static std::optional<T> Clone(const std::optional<T>& value, const CloneMap& map) {
        return value ? std::optional<T>(CloneField(*value, map)) : std::nullopt;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::vector<T> Read(const FieldValue& value, const ReferenceResolver& resolver) {
        std::vector<T> items;
        for (const FieldValue& item : value.Items()) {
            try {
                items.push_back(FieldCodec<T>::Read(item, resolver));
            } catch (const Error& error) {
                // Only finished items have been pushed, so the size is the index of the failing
                // one: if the third fails, the error says item 2.
                RaiseWithin("item " + std::to_string(items.size()), error);
            }
        }
        return items;
    }
    static FieldValue Write(const std::vector<T>& items) {
        FieldValue::List list;
        for (const T& item : items) list.push_back(FieldCodec<T>::Write(item));
        return {std::move(list)};
    }
    static std::vector<T> Clone(const std::vector<T>& items, const CloneMap& map) {
        std::vector<T> copies;
        copies.reserve(items.size());
        // Goes through CloneField because the codec of T may have no Clone.
        for (const T& item : items) copies.push_back(CloneField<T>(item, map));
        return copies;
    }
};

}  // namespace pyrrin::engine
