/*
 * Gives Lua access to a component's fields by name, using the schema that the component's type
 * carries. A read goes from GetField through FieldOf to the field's getter, and the FieldValue it
 * gives is pushed by the Convert specialisation according to the alternative it holds. A write
 * runs the other way: the Lua value becomes a FieldValue, with FromNative as the callback for
 * boxed values, and then goes to the field's setter with a reference resolver.
 */
#include "bindings/engine_references.h"
#include "engine/scene/fields.h"
#include "engine/scene/value_conversion.h"
#include "script/binder.h"

namespace pyrrin {

using engine::Component;
using engine::FieldValue;

template <>
struct script::Convert<FieldValue> : Convert<Value> {
    static void Push(lua_State* lua, const FieldValue& value, Lender) {
        std::visit([&](const auto& content) { PushContent(lua, content); }, value.data);
    }

private:
    template <class T>
    static void PushContent(lua_State* lua, const T& content) {
        // T(content) is a temporary that ends with this call, so there is no owner to name as the
        // lender.
        Convert<T>::Push(lua, T(content), Lender::Nobody);
    }
    static void PushContent(lua_State* lua, std::monostate) { stack::PushNil(lua); }
    static void PushContent(lua_State* lua, const FieldValue::Record& members) {
        const DbasePtr record = Dbase::New();
        for (const auto& [name, value] : members) record->Set(SharedString(name), ToValue(lua, value));
        stack::PushValue(lua, record);
    }
};

namespace {

// Tries the boxed value types first and leaves the rest to ObjectRef, which accepts nil as an
// empty reference and raises InvalidCast for anything it does not know.
FieldValue FromNative(const Value& value) {
    if (const auto* vector = script::Unbox<Vector2>(value)) return {*vector};
    if (const auto* vector = script::Unbox<Vector3>(value)) return {*vector};
    if (const auto* color = script::Unbox<Color>(value)) return {*color};
    if (const auto* rect = script::Unbox<Rect>(value)) return {*rect};
    return {script::Convert<engine::ObjectRef>::From(value)};
}

const engine::ComponentSchema::FieldInfo& FieldOf(const Component& component, std::string_view name) {
    const auto* field = component.Type().schema->FindField(name);
    if (!field) Raise(ErrorKind::KeyNotFound, "{} has no member '{}'", component.Type().name, name);
    return *field;
}

FieldValue GetField(Component& component, std::string_view name) {
    return FieldOf(component, name).get(component);
}

void SetField(Component& component, std::string_view name, const Value& value) {
    // The lookup stays outside the try block because its KeyNotFound message already names the
    // component type and the field.
    const auto& field = FieldOf(component, name);
    try {
        field.set(component, engine::ToFieldValue(value, FromNative), engine::ReferenceResolver());
    } catch (const Error& error) {
        engine::detail::RaiseWithin(fmt::format("{}.{}", component.Type().name, name), error);
    }
}

}  // namespace

void BindComponentFields(script::Binder& lua) {
    lua.Class<Component>("Component")
        .Indexer(&GetField, &SetField)
        .CopiesTables()
        .Note("Any field that a scene file can set, under the same name. Lists and records are read as copies.");
}

}  // namespace pyrrin
