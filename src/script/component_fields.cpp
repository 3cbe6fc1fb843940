/*
 * Makes the fields in a component's schema readable and writable from Lua. Registration stores a
 * pointer to each field's description in a getter and a setter that are shared by all fields. The
 * getter visits the field's FieldValue and pushes it, while the setter checks the argument against
 * the registered type and then builds a FieldValue from what Lua actually holds. FieldValue is
 * thus the only form in which data passes between the two sides.
 */
#include <algorithm>

#include "engine/scene/fields.h"
#include "script/binder.h"
#include "script/runtime/box.h"
#include "script/runtime/match.h"

// A component's declared fields as properties, by way of FieldValue.

namespace pyrrin::script {
namespace {

using engine::FieldValue;
using FieldInfo = engine::ComponentSchema::FieldInfo;

/// Whatever is not among these is left for the field's own codec to judge.
template <class... T>
const Type& TypeAmong(const std::type_info& native) {
    // The fold replaces this only on a match, so a field of an unlisted type is registered as
    // taking a Value.
    const Type* found = &Convert<Value>::TYPE;
    ((found = native == typeid(T) ? &Convert<T>::TYPE : found), ...);
    return *found;
}

// A visitor that pushes one Lua value for the alternative held. Nested values go through ToValue,
// which pops each again at once, so a long list does not fill the Lua stack.
struct FieldPusher {
    lua_State* lua;

    Value ToValue(const FieldValue& field) const {
        stack::Reserve(lua, 1);
        std::visit(*this, field.data);
        return stack::PopValue(lua, Convert<Value>::TYPE);
    }

    void operator()(std::monostate) const { stack::PushNil(lua); }
    void operator()(const FieldValue::List& items) const {
        std::vector<Value> values;
        for (const FieldValue& item : items) values.push_back(ToValue(item));
        stack::PushArray(lua, std::move(values), Convert<Value>::TYPE);
    }
    void operator()(const FieldValue::Record& members) const {
        const DbasePtr record = Dbase::New();
        for (const auto& [name, value] : members) record->Set(name, ToValue(value));
        stack::PushValue(lua, record);
    }
    // Takes the alternatives not named above; for those that are, overload resolution prefers the
    // function that is not a template.
    template <class T>
    void operator()(const T& value) const {
        Convert<T>::Push(lua, value, Lender::Nobody);
    }
};

// One reader serves one assignment: the count is never reset, so it covers the whole tree of
// nested values.
class FieldReader {
public:
    explicit FieldReader(lua_State* lua) : lua_(lua) {}

    FieldValue Read(int index) {
        // A small table can reach the same tables very many times.
        if (++count_ > MAX_VALUES) Raise(ErrorKind::BadData, "a field cannot hold more than {} values", MAX_VALUES);
        const NestingGuard guard(depth_);
        switch (lua_type(lua_, index)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return {lua_toboolean(lua_, index) != 0};
        case LUA_TSTRING: return {std::string(ToView(lua_, index))};
        default: return ReadOther(index);
        }
    }

private:
    // That is 1,048,576 values, containers included. A table that holds one child twice, repeated
    // 30 levels down, would otherwise be read as more than 2^30 values.
    static constexpr int MAX_VALUES = 1 << 20;

    // The order decides the result. A number that qualifies as an integer is stored as one before
    // a double is tried, and a table with a length becomes a list before its entries are
    // considered. What nothing here claims is left to the ObjectRef converter.
    FieldValue ReadOther(int index) {
        std::int64_t integer = 0;
        double number = 0;
        std::size_t length = 0;
        if (ToInteger(lua_, index, Convert<std::int64_t>::TYPE, integer)) return {integer};
        if (ToNumber(lua_, index, number)) return {number};
        if (const auto* vector = ToInstance<Vector2>(lua_, index)) return {*vector};
        if (const auto* vector = ToInstance<Vector3>(lua_, index)) return {*vector};
        if (const auto* color = ToInstance<Color>(lua_, index)) return {*color};
        if (const auto* rect = ToInstance<Rect>(lua_, index)) return {*rect};
        if (ToLength(lua_, index, length)) return ReadItems(index, length);
        if (HasEntries(lua_, index)) return ReadMembers(index);
        return {Convert<engine::ObjectRef>::Read(lua_, index)};
    }

    FieldValue ReadItems(int index, std::size_t length) {
        FieldValue::List items;
        for (std::size_t i = 0; i < length; ++i) {
            // The element is popped each round, so the stack grows with the nesting and not with
            // the length.
            items.push_back(Read(stack::PushElement(lua_, index, i)));
            stack::Pop(lua_);
        }
        return {std::move(items)};
    }

    FieldValue ReadMembers(int index) {
        FieldValue::Record members;
        // The key lies just below its value. Taking `top` as an absolute index keeps both
        // positions right while the nested Read pushes more.
        stack::ReadEntries(lua_, index, Convert<Value>::TYPE, [&](lua_State*) {
            const int top = lua_gettop(lua_);
            members.push_back({Convert<std::string>::Read(lua_, top - 1), Read(top)});
        });
        return {std::move(members)};
    }

    lua_State* lua_;
    int depth_ = 0;
    int count_ = 0;
};

// ReadObject is called for its check alone and has to come first, because the box is dereferenced
// right after it.
engine::Component& ReadSelf(lua_State* lua, const Overload& overload) {
    stack::ReadObject(lua, 1, *overload.parameters[0]);
    return static_cast<engine::Component&>(Require(EntityOf(*ToBox(lua, 1)), "component"));
}

void GetField(lua_State* lua, const Overload& overload) {
    const FieldValue value = thunks::TargetOf<const FieldInfo*>(overload)->get(ReadSelf(lua, overload));
    std::visit(FieldPusher{lua}, value.data);
}

void SetField(lua_State* lua, const Overload& overload) {
    engine::Component& self = ReadSelf(lua, overload);
    const Type& type = *overload.parameters[1];
    if (type.shape == Shape::Object) {
        stack::ReadObject(lua, 2, type);
    } else if (Cost(lua, 2, type) == NO_MATCH) {
        throw Mismatch(lua, 2, type);
    }
    // The Lua value is read completely before `set` is entered, so an error while reading leaves
    // the field as it was.
    thunks::TargetOf<const FieldInfo*>(overload)->set(self, FieldReader(lua).Read(2), engine::ReferenceResolver());
}

}  // namespace

// A field is skipped if a base declares it or a non-static member of that name exists, so a member
// bound by hand wins, provided it was added before this call. The addresses of the type and its
// fields are kept, so the schema has to outlive the binding.
void ClassDeclaration::AddFields(const engine::ComponentType& type, const Type* self,
                                 std::initializer_list<const engine::ComponentType*> bases) {
    info_->component = &type;
    for (const FieldInfo& field : type.schema->Fields()) {
        const auto hasField = [&](const engine::ComponentType* base) {
            return base && base->schema->FindField(field.name);
        };
        const auto isSame = [&](const Member& member) { return !member.IsStatic() && member.name == field.name; };
        if (std::any_of(bases.begin(), bases.end(), hasField) ||
            std::any_of(info_->members.begin(), info_->members.end(), isSame)) {
            continue;
        }
        const Type& value =
            TypeAmong<bool, int, std::int64_t, float, double, std::string, Vector2, Vector3, Color, Rect>(*field.type);
        // Holds self and the value type: the getter uses the first entry, the setter both. The
        // callables keep spans into this array, so `signatures_` must not move its elements when
        // it grows.
        const std::span<const Type* const> signature = surface_->signatures_.emplace_back(std::array{self, &value});
        Add(MemberKind::Property, field.name, Callable{GetField, &value, signature.first(1)}.To(&field));
        AddSetter(Callable{SetField, &Convert<void>::TYPE, signature}.To(&field));
        last_[0]->isImplied = true;
    }
    last_ = {};
}

}  // namespace pyrrin::script
