/*
 * Converts between Lua stack slots and Value, in both directions. ReadValue takes a slot as it is
 * and keeps tables and functions as References, ReadData copies plain tables into records,
 * dictionaries and arrays, and ReadAs aims for a requested kind. The last two share TableCopier,
 * which calls back into ReadValue and ReadAs for the elements. PushValue is the way back; it loses
 * some kinds, such as integer widths, which PushMarked preserves by wrapping the Value in a Marker
 * that the readers unwrap.
 */
#include "script/runtime/values.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "base/unicode.h"
#include "fixed/float.h"
#include "script/runtime/box.h"
#include "script/runtime/builtins.h"
#include "script/runtime/match.h"

namespace pyrrin::script {
namespace {

/// An instance of a bound class inside a Value. It belongs to no domain.
class NativeObject final : public OpaqueObject {
public:
    NativeObject(SurfacePtr surface, const Box& source) : box(source), surface_(std::move(surface)) {
        box.anchor = source.Owning();
        box.kept = nullptr;
        // A struct is copied to the heap and the box redirected to the copy, which the anchor
        // owns. Other classes go on pointing at the original object.
        if (box.info->kind != ClassKind::Struct) return;
        box.anchor = {CopyToHeap(*box.info, box.object)};
        box.object = box.anchor.owner.get();
    }

    std::string TypeName() const override { return box.info->name; }
    // The address alone is not enough, since an object and its first member can share one. Structs
    // were copied on construction, so two Values read from the same struct box are unequal. Hash
    // uses the address alone, which agrees with this: equal objects have equal addresses.
    bool Equals(const OpaqueObject& other) const override {
        const auto* native = dynamic_cast<const NativeObject*>(&other);
        return native && native->box.object == box.object && native->box.info->native == box.info->native &&
               native->box.anchor.ticket == box.anchor.ticket;
    }
    std::size_t Hash() const override { return std::hash<void*>()(box.object); }

    Box box;

private:
    SurfacePtr surface_;
};

template <class T>
std::shared_ptr<T> ShareAs(const Box& box) {
    T* object = box.As<T>();
    return object ? std::static_pointer_cast<T>(box.Share(object)) : nullptr;
}

Value FromBox(lua_State* lua, int index) {
    const Box& box = *ToBox(lua, index);
    if (!box.object) throw Mismatch(lua, index, Convert<Value>::TYPE);
    // A marker stands for the Value inside it, so it is unwrapped before the box could be taken
    // for an ordinary bound object. The tests below run from specific classes to general ones, and
    // what matches none of them ends up as a NativeObject.
    if (const Marker* marker = box.As<Marker>()) return marker->value;
    if (DbasePtr record = ShareAs<Dbase>(box)) return record;
    if (ValueListPtr list = ShareAs<ValueList>(box)) return list;
    if (StringDictPtr dictionary = ShareAs<StringDict>(box)) return dictionary;
    if (IntDictPtr dictionary = ShareAs<IntDict>(box)) return dictionary;
    if (OpaqueObjectPtr opaque = ShareAs<OpaqueObject>(box)) return opaque;
    if (const Decimal* number = box.As<Decimal>()) return *number;
    if (const VectorView* view = box.As<VectorView>()) {
        // The elements are read out into a new list, so the Value does not depend on the view.
        return ValueList::ListOf(KindOf(*view->access->element), stack::ReadValues(lua, index, Convert<Value>::TYPE));
    }
    return std::make_shared<NativeObject>(State::Of(lua).surface, box);
}

void PushOpaque(lua_State* lua, const OpaqueObjectPtr& opaque) {
    if (auto* reference = dynamic_cast<Reference*>(opaque.get())) return stack::PushReference(lua, reference);
    if (const auto* native = dynamic_cast<const NativeObject*>(opaque.get())) {
        // The box is built anew with the class that this Lua state has for the native type,
        // because the NativeObject may have been read in another domain.
        return PushInstance(lua, ClassOf(lua, *native->box.info->native), native->box.object, native->box.anchor);
    }
    stack::PushShared(lua, opaque, typeid(OpaqueObject));
}

/// Gives all elements one kind where that loses nothing, as for {1, 2.5}.
ValueKind Unify(std::vector<Value>& elements) {
    const auto all = [&](ValueKind a, ValueKind b) {
        return std::all_of(elements.begin(), elements.end(),
                           [&](const Value& element) { return element.Kind() == a || element.Kind() == b; });
    };
    if (elements.empty()) return ValueKind::Any;
    const ValueKind first = elements[0].Kind();
    // A list of nothing but nulls or opaque objects gets no element kind of its own.
    if (all(first, first)) return first == ValueKind::Null || first == ValueKind::Opaque ? ValueKind::Any : first;
    const bool integers = all(ValueKind::Int32, ValueKind::Int64);
    // Int32 fits exactly into both Int64 and Double, but Int64 may not fit into Double, so that
    // mixture stays Any. For {1, 3000000000} the kinds are Int32 and Int64, and both elements
    // become Int64.
    if (!integers && !all(ValueKind::Int32, ValueKind::Double)) return ValueKind::Any;
    for (Value& element : elements) element = integers ? Value(element.ToInt64()) : Value(element.ToDouble());
    return integers ? ValueKind::Int64 : ValueKind::Double;
}

class TableCopier {
public:
    explicit TableCopier(lua_State* lua) : lua_(lua) {}

    Value Copy(int index) {
        if (!lua_istable(lua_, index)) return stack::ReadValue(lua_, index);
        luaL_checkstack(lua_, 4, nullptr);
        // A metatable marks the table as more than plain data, so it is not copied: ReadValue
        // makes a Reference to it.
        if (lua_getmetatable(lua_, index)) {
            lua_pop(lua_, 1);
            return stack::ReadValue(lua_, index);
        }
        const void* address = lua_topointer(lua_, index);
        if (const auto found = copies_.find(address); found != copies_.end()) return found->second;
        const NestingGuard guard(depth_);
        Entries entries = SortedEntries(index);
        // The entry is made only when the table is complete. A table that contains itself is
        // therefore not found above, and ending that recursion is left to the NestingGuard.
        return copies_[address] = Assemble(entries);
    }

    // For a caller that already knows the container it wants: an empty table becomes an empty
    // dictionary here, where Copy would make an empty array. The metatable of the outer table is
    // not looked at; nested tables go through Copy and its check.
    template <class Dictionary, class Key>
    std::shared_ptr<Dictionary> CopyAs(int index) {
        auto dictionary = std::make_shared<Dictionary>();
        for (auto& [key, value] : SortedEntries(index)) dictionary->Set(key.template As<Key>(), std::move(value));
        return dictionary;
    }

    ValueListPtr CopyAsList(int index, ValueList::Shape shape, KindRef element) {
        std::vector<Value> elements;
        const std::size_t length = stack::ReadLength(lua_, index, Convert<std::vector<Value>>::TYPE);
        for (std::size_t i = 0; i < length; ++i) {
            const int at = stack::PushElement(lua_, index, i);
            // Elements of kind Any share this copier, and with it copies_ and depth_. For a typed
            // element ReadAs starts a fresh copier if it meets a table.
            elements.push_back(element.kind == ValueKind::Any ? Copy(at) : ReadAs(lua_, at, element));
            lua_pop(lua_, 1);
        }
        return std::make_shared<ValueList>(shape, element.kind, std::move(elements));
    }

private:
    using Entries = std::vector<std::pair<Value, Value>>;

    /// Lua's own order changes from run to run, and encoded data should not.
    Entries SortedEntries(int index) {
        Entries entries;
        stack::ReadEntries(lua_, index, Convert<Value>::TYPE, [&](lua_State*) {
            const int top = lua_gettop(lua_);
            // ReadValue asks for the type first and uses lua_tolstring on strings only. Converting
            // a number key to a string in place would upset a traversal by lua_next.
            Value key = stack::ReadValue(lua_, top - 1);
            // The first key decides between strings and int32, and the others must match its kind.
            // A key such as 1.5 or 3000000000 reads as Double or Int64 and is refused.
            const bool fits = entries.empty() ? key.IsString() || key.Is<int>() : key.Kind() == entries[0].first.Kind();
            if (!fits) Raise(ErrorKind::InvalidCast, "the keys of a table must be all strings or all int32");
            entries.emplace_back(std::move(key), Copy(top));
        });
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first.IsString() ? a.first.Text().View() < b.first.Text().View()
                                      : a.first.ToInt64() < b.first.ToInt64();
        });
        return entries;
    }

    static Value Assemble(Entries& entries) {
        if (!entries.empty() && entries[0].first.IsString()) {
            DbasePtr record = Dbase::New();
            for (auto& [key, value] : entries) record->Set(key.Text(), std::move(value));
            return record;
        }
        // The keys are sorted, distinct integers, so a first key of 1 and a last key equal to the
        // count prove that they run from 1 to n without gaps. Keys 1, 2, 4 end in 4 with 3 entries
        // and give an IntDict; keys 1, 2, 3 give an array, as does an empty table.
        if (!entries.empty() &&
            (entries[0].first.ToInt64() != 1 || entries.back().first.ToInt64() != std::ssize(entries))) {
            auto dictionary = std::make_shared<IntDict>();
            for (auto& [key, value] : entries) dictionary->Set(key.As<int>(), std::move(value));
            return dictionary;
        }
        std::vector<Value> elements;
        for (auto& entry : entries) elements.push_back(std::move(entry.second));
        const ValueKind kind = Unify(elements);
        return ValueList::ArrayOf(kind, std::move(elements));
    }

    lua_State* lua_;
    int depth_ = 0;
    /// A table that is reached twice is copied once.
    std::unordered_map<const void*, Value> copies_;
};

template <class T>
Value Read(lua_State* lua, int index) {
    return Value(Convert<T>::Read(lua, index));
}

Value ReadList(lua_State* lua, int index, KindRef kind) {
    if (kind.element == ValueKind::Uint8 && lua_type(lua, index) == LUA_TSTRING) {
        return ValueList::FromBytes(AsBytes(ToView(lua, index)));
    }
    // With no element kind to enforce, a native list is passed on as it is, whatever its shape.
    // Otherwise the elements are converted one by one into a new list.
    if (kind.element == ValueKind::Any && ToInstance<ValueList>(lua, index)) return stack::ReadValue(lua, index);
    const auto shape = kind.kind == ValueKind::Array ? ValueList::Shape::Array : ValueList::Shape::List;
    return TableCopier(lua).CopyAsList(index, shape, kind.Element());
}

}  // namespace

KindRef KindRef::ListOf(ValueKind shape, const KindRef& element) {
    if (!element.IsList()) return {shape, element.kind};
    int depth = 1;
    for (const KindRef* level = element.inner; level; level = level->inner) {
        // The count covers the list levels inside element, and the result adds one more, so an
        // element that already has MAX_NESTING levels is one too deep.
        if (++depth >= MAX_NESTING) Raise(ErrorKind::BadData, "kinds nested deeper than {} levels", MAX_NESTING);
    }
    // Kinds are few, so each is kept once, and equal kinds compare equal by their inner kind's address.
    static std::mutex mutex;
    static std::map<std::tuple<ValueKind, ValueKind, const KindRef*>, KindRef> kept;
    const std::lock_guard lock(mutex);
    // The inner kind was itself made by ListOf, so its address can serve as part of the key. Map
    // nodes do not move, which keeps the returned address valid as more kinds arrive. A List of
    // Array of Int32 becomes {List, Array, address of the kept {Array, Int32}}.
    const auto [found, _] = kept.try_emplace({element.kind, element.element, element.inner}, element);
    return {shape, element.kind, &found->second};
}

ValueKind KindOf(const Type& type) {
    switch (type.shape) {
    case Shape::Boolean: return ValueKind::Bool;
    case Shape::Character: return ValueKind::Char;
    case Shape::Int8: return ValueKind::Int8;
    case Shape::Uint8: return ValueKind::Uint8;
    case Shape::Int16: return ValueKind::Int16;
    case Shape::Uint16: return ValueKind::Uint16;
    case Shape::Int32: return ValueKind::Int32;
    case Shape::Uint32: return ValueKind::Uint32;
    case Shape::Int64: return ValueKind::Int64;
    case Shape::Uint64: return ValueKind::Uint64;
    case Shape::Single: return ValueKind::Single;
    case Shape::Double: return ValueKind::Double;
    case Shape::Text: return ValueKind::String;
    // Of the optional types just text keeps a kind; the others become Any, which PopValue reads
    // without a conversion.
    case Shape::Optional: return type.parts[0]->shape == Shape::Text ? ValueKind::String : ValueKind::Any;
    case Shape::Object:
        return type.native == &typeid(Dbase)   ? ValueKind::Record
               : type.native == &typeid(Float) ? ValueKind::Fixed
                                               : ValueKind::Any;
    default: return ValueKind::Any;
    }
}

bool IsBytes(const Value& value) {
    return value.Kind() == ValueKind::Array && value.ListRef().ElementKind() == ValueKind::Uint8;
}

Value ReadData(lua_State* lua, int index) {
    return TableCopier(lua).Copy(index);
}

Value ReadAs(lua_State* lua, int index, KindRef kind) {
    if (CanBeNull(kind.kind) && lua_isnoneornil(lua, index)) return {};
    // This may replace the slot, so it has to come before the slot is tested for a table and read.
    UnmarkContainer(lua, index);
    const bool isTable = lua_istable(lua, index);
    switch (kind.kind) {
    case ValueKind::Bool: return Read<bool>(lua, index);
    case ValueKind::Char: return Read<char16_t>(lua, index);
    case ValueKind::Int8: return Read<std::int8_t>(lua, index);
    case ValueKind::Uint8: return Read<std::uint8_t>(lua, index);
    case ValueKind::Int16: return Read<std::int16_t>(lua, index);
    case ValueKind::Uint16: return Read<std::uint16_t>(lua, index);
    case ValueKind::Int32: return Read<std::int32_t>(lua, index);
    case ValueKind::Uint32: return Read<std::uint32_t>(lua, index);
    case ValueKind::Int64: return Read<std::int64_t>(lua, index);
    case ValueKind::Uint64: return Read<std::uint64_t>(lua, index);
    case ValueKind::Single: return Read<float>(lua, index);
    case ValueKind::Double: return Read<double>(lua, index);
    case ValueKind::Fixed: return Read<Float>(lua, index);
    case ValueKind::String: return Read<std::string_view>(lua, index);
    case ValueKind::Decimal:
        // Integers are taken directly because a double would round large ones: 9007199254740993
        // would arrive as 9007199254740992.
        if (lua_isinteger(lua, index)) return Decimal(lua_tointeger(lua, index));
        return ToInstance<Decimal>(lua, index) ? Read<Decimal>(lua, index)
                                               : Decimal::FromDouble(Convert<double>::Read(lua, index));
    case ValueKind::Record:
        return isTable ? TableCopier(lua).CopyAs<Dbase, SharedString>(index) : Read<DbasePtr>(lua, index);
    case ValueKind::StringDict:
        return isTable ? TableCopier(lua).CopyAs<StringDict, SharedString>(index) : Read<StringDictPtr>(lua, index);
    case ValueKind::IntDict:
        return isTable ? TableCopier(lua).CopyAs<IntDict, int>(index) : Read<IntDictPtr>(lua, index);
    case ValueKind::Array:
    case ValueKind::List: return ReadList(lua, index, kind);
    // Even a plain table stays a Reference here, where the default case would copy it.
    case ValueKind::Opaque: return stack::ReadValue(lua, index);
    default: return ReadData(lua, index);
    }
}

// Keeps a kind that Lua cannot express. An Int64 of 5 pushed by PushValue is read back as Int32,
// whereas a marked one comes back from ReadValue as the same Int64.
void PushMarked(lua_State* lua, Value value) {
    Convert<Marker>::Push(lua, Marker{std::move(value)}, Lender::Nobody);
}

// Swaps a marker around a container for the container itself and leaves every other slot alone.
// The index must not be relative to the top, since the push before lua_replace would shift it.
// Until that replacement the marker stays on the stack and keeps value valid.
void UnmarkContainer(lua_State* lua, int index) {
    // Nothing derives from a marker.
    const Box* box = lua_type(lua, index) == LUA_TUSERDATA ? ToBox(lua, index) : nullptr;
    if (!box || box->info->native != &typeid(Marker) || !box->IsAlive()) return;
    const Value& value = static_cast<const Marker*>(box->object)->value;
    switch (value.Kind()) {
    case ValueKind::Record: stack::PushShared(lua, value.As<DbasePtr>(), typeid(Dbase)); break;
    case ValueKind::StringDict: stack::PushShared(lua, value.As<StringDictPtr>(), typeid(StringDict)); break;
    case ValueKind::IntDict: stack::PushShared(lua, value.As<IntDictPtr>(), typeid(IntDict)); break;
    // Bytes too stay a native array here: a Lua string would lose their kind.
    case ValueKind::Array:
    case ValueKind::List: stack::PushShared(lua, value.As<ValueListPtr>(), typeid(ValueList)); break;
    default: return;
    }
    lua_replace(lua, index);
}

bool TakesContainer(const Type& type) {
    switch (type.shape) {
    case Shape::Object:
        return type.native == &typeid(Dbase) || type.native == &typeid(ValueList) ||
               type.native == &typeid(StringDict) || type.native == &typeid(IntDict);
    case Shape::Optional:
    case Shape::Rest: return TakesContainer(*type.parts[0]);
    case Shape::Sequence:
    case Shape::Map: return true;
    default: return false;
    }
}

Value stack::ReadValue(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    case LUA_TSTRING: return ToView(lua, index);
    case LUA_TUSERDATA: return FromBox(lua, index);
    case LUA_TLIGHTUSERDATA: return Convert<Float>::Read(lua, index);
    case LUA_TNUMBER: break;
    default: return State::Of(lua).Refer(lua, index);
    }
    if (!lua_isinteger(lua, index)) return lua_tonumber(lua, index);
    const lua_Integer integer = lua_tointeger(lua, index);
    // The smaller kind is preferred: 2147483647 becomes Int32 and 2147483648 becomes Int64. A
    // float such as 1.0 has left above as Double, because lua_isinteger looks at the
    // representation and not at the value.
    return std::in_range<std::int32_t>(integer) ? Value(static_cast<std::int32_t>(integer)) : Value(integer);
}

void stack::PushValue(lua_State* lua, const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Null:
    case ValueKind::Any: return PushNil(lua);
    case ValueKind::Bool: return PushBoolean(lua, value.As<bool>());
    case ValueKind::Char: return PushCharacter(lua, value.As<char16_t>());
    case ValueKind::Single:
    case ValueKind::Double: return PushNumber(lua, value.ToDouble());
    case ValueKind::Fixed: return Convert<Float>::Push(lua, value.As<Float>(), Lender::Nobody);
    case ValueKind::Decimal: return Convert<Decimal>::Push(lua, value.As<Decimal>(), Lender::Nobody);
    case ValueKind::String: return PushText(lua, value.Text());
    case ValueKind::Record: return PushShared(lua, value.As<DbasePtr>(), typeid(Dbase));
    case ValueKind::StringDict: return PushShared(lua, value.As<StringDictPtr>(), typeid(StringDict));
    case ValueKind::IntDict: return PushShared(lua, value.As<IntDictPtr>(), typeid(IntDict));
    case ValueKind::Array:
    case ValueKind::List:
        // Bytes reach scripts as a Lua string. ReadValue would read that back as a String, but
        // ReadAs with an Array of Uint8 restores the bytes. A List of Uint8 does not count as
        // bytes and is pushed as a container.
        if (IsBytes(value)) return PushText(lua, AsText(value.ListRef().AsBytes()));
        return PushShared(lua, value.As<ValueListPtr>(), typeid(ValueList));
    case ValueKind::Opaque: return PushOpaque(lua, value.As<OpaqueObjectPtr>());
    // Lua has one integer type, so the width is lost here.
    default: return PushInteger(lua, value.ToInt64());
    }
}

Value stack::PopValue(lua_State* lua, const Type& type) {
    const KindRef kind =
        type.shape == Shape::Bytes ? KindRef{ValueKind::Array, ValueKind::Uint8} : KindRef{KindOf(type)};
    const int top = lua_gettop(lua);
    // Any goes to ReadValue and not to ReadAs, which would copy a plain table: a table returned as
    // Any stays a Reference to the script's own object. The Value is built before the pop, while
    // the stack still keeps the slot's content alive.
    Value value = kind.kind == ValueKind::Any ? ReadValue(lua, top) : ReadAs(lua, top, kind);
    lua_pop(lua, 1);
    return value;
}

void stack::PushArray(lua_State* lua, std::vector<Value> elements, const Type& element) {
    // Elements of type Uint8 make this a byte array, which PushValue turns into a Lua string.
    PushValue(lua, ValueList::ArrayOf(KindOf(element), std::move(elements)));
}

void stack::PushDictionary(lua_State* lua, std::vector<Value> entries, const Type& map) {
    const auto fill = [&](auto dictionary, auto keyOf) {
        // Keys and values alternate in entries, so their number must be even: key 0, value 0, key
        // 1, value 1.
        for (std::size_t i = 0; i < entries.size(); i += 2)
            dictionary->Set(keyOf(entries[i]), std::move(entries[i + 1]));
        PushValue(lua, dictionary);
    };
    if (map.parts[0]->shape == Shape::Text) {
        fill(std::make_shared<StringDict>(), [](const Value& key) { return key.Text(); });
    } else {
        fill(std::make_shared<IntDict>(), [](const Value& key) {
            // The map's key type may be wider than the int32 keys of an IntDict. A key of
            // 3000000000 raises here instead of being cut down to a different key.
            if (!std::in_range<std::int32_t>(key.ToInt64()))
                Raise(ErrorKind::Overflow, "the key {} is no int32", key.ToInt64());
            return static_cast<std::int32_t>(key.ToInt64());
        });
    }
}

Object Object::From(const Value& value) {
    // A Value that holds no Reference gives an Object with a null reference.
    return Object(value.TryAsOpaque<Reference>());
}

Value Object::ToValue() const {
    return reference_;
}

void* Unbox(const Value& value, const std::type_info& native) {
    // Null comes back for a Value without a native object, for an object that is no longer alive
    // and for one of an unrelated class. The pointer is borrowed, so the caller has to keep the
    // Value while using it.
    const auto object = value.TryAsOpaque<NativeObject>();
    return object && object->box.IsAlive() ? object->box.As(native) : nullptr;
}

}  // namespace pyrrin::script
