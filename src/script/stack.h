#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"
#include "script/surface.h"

// The untyped half of every conversion, so that the templates of convert.h stay thin and free of Lua's headers.
// Indices are absolute. A Read leaves the stack as it was, and raises when the value is not of the type.

namespace pyrrin::script {

class Reference;
using ReferencePtr = std::shared_ptr<Reference>;

/// Who vouches for an object that crosses by plain pointer or reference and has no owner of its own.
enum class Lender {
    Nobody,
    Self,        ///< The first argument, if the object lies within it.
    SelfAlways,  ///< The first argument, wherever the object lies.
    Call,        ///< The caller of a callback, until the callback returns.
};

}  // namespace pyrrin::script

namespace pyrrin::script::stack {

/// A borrowed lambda that works on the stack.
class Step {
public:
    template <class Function>
    Step(const Function& function)
        : function_(&function),
          run_([](const void* target, lua_State* lua) { (*static_cast<const Function*>(target))(lua); }) {}

    void operator()(lua_State* lua) const { run_(function_, lua); }

private:
    const void* function_;
    void (*run_)(const void*, lua_State*);
};

int Top(lua_State* lua);
void Pop(lua_State* lua);
bool IsNil(lua_State* lua, int index);

bool ReadBoolean(lua_State* lua, int index);
std::int64_t ReadInteger(lua_State* lua, int index, const Type& type);
double ReadNumber(lua_State* lua, int index, const Type& type);
std::string_view ReadText(lua_State* lua, int index, const Type& type);
void* ReadObject(lua_State* lua, int index, const Type& type);
/// The bits of a light userdata.
std::int64_t ReadLightValue(lua_State* lua, int index, const Type& type);
std::shared_ptr<void> ReadShared(lua_State* lua, int index, const Type& type);
Value ReadValue(lua_State* lua, int index);
ReferencePtr ReadReference(lua_State* lua, int index, const Type& type);

/// A Lua sequence, or a native array or list. Positions count from 0 in both.
std::size_t ReadLength(lua_State* lua, int index, const Type& type);
std::vector<Value> ReadValues(lua_State* lua, int index, const Type& type);
/// Gives the index of what it pushed.
int PushElement(lua_State* lua, int index, std::size_t position);
/// Gives the sequence, record or dictionary at `index`, which a call in place was given a copy of, what the call left
/// in `after`: a list, or a dictionary of its entries. `before` is that copy as it was made. In a Lua table, whatever
/// the call left as it was keeps its own Lua value, even if it moved.
void WriteBack(lua_State* lua, int index, const Value& before, const Value& after);

/// The argument of a call in place, whose type is a record, dictionary or list. A native one is taken as it is, and a
/// Lua table is copied and written back once the call has succeeded.
class InPlaceArgument {
public:
    InPlaceArgument(lua_State* lua, int index, const Type& type);
    InPlaceArgument(const InPlaceArgument&) = delete;
    ~InPlaceArgument() noexcept(false);

    /// Null only for nil where nil will do.
    void* Get() const { return object_; }
    /// The same, owned. Raises for a native one that is only lent.
    std::shared_ptr<void> Share() const;

private:
    lua_State* lua_;
    int index_;
    int exceptions_;
    const Type& type_;
    void* object_ = nullptr;
    Value copy_;  ///< Null unless a table was copied.
    Value before_;
};

/// Runs `visit` with the key and the value of each entry of a table, dictionary or record on top of the stack.
void ReadEntries(lua_State* lua, int index, const Type& type, Step visit);

/// Makes room for that many pushes beyond the few that always fit.
void Reserve(lua_State* lua, std::size_t count);

void PushNil(lua_State* lua);
void PushBoolean(lua_State* lua, bool value);
void PushCharacter(lua_State* lua, char16_t value);
void PushInteger(lua_State* lua, std::int64_t value);
void PushNumber(lua_State* lua, double value);
void PushText(lua_State* lua, std::string_view text);
void PushValue(lua_State* lua, const Value& value);
void PushReference(lua_State* lua, Reference* reference);
void PushLightValue(lua_State* lua, std::int64_t bits);

/// For a type that can be copied as plain bytes.
void PushCopy(lua_State* lua, const void* object, const std::type_info& native);
void PushShared(lua_State* lua, std::shared_ptr<const void> object, const std::type_info& native);
void PushPointer(lua_State* lua, const void* object, const std::type_info& native, Lender lender);

/// Takes the top of the stack as a Value of the kind that `type` is stored under.
Value PopValue(lua_State* lua, const Type& type);
void PushArray(lua_State* lua, std::vector<Value> elements, const Type& element);
/// `entries` alternates keys and values.
void PushDictionary(lua_State* lua, std::vector<Value> entries, const Type& map);

/// Pushes a function that calls `overload` with `callback` as its first parameter.
void PushNativeFunction(lua_State* lua, const Overload& overload, std::shared_ptr<void> callback);
void* NativeFunctionTarget(lua_State* lua);

struct EventAccess {
    const Type* type;
    void (*change)(lua_State*, void* event, int handler, bool add);
    std::size_t (*count)(const void* event);
    void (*clear)(void* event);
};

void PushEvent(lua_State* lua, const void* event, const EventAccess& access);

struct VectorAccess {
    std::size_t (*size)(const void* vector);
    void (*push)(lua_State*, const void* vector, std::size_t position);
    /// Removes `erased` elements at `position`, then inserts the value at `index` there unless that is 0.
    void (*splice)(lua_State*, void* vector, std::size_t position, std::size_t erased, int index);
    const Type* element;
};

/// Pushes a live view of a vector that `owner` holds or `lender` vouches for; false when neither does.
bool PushVector(lua_State* lua, void* vector, const VectorAccess& access, Lender lender,
                std::shared_ptr<void> owner = nullptr);

/// Calls a script function, or its method of that name, on its domain's main Lua thread. `read` finds the result on
/// top of the stack. A script error is raised as Script, with a traceback.
void Call(const ReferencePtr& function, std::string_view method, Step pushArguments, const Type& result, Step read);
void GetField(const ReferencePtr& table, std::string_view name, Step read);

/// "module.lua:line" of a function.
std::string Describe(const Reference& reference);

}  // namespace pyrrin::script::stack
