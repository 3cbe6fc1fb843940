/*
 * Moves values between native code and the Lua stack, and calls script functions from native code.
 * Readers check a slot with the matching rules and throw Mismatch when it does not fit; ReadObject
 * may also replace the slot by a converted object. Containers are walked element by element
 * through PushElement and ReadEntries, whether they are tables or native collections. Call and
 * GetField enter the state that owns a reference and let callbacks push arguments and read the
 * result there. InPlaceArgument gives native code a copy of a script's table and writes the
 * changes back when the call ends.
 */
#include "script/stack.h"

#include <unordered_map>

#include "base/scope_exit.h"
#include "base/unicode.h"
#include "script/runtime/box.h"
#include "script/runtime/builtins.h"
#include "script/runtime/dispatch.h"
#include "script/runtime/match.h"
#include "script/runtime/values.h"

namespace pyrrin::script {
namespace {

void MakeRoom(lua_State* lua) {
    // Raises a Lua error if the stack cannot grow. Four slots cover the few values that a function
    // here holds at a time.
    luaL_checkstack(lua, 4, nullptr);
}

/// What was lent to a callback is dead once the callback returns.
class Loan {
public:
    ~Loan() {
        if (open_) *open_ = false;
    }

    void Push(lua_State* lua, stack::Step pushArguments) {
        State& state = State::Of(lua);
        // Whatever is lent while the arguments are pushed shares this flag. The outer loan is put
        // back even when pushing throws, so nested callbacks each end only their own.
        std::shared_ptr<bool>* outer = std::exchange(state.loan, &open_);
        const ScopeExit restore([&] { state.loan = outer; });
        pushArguments(lua);
    }

private:
    // Stays null when nothing was lent.
    std::shared_ptr<bool> open_;
};

void PushField(lua_State* lua, Reference& table, std::string_view name) {
    // Leaves the object below the field, as a method call needs both. The lookup is not raw, so
    // inherited methods are found through __index.
    stack::PushReference(lua, &table);
    stack::PushText(lua, name);
    lua_gettable(lua, -2);
}

template <class Dictionary>
void WriteEntries(lua_State* lua, int index, const Dictionary& before, const Dictionary& after) {
    // Only differences are written. With {a=1, b=2} before and {a=1, c=3} after, b is set to nil,
    // c is added and a is not touched, so an unchanged entry keeps the script's own Lua value.
    // Both indices here and below must be absolute.
    for (const auto& entry : before) {
        if (after.ContainsKey(entry.key)) continue;
        stack::PushValue(lua, entry.key);
        lua_pushnil(lua);
        lua_rawset(lua, index);
    }
    for (const auto& [key, value] : after) {
        const Value* old = before.Find(key);
        if (old && *old == value) continue;
        stack::PushValue(lua, key);
        stack::PushValue(lua, value);
        lua_rawset(lua, index);
    }
}

void WriteElements(lua_State* lua, int index, const ValueList& before, const ValueList& after) {
    // Where each element was, with its Lua value, since writing the table overwrites those.
    std::unordered_map<Value, int> positions;
    lua_createtable(lua, before.Count(), 0);
    const int originals = lua_gettop(lua);
    for (int i = 0; i < before.Count(); ++i) {
        lua_rawgeti(lua, index, i + 1);
        lua_rawseti(lua, originals, i + 1);
        // Of equal elements the first position is kept.
        positions.try_emplace(before[i], i + 1);
    }
    const auto length = static_cast<lua_Integer>(lua_rawlen(lua, index));
    lua_Integer key = 0;
    // An element that was there before gets its original Lua value back, wherever it has moved.
    // For [a, b, c] turned into [c, a], slot 1 takes original 3, slot 2 takes original 1, and the
    // loop below clears slot 3.
    for (const Value& element : after) {
        const auto found = positions.find(element);
        if (found == positions.end()) {
            stack::PushValue(lua, element);
        } else {
            lua_rawgeti(lua, originals, found->second);
        }
        lua_rawseti(lua, index, ++key);
    }
    while (key < length) {
        lua_pushnil(lua);
        lua_rawseti(lua, index, ++key);
    }
    lua_pop(lua, 1);
}

template <class Dictionary>
void VisitEntries(lua_State* lua, const Dictionary& dictionary, stack::Step visit) {
    for (const auto& [key, value] : dictionary) {
        stack::PushValue(lua, key);
        stack::PushValue(lua, value);
        // The visitor finds the key below the value and must leave the stack as it was, since both
        // are popped afterwards.
        visit(lua);
        lua_pop(lua, 2);
    }
}

}  // namespace

namespace stack {

int Top(lua_State* lua) {
    return lua_gettop(lua);
}

void Pop(lua_State* lua) {
    lua_pop(lua, 1);
}

bool IsNil(lua_State* lua, int index) {
    return lua_isnoneornil(lua, index);
}

bool ReadBoolean(lua_State* lua, int index) {
    // Only true and false pass; Lua's idea that any value but nil and false is true does not apply
    // to arguments.
    if (!lua_isboolean(lua, index)) throw Mismatch(lua, index, Convert<bool>::TYPE);
    return lua_toboolean(lua, index) != 0;
}

std::int64_t ReadInteger(lua_State* lua, int index, const Type& type) {
    std::int64_t result = 0;
    if (!ToInteger(lua, index, type, result)) throw Mismatch(lua, index, type);
    return result;
}

double ReadNumber(lua_State* lua, int index, const Type& type) {
    double result = 0;
    if (!ToNumber(lua, index, result)) throw Mismatch(lua, index, type);
    return result;
}

std::string_view ReadText(lua_State* lua, int index, const Type& type) {
    std::string_view result;
    if (!ToText(lua, index, result)) throw Mismatch(lua, index, type);
    return result;
}

std::int64_t ReadLightValue(lua_State* lua, int index, const Type& type) {
    if (lua_type(lua, index) != LUA_TLIGHTUSERDATA) throw Mismatch(lua, index, type);
    // The pointer's bits are the value itself, as PushLightValue stored them, and it must never be
    // dereferenced.
    return reinterpret_cast<std::intptr_t>(lua_touserdata(lua, index));
}

void* ReadObject(lua_State* lua, int index, const Type& type) {
    const auto instance = [&]() -> void* {
        const Box* box = ToLiveBox(lua, index);
        return box ? box->As(*type.native) : nullptr;
    };
    if (void* object = instance()) return object;
    if (type.nullable && lua_isnoneornil(lua, index)) return nullptr;
    // The conversion puts the new object into the same slot, so the second look finds it there,
    // and the slot keeps it alive. Its caller must therefore leave the slot in place while it uses
    // the pointer.
    if (const Overload* conversion = FindConversion(lua, index, *type.native)) {
        ApplyConversion(lua, index, *conversion, ClassOf(lua, *type.native));
        if (void* object = instance()) return object;
    }
    throw Mismatch(lua, index, type);
}

std::shared_ptr<void> ReadShared(lua_State* lua, int index, const Type& type) {
    void* object = ReadObject(lua, index, type);
    if (!object) return nullptr;
    // ReadObject gave an object, so the slot holds a box by now, be it the original or the result
    // of a conversion.
    const Box& box = *ToBox(lua, index);
    std::shared_ptr<void> shared = box.Share(object);
    if (!shared) Raise(ErrorKind::InvalidArgument, "this {} is only lent and cannot be kept", box.info->name);
    return shared;
}

ReferencePtr ReadReference(lua_State* lua, int index, const Type& type) {
    if (Cost(lua, index, type) == NO_MATCH) throw Mismatch(lua, index, type);
    if (lua_isnoneornil(lua, index)) return nullptr;
    Reference* foreign = ToInstance<Reference>(lua, index);
    // A reference that came from another domain is unpacked instead of being wrapped a second
    // time.
    return foreign ? foreign->shared_from_this() : State::Of(lua).Refer(lua, index);
}

std::size_t ReadLength(lua_State* lua, int index, const Type& type) {
    std::size_t length = 0;
    if (!ToLength(lua, index, length)) throw Mismatch(lua, index, type);
    return length;
}

std::vector<Value> ReadValues(lua_State* lua, int index, const Type& type) {
    if (const ValueList* list = ToInstance<ValueList>(lua, index)) return list->ToVector();
    // Elements of a native vector are read by the vector's own element type; those of a table are
    // read as whatever they are.
    const VectorView* view = ToInstance<VectorView>(lua, index);
    std::vector<Value> values;
    for (std::size_t i = 0, length = ReadLength(lua, index, type); i < length; ++i) {
        PushElement(lua, index, i);
        values.push_back(PopValue(lua, view ? *view->access->element : Convert<Value>::TYPE));
    }
    return values;
}

int PushElement(lua_State* lua, int index, std::size_t position) {
    MakeRoom(lua);
    if (lua_istable(lua, index)) {
        // Positions count from 0 and Lua's keys from 1. The element stays on top, and the caller
        // pops it.
        lua_rawgeti(lua, index, static_cast<lua_Integer>(position) + 1);
    } else if (const ValueList* list = ToInstance<ValueList>(lua, index)) {
        PushValue(lua, list->Get(static_cast<int>(position)));
    } else {
        const VectorView& view = Convert<VectorView>::Read(lua, index);
        view.access->push(lua, view.Target(), CheckIndex(static_cast<std::int64_t>(position), view.Size()));
    }
    return lua_gettop(lua);
}

void WriteBack(lua_State* lua, int index, const Value& before, const Value& after) {
    MakeRoom(lua);
    if (lua_istable(lua, index)) {
        // The kind of the new value decides how the table is updated; `before` has to be of the
        // same kind.
        if (after.Is<StringDictPtr>()) return WriteEntries(lua, index, before.StringDictRef(), after.StringDictRef());
        if (after.Is<IntDictPtr>()) return WriteEntries(lua, index, before.IntDictRef(), after.IntDictRef());
        return WriteElements(lua, index, before.ListRef(), after.ListRef());
    }
    std::vector<Value> elements = after.ListRef().ToVector();
    if (ValueList* list = ToInstance<ValueList>(lua, index)) {
        // Elements of another kind take a detour over the Lua stack to become the list's kind. All
        // are converted before the list is assigned, so an error on the way leaves the list as it
        // was.
        for (Value& element : elements) {
            if (list->Accepts(element)) continue;
            PushValue(lua, element);
            element = ReadAs(lua, lua_gettop(lua), {list->ElementKind()});
            Pop(lua);
        }
        list->Assign(std::move(elements));
    } else {
        const VectorView& view = Convert<VectorView>::Read(lua, index);
        // Empties the vector, then appends the elements one at a time at its current end. Target
        // is asked each time, so that the owner is checked before every access.
        view.access->splice(lua, view.Target(), 0, view.Size(), 0);
        for (const Value& element : elements) {
            PushValue(lua, element);
            view.access->splice(lua, view.Target(), view.Size(), 0, lua_gettop(lua));
            Pop(lua);
        }
    }
}

void ReadEntries(lua_State* lua, int index, const Type& type, Step visit) {
    MakeRoom(lua);
    if (const Dbase* record = ToInstance<Dbase>(lua, index)) return VisitEntries(lua, *record, visit);
    if (const StringDict* named = ToInstance<StringDict>(lua, index)) return VisitEntries(lua, *named, visit);
    if (const IntDict* numbered = ToInstance<IntDict>(lua, index)) return VisitEntries(lua, *numbered, visit);
    if (!lua_istable(lua, index)) throw Mismatch(lua, index, type);
    lua_pushnil(lua);
    while (lua_next(lua, index)) {
        // A conversion may replace what it reads, and the traversal needs its own key back.
        lua_pushvalue(lua, -2);
        // The stack now holds key, key, value. The visitor works on the upper two, and popping
        // them leaves the lower key for lua_next. A visitor must not add keys to the table, which
        // Lua forbids during a traversal.
        lua_insert(lua, -2);
        visit(lua);
        lua_pop(lua, 2);
    }
}

// A native frame starts with room for LUA_MINSTACK values, and whatever nests or loops asks for more, so these
// need not.

void PushNil(lua_State* lua) {
    lua_pushnil(lua);
}

void PushBoolean(lua_State* lua, bool value) {
    lua_pushboolean(lua, value);
}

void PushCharacter(lua_State* lua, char16_t value) {
    PushText(lua, ToUtf8(std::u16string_view(&value, 1)));
}

void PushInteger(lua_State* lua, std::int64_t value) {
    lua_pushinteger(lua, value);
}

void PushNumber(lua_State* lua, double value) {
    lua_pushnumber(lua, value);
}

void PushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

void Reserve(lua_State* lua, std::size_t count) {
    // The count is limited before the cast, so a huge one cannot turn negative; it then fails in
    // Lua with a stack overflow error.
    luaL_checkstack(lua, static_cast<int>(std::min<std::size_t>(count, LUAI_MAXSTACK)) + 4, nullptr);
}

void PushReference(lua_State* lua, Reference* reference) {
    if (!reference) return PushNil(lua);
    // A registry key means something only in the state that made it. In another state the script
    // gets the reference itself as an object.
    if (reference->state.get() != &State::Of(lua))
        return PushShared(lua, reference->shared_from_this(), typeid(Reference));
    lua_rawgeti(lua, LUA_REGISTRYINDEX, reference->key);
}

void PushLightValue(lua_State* lua, std::int64_t bits) {
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(static_cast<std::intptr_t>(bits)));
}

void PushEvent(lua_State* lua, const void* event, const EventAccess& access) {
    // Without an instance the event belongs to a static class, whose state lasts until shutdown.
    View view{const_cast<void*>(event), AnchorWithinSelf(lua, event, Lender::SelfAlways)};
    Convert<EventView>::Push(lua, EventView{std::move(view), &access}, Lender::Nobody);
}

bool PushVector(lua_State* lua, void* vector, const VectorAccess& access, Lender lender, std::shared_ptr<void> owner) {
    View view{vector, owner ? Anchor{std::move(owner)} : AnchorWithinSelf(lua, vector, lender)};
    // False tells the caller that nothing was pushed, because there is no owner whose life the
    // view could follow.
    if (!view.anchor) return false;
    Convert<VectorView>::Push(lua, VectorView{std::move(view), &access}, Lender::Nobody);
    return true;
}

void Call(const ReferencePtr& function, std::string_view method, Step pushArguments, const Type& result, Step read) {
    Reference& target = Require(function, "the script object");
    // Declared outside the lambda, so that what was lent stays usable until the result has been
    // read.
    Loan loan;
    target.state->Enter([&](lua_State* lua) {
        if (method.empty()) {
            PushReference(lua, &target);
        } else {
            PushField(lua, target, method);
            if (lua_isnil(lua, -1)) Raise(ErrorKind::Script, "{} has no method {}", target.origin, method);
            // Turns object, method into method, object, so that the object becomes the first
            // argument, self. This and the argument count below rely on a stack that was empty at
            // the start.
            lua_insert(lua, 1);
        }
        loan.Push(lua, pushArguments);
        lua_call(lua, lua_gettop(lua) - 1, 1);
        if (TakesContainer(result)) UnmarkContainer(lua, lua_gettop(lua));
        // A predicate may answer the Lua way, with nothing or with any true value.
        if (result.shape == Shape::Boolean) lua_pushboolean(lua, lua_toboolean(lua, -1));
        read(lua);
    });
}

void GetField(const ReferencePtr& table, std::string_view name, Step read) {
    Reference& target = Require(table, "the script object");
    target.state->Enter([&](lua_State* lua) {
        // A missing field is no error here; `read` finds nil.
        PushField(lua, target, name);
        read(lua);
    });
}

std::string Describe(const Reference& reference) {
    return reference.origin;
}

// A native object is handed over directly, so writes reach it at once. A table is copied twice:
// the callee works on `copy_`, while `before_` stays as it was to show later what changed. The two
// must not share storage, or no change would ever be found.
InPlaceArgument::InPlaceArgument(lua_State* lua, int index, const Type& type)
    : lua_(lua), index_(index), exceptions_(std::uncaught_exceptions()), type_(type) {
    if (!lua_istable(lua, index)) {
        object_ = ReadObject(lua, index, type);
        return;
    }
    if (type.native == &typeid(ValueList)) {
        // Elements stay as they are, so that a script's tables reach a callback as themselves.
        copy_ = ValueList::ListOf(ValueKind::Any, ReadValues(lua, index, type));
        object_ = &copy_.ListRef();
        before_ = ValueList::ListOf(ValueKind::Any, copy_.ListRef().ToVector());
    } else if (type.native == &typeid(Dbase)) {
        copy_ = ReadAs(lua, index, {ValueKind::Record});
        object_ = &copy_.RecordRef();
        // A record is compared by its data, as a dictionary; the destructor turns the copy into
        // the same form.
        before_ = std::make_shared<StringDict>(*copy_.RecordRef().Data());
    } else if (type.native == &typeid(StringDict)) {
        copy_ = ReadAs(lua, index, {ValueKind::StringDict});
        object_ = &copy_.StringDictRef();
        before_ = std::make_shared<StringDict>(copy_.StringDictRef());
    } else {
        copy_ = ReadAs(lua, index, {ValueKind::IntDict});
        object_ = &copy_.IntDictRef();
        before_ = std::make_shared<IntDict>(copy_.IntDictRef());
    }
}

std::shared_ptr<void> InPlaceArgument::Share() const {
    // For a table the callee shares the copy. If it keeps that beyond the call, later writes to it
    // do not reach the script's table.
    if (copy_.IsNull()) return object_ ? ReadShared(lua_, index_, type_) : nullptr;
    switch (copy_.Kind()) {
    case ValueKind::Record: return copy_.As<DbasePtr>();
    case ValueKind::StringDict: return copy_.As<StringDictPtr>();
    case ValueKind::IntDict: return copy_.As<IntDictPtr>();
    default: return copy_.As<ValueListPtr>();
    }
}

// Writing back can raise an error, which a destructor that is noexcept would turn into
// termination.
InPlaceArgument::~InPlaceArgument() noexcept(false) {
    // A higher count than at construction means that the call failed: the table then stays as it
    // was, and no second exception can start during unwinding. Comparing counts instead of testing
    // for zero also works when the call itself is made during some outer unwinding.
    if (copy_.IsNull() || std::uncaught_exceptions() != exceptions_) return;
    WriteBack(lua_, index_, before_, copy_.IsRecord() ? Value(copy_.RecordRef().Data()) : copy_);
}

}  // namespace stack

void* View::Target() const {
    // The pointer dangles once the owner is gone, so it is given out only after this check and
    // should not be kept across calls into Lua.
    if (!anchor.IsAlive()) Raise(ErrorKind::NullValue, "the object that this belongs to was destroyed");
    return target;
}

}  // namespace pyrrin::script
