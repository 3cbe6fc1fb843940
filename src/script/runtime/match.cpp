/*
 * Measures how well a value on the Lua stack fits a native parameter type, and reads plain
 * scalars, text and lengths from it. Cost is the centre: it picks a rule by the type's shape and
 * calls itself for the parts of sequences, maps, optionals and rest parameters. The scalar, text
 * and container rules use the same To... and HasEntries tests that the readers in the stack code
 * use, so that a value which was given a cost can also be read. Objects of another class go
 * through FindConversion, which asks Cost about each conversion's source type. The Describe
 * functions put a failed match into words.
 */
#include "script/runtime/match.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/unicode.h"
#include "data/dbase.h"
#include "data/value_list.h"
#include "script/runtime/box.h"
#include "script/runtime/builtins.h"
#include "script/runtime/values.h"

namespace pyrrin::script {
namespace {

// The steps are wide enough to keep the kinds of fit apart. Exact and near scalars cost 0 to 4, a
// loose reading 8 and a conversion 16 or 17. A sequence or map adds 2 or 3 to its worst part,
// which is capped at 16 + 8 = 24, so it ends at 27 at most and still beats the 32 of Any.
constexpr int LOOSE_COST = 8;
constexpr int CONVERSION_COST = 16;
constexpr int ANY_COST = 32;

/// The length of a table with holes can be far beyond its size.
constexpr std::size_t MAX_SEQUENCE_LENGTH = 1 << 24;

const Value* ToMarked(lua_State* lua, int index) {
    const Marker* marker = ToInstance<Marker>(lua, index);
    return marker ? &marker->value : nullptr;
}

// Meant for types narrower than 64 bits, whose limits both fit into an int64 and so compare
// without wrapping.
template <class T>
bool Fits(std::int64_t value) {
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

bool IsEnumerator(lua_State* lua, const Type& type, std::int64_t value) {
    const ClassInfo* info = State::Of(lua).surface->Find(*type.native);
    if (!info) return false;
    if (info->takesAnyNumber) {
        // Both the signed and the unsigned reading of the bits are accepted: one byte takes -128
        // to 255. The test for 64 comes first because shifting by the full width is undefined.
        const std::size_t bits = 8 * info->size;
        return bits == 64 || (value >= -(std::int64_t{1} << (bits - 1)) && value < std::int64_t{1} << bits);
    }
    return std::any_of(info->enumerators.begin(), info->enumerators.end(),
                       [&](const Enumerator& enumerator) { return enumerator.value == value; });
}

bool InRange(lua_State* lua, const Type& type, std::int64_t value) {
    switch (type.shape) {
    case Shape::Int8: return Fits<std::int8_t>(value);
    case Shape::Uint8: return Fits<std::uint8_t>(value);
    case Shape::Int16: return Fits<std::int16_t>(value);
    case Shape::Character:
    case Shape::Uint16: return Fits<std::uint16_t>(value);
    case Shape::Int32: return Fits<std::int32_t>(value);
    case Shape::Uint32: return Fits<std::uint32_t>(value);
    case Shape::Enumeration: return IsEnumerator(lua, type, value);
    // As everywhere in Lua, the upper half of a uint64 looks negative.
    default: return true;
    }
}

// An integer such as 5 costs 0 for int32, 1 for int64, 2 for the other integer types, 3 for a
// double and 4 for a single. The fraction 2.5 costs 0 for a double and 1 for a single and fits no
// integer, while 2.0 is a loose fit for one.
int ScalarCost(lua_State* lua, int index, const Type& type) {
    const bool isFloat = type.shape == Shape::Single || type.shape == Shape::Double;
    std::int64_t integer = 0;
    double number = 0;
    if (isFloat ? !ToNumber(lua, index, number) : !ToInteger(lua, index, type, integer)) return NO_MATCH;
    // A marked value names its own kind, so only that kind is a perfect fit. The range was checked
    // above, so a mark cannot force a value into a type that is too small.
    if (const Value* marked = ToMarked(lua, index)) return marked->Kind() == KindOf(type) ? 0 : LOOSE_COST;
    if (type.shape == Shape::Character) return LOOSE_COST;

    const int precision = type.shape == Shape::Single;
    if (!lua_isinteger(lua, index)) return isFloat ? precision : LOOSE_COST;
    if (isFloat) return 3 + precision;
    return type.shape == Shape::Int32 ? 0 : type.shape == Shape::Int64 ? 1 : 2;
}

/// Whether reading the table as a sequence would leave entries out.
bool HasKeysBeyondLength(lua_State* lua, int index) {
    // For {10, 20, x = 1} the length is 2 and the key x counts as 0, so the answer is true.
    // `index` must be absolute, since the traversal pushes on top of it.
    const auto length = static_cast<lua_Integer>(lua_rawlen(lua, index));
    luaL_checkstack(lua, 2, nullptr);
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
        const lua_Integer key = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
        if (key >= 1 && key <= length) continue;
        // Leaving the loop early skips its own pop, so key and value are removed here.
        lua_pop(lua, 2);
        return true;
    }
    return false;
}

int ObjectCost(lua_State* lua, int index, const Type& type, bool mayConvert) {
    if (lua_type(lua, index) == LUA_TLIGHTUSERDATA && *type.native == typeid(Float)) return 0;
    if (const Box* box = ToBox(lua, index)) {
        // A destroyed object fits nothing, and no conversion is tried for it.
        if (!ToLiveBox(lua, index)) return NO_MATCH;
        void* none = nullptr;
        // Only the distance matters here; the adjusted pointer is thrown away. A negative distance
        // means that the classes are unrelated, and then a conversion may still help.
        const int distance = box->info->DistanceTo(*type.native, none);
        if (distance >= 0) return distance;
    }
    const Overload* conversion = mayConvert ? FindConversion(lua, index, *type.native) : nullptr;
    if (!conversion) return NO_MATCH;
    // Rows under the keys 1, 2 and 9 must go to the overload that takes a dictionary.
    const bool losesEntries = conversion->parameters[0]->shape == Shape::Sequence && HasKeysBeyondLength(lua, index);
    return losesEntries ? CONVERSION_COST + 1 : CONVERSION_COST;
}

int SequenceCost(lua_State* lua, int index, const Type& element, bool mayConvert) {
    std::size_t length = 0;
    if (!ToLength(lua, index, length)) return NO_MATCH;
    const ValueList* list = ToInstance<ValueList>(lua, index);
    // When the kinds agree and no element can be null, the list fits as a whole and its elements
    // need no visit.
    if (list && list->ElementKind() == KindOf(element) && !CanBeNull(list->ElementKind())) return 1;
    // The worst element decides. {1, 2.5} for doubles costs 3 and 0, which gives 2 + 3 = 5, an
    // empty table costs 2, and a single misfit rules the whole sequence out.
    int worst = 0;
    for (std::size_t i = 0; i < length && worst < NO_MATCH; ++i) {
        worst = std::max(worst, Cost(lua, stack::PushElement(lua, index, i), element, mayConvert));
        lua_pop(lua, 1);
    }
    // Elements that take anything must still beat a parameter that does.
    return worst < NO_MATCH ? 2 + std::min(worst, CONVERSION_COST + LOOSE_COST) : NO_MATCH;
}

int MapCost(lua_State* lua, int index, const Type& type, bool mayConvert) {
    if (!HasEntries(lua, index)) return NO_MATCH;
    int worst = 0;
    // ReadEntries leaves the key just below the value, on top of the stack. Keys have to fit as
    // they are; only values may be converted.
    stack::ReadEntries(lua, index, type, [&](lua_State*) {
        const int top = lua_gettop(lua);
        worst =
            std::max({worst, Cost(lua, top - 1, *type.parts[0], false), Cost(lua, top, *type.parts[1], mayConvert)});
    });
    return worst < NO_MATCH ? 3 + std::min(worst, CONVERSION_COST + LOOSE_COST) : NO_MATCH;
}

/// The Lua type of a script's value, also when it belongs to another domain.
int ScriptType(lua_State* lua, int index) {
    const Reference* foreign = ToInstance<Reference>(lua, index);
    return foreign ? foreign->type : lua_type(lua, index);
}

}  // namespace

bool ToInteger(lua_State* lua, int index, const Type& type, std::int64_t& result) {
    switch (lua_type(lua, index)) {
    case LUA_TNUMBER: {
        int isWhole = 0;
        // A float with a whole value passes, so 2.0 gives 2 and 2.5 fails. Strings have their own
        // case, so Lua's coercion of "5" to a number never applies.
        result = lua_tointegerx(lua, index, &isWhole);
        return isWhole && InRange(lua, type, result);
    }
    case LUA_TSTRING: {
        // One UTF-16 unit takes at most three bytes of UTF-8. A longer string is refused before it
        // is decoded, and "ab" fails below because it gives two units.
        if (type.shape != Shape::Character || lua_rawlen(lua, index) > 3) return false;
        const std::u16string units = ToUtf16(ToView(lua, index));
        result = units.empty() ? 0 : units[0];
        return units.size() == 1;
    }
    default:
        const Value* marked = ToMarked(lua, index);
        if (!marked || !(marked->IsInteger() || marked->Is<char16_t>())) return false;
        result = marked->IsInteger() ? marked->ToInt64() : marked->As<char16_t>();
        return InRange(lua, type, result);
    }
}

bool ToNumber(lua_State* lua, int index, double& result) {
    // The type is tested first because lua_tonumber would also accept a string like "1.5".
    if (lua_type(lua, index) == LUA_TNUMBER) {
        result = lua_tonumber(lua, index);
        return true;
    }
    const Value* marked = ToMarked(lua, index);
    if (!marked || !marked->IsNumber()) return false;
    result = marked->ToDouble();
    return true;
}

bool ToText(lua_State* lua, int index, std::string_view& result) {
    // The view borrows the bytes of the Lua string or native array, so the value must stay
    // reachable while the result is in use.
    if (lua_type(lua, index) == LUA_TSTRING) {
        result = ToView(lua, index);
        return true;
    }
    // Marked bytes reach a parameter as the native array that the marker held.
    const ValueList* bytes = ToInstance<ValueList>(lua, index);
    if (const Value* marked = ToMarked(lua, index)) bytes = IsBytes(*marked) ? &marked->ListRef() : nullptr;
    if (!bytes || !bytes->IsArray() || bytes->ElementKind() != ValueKind::Uint8) return false;
    result = AsText(bytes->AsBytes());
    return true;
}

bool ToLength(lua_State* lua, int index, std::size_t& result) {
    if (lua_istable(lua, index)) {
        // Length 0 is ambiguous: {} is an empty sequence, but {x = 1} has length 0 too and is
        // none. Only a table without any key passes. When lua_next finds nothing it has already
        // popped the nil, so there is nothing to clean up.
        result = lua_rawlen(lua, index);
        if (result > 0) return result <= MAX_SEQUENCE_LENGTH;
        luaL_checkstack(lua, 2, nullptr);
        lua_pushnil(lua);
        if (!lua_next(lua, index)) return true;
        lua_pop(lua, 2);
    } else if (const ValueList* list = ToInstance<ValueList>(lua, index)) {
        result = static_cast<std::size_t>(list->Count());
        return true;
    } else if (const VectorView* view = ToInstance<VectorView>(lua, index)) {
        result = view->Size();
        return true;
    }
    return false;
}

bool HasEntries(lua_State* lua, int index) {
    return lua_istable(lua, index) || ToInstance<Dbase>(lua, index) || ToInstance<StringDict>(lua, index) ||
           ToInstance<IntDict>(lua, index);
}

int Cost(lua_State* lua, int index, const Type& type, bool mayConvert) {
    // Any comes before the test for nil, so it takes nil as well, at its usual cost. The shapes
    // below never see nil.
    if (type.shape == Shape::Any) return ANY_COST;
    if (type.shape == Shape::Rest) return Cost(lua, index, *type.parts[0], mayConvert);
    if (lua_isnoneornil(lua, index)) return type.nullable ? 1 : NO_MATCH;

    std::string_view text;
    switch (type.shape) {
    case Shape::Boolean: return lua_isboolean(lua, index) ? 0 : NO_MATCH;
    case Shape::Text:
    case Shape::Bytes:
        if (!ToText(lua, index, text)) return NO_MATCH;
        // Text and Bytes each accept both a Lua string and a native byte array; the natural
        // partner costs 0 and the other 1, which decides between two overloads that differ only in
        // this.
        return (type.shape == Shape::Text) == (lua_type(lua, index) == LUA_TSTRING) ? 0 : 1;
    case Shape::Object: return ObjectCost(lua, index, type, mayConvert);
    case Shape::Script:
        return ScriptType(lua, index) == LUA_TTABLE || ScriptType(lua, index) == LUA_TFUNCTION ? LOOSE_COST : NO_MATCH;
    // Unlike Function, this takes only a function of this very state, not a reference to one from
    // another domain.
    case Shape::Routine: return lua_isfunction(lua, index) ? 1 : NO_MATCH;
    case Shape::Function: return ScriptType(lua, index) == LUA_TFUNCTION ? 0 : NO_MATCH;
    case Shape::Optional: return Cost(lua, index, *type.parts[0], mayConvert);
    case Shape::Sequence: return SequenceCost(lua, index, *type.parts[0], mayConvert);
    case Shape::Map: return MapCost(lua, index, type, mayConvert);
    case Shape::Nothing:
    case Shape::Event:
    case Shape::Tuple: return NO_MATCH;
    default: return ScalarCost(lua, index, type);
    }
}

const Overload* FindConversion(lua_State* lua, int index, const std::type_info& native) {
    const ClassInfo* info = State::Of(lua).surface->Find(native);
    if (!info || lua_isnoneornil(lua, index)) return nullptr;
    const Overload* best = nullptr;
    int bestCost = NO_MATCH;
    for (const Overload& conversion : info->conversions) {
        const Type& source = *conversion.parameters[0];
        // A silent copy of a native container would swallow the callee's writes.
        if ((source.shape == Shape::Map || source.shape == Shape::Sequence) && !lua_istable(lua, index)) continue;
        // Passing false keeps conversions from chaining: the source must fit without a further
        // conversion. On equal cost the conversion listed first wins, and one that does not fit
        // can never beat the initial NO_MATCH.
        const int cost = Cost(lua, index, source, false);
        if (cost < bestCost) {
            best = &conversion;
            bestCost = cost;
        }
    }
    return best;
}

std::string DescribeValue(lua_State* lua, int index) {
    if (const Value* marked = ToMarked(lua, index)) {
        // A collection's text is its type name already.
        std::string type = marked->TypeName();
        const std::string text = marked->ToString();
        return text == type ? type : type + " " + text;
    }
    if (const Box* box = ToBox(lua, index)) return (box->IsAlive() ? "" : "destroyed ") + box->info->name;
    if (lua_type(lua, index) == LUA_TLIGHTUSERDATA) return ClassOf(lua, typeid(Float)).name;
    if (lua_isinteger(lua, index)) return "number " + std::to_string(lua_tointeger(lua, index));
    if (lua_type(lua, index) == LUA_TNUMBER) return "number " + Value(lua_tonumber(lua, index)).ToString();

    std::string name = luaL_typename(lua, index);
    luaL_checkstack(lua, 2, nullptr);
    // Objects of a script class carry the class's full name in __name and are described by it
    // instead of "table". Nothing is pushed when the field is missing, so the pop belongs inside.
    if (const int field = lua_istable(lua, index) ? luaL_getmetafield(lua, index, "__name") : LUA_TNIL;
        field != LUA_TNIL) {
        if (field == LUA_TSTRING) name = ToView(lua, -1);
        lua_pop(lua, 1);
    }
    return name;
}

std::string DescribeMismatch(lua_State* lua, int index, const Type& type) {
    // An optional or rest parameter is described by the type of the value it holds.
    const Type& shown = type.shape == Shape::Optional || type.shape == Shape::Rest ? *type.parts[0] : type;
    return "expected " + State::Of(lua).surface->Describe(shown) + ", got " + DescribeValue(lua, index);
}

}  // namespace pyrrin::script
