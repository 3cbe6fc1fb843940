/*
 * Translates between C++ and Lua values, with the converter chosen at compile time from the C++
 * type. Converters for containers, tuples and callbacks are built from those of their parts, and
 * their descriptors point to the parts' descriptors. Invoker ties both directions together: it
 * reads each argument from its stack position, calls the native function and pushes the result.
 * Arguments that are changed in place are read as temporary wrappers, which have to live until the
 * call is over, since that is when a Lua table gets the changes.
 */
#pragma once

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/event.h"
#include "data/dbase.h"
#include "data/value_list.h"
#include "fixed/float.h"
#include "script/object.h"
#include "script/stack.h"

// Each Convert<T> has a TYPE, a Read that gives something a parameter of type T accepts, and a Push.

namespace pyrrin {
// Declared here only so that a converter can be specialised for it without including its header.
template <class Key, class Mapped>
class OrderedMap;
}

namespace pyrrin::script {

// The arrays have static storage, which lets a constexpr Type refer to its parts by span.
template <class... T>
inline constexpr std::array<const Type*, sizeof...(T)> TYPES_OF = {&ConvertOf<T>::TYPE...};

/// A bound class.
template <class T>
struct Convert {
    // The primary template receives whatever no specialisation claims, so an unsupported type that
    // is not a class stops the build here.
    static_assert(std::is_class_v<T>, "scripts cannot pass this type");
    // The pointer converter has true in the second place, where nil becomes a null pointer. Here
    // it is false, and Read counts on that when it dereferences without a test.
    static constexpr Type TYPE{Shape::Object, false, &typeid(T)};

    static T& Read(lua_State* lua, int index) { return *static_cast<T*>(stack::ReadObject(lua, index, TYPE)); }
    // An existing object is passed by address, not copied, so it has to stay alive as long as the
    // script can reach it; `lender` tells the stack layer who vouches for that.
    static void Push(lua_State* lua, const T& object, Lender lender) {
        stack::PushPointer(lua, &object, typeid(T), lender);
    }
    // A temporary is gone after the call and cannot be lent. Its bytes are copied if the type
    // allows that, otherwise it moves into a shared object of its own.
    static void Push(lua_State* lua, T&& object, Lender) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            stack::PushCopy(lua, &object, typeid(T));
        } else {
            stack::PushShared(lua, std::make_shared<T>(std::move(object)), typeid(T));
        }
    }
};

/// Lua holds a Float as a light userdata whose address is the raw value, so that arithmetic in a script makes no
/// garbage. Every light userdata has the same metatable, so no other class can travel so; and a Float held by Lua
/// cannot be changed in place, only replaced.
template <>
struct Convert<Float> {
    // The shape is Object as for a bound class, yet Read and Push use the light value functions,
    // because there is no object in memory to point to.
    static constexpr Type TYPE{Shape::Object, false, &typeid(Float)};

    static Float Read(lua_State* lua, int index) { return Float::New(stack::ReadLightValue(lua, index, TYPE)); }
    static void Push(lua_State* lua, Float value, Lender) { stack::PushLightValue(lua, value.internal_value); }
};

template <class T>
struct Convert<T*> {
    static constexpr Type TYPE{Shape::Object, true, &typeid(T)};

    static T* Read(lua_State* lua, int index) { return static_cast<T*>(stack::ReadObject(lua, index, TYPE)); }
    static void Push(lua_State* lua, T* object, Lender lender) { stack::PushPointer(lua, object, typeid(T), lender); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    static constexpr Type TYPE{Shape::Object, true, &typeid(T)};

    // The caller gets a share in the ownership, so it may keep the object after the script has let
    // go of it.
    static std::shared_ptr<T> Read(lua_State* lua, int index) {
        return std::static_pointer_cast<T>(stack::ReadShared(lua, index, TYPE));
    }
    static void Push(lua_State* lua, const std::shared_ptr<T>& object, Lender) {
        stack::PushShared(lua, object, typeid(T));
    }
};

// For results only, hence no Read. The lender passed in is ignored: the type itself states that
// the part belongs to self.
template <class T>
struct Convert<PartOfSelf<T>> {
    static constexpr Type TYPE = Convert<T*>::TYPE;

    static void Push(lua_State* lua, PartOfSelf<T> result, Lender) {
        stack::PushPointer(lua, result.part, typeid(T), Lender::SelfAlways);
    }
};

// Has no Push, so code that handles results must branch on void first, as Invoker does.
template <>
struct Convert<void> {
    static constexpr Type TYPE{Shape::Nothing};
};

template <>
struct Convert<std::nullptr_t> : Convert<void> {
    static void Push(lua_State* lua, std::nullptr_t, Lender) { stack::PushNil(lua); }
};

template <>
struct Convert<bool> {
    static constexpr Type TYPE{Shape::Boolean};

    static bool Read(lua_State* lua, int index) { return stack::ReadBoolean(lua, index); }
    static void Push(lua_State* lua, bool value, Lender) { stack::PushBoolean(lua, value); }
};

template <class T>
constexpr Type IntegerType() {
    if constexpr (std::is_enum_v<T>) {
        return {Shape::Enumeration, false, &typeid(T)};
    } else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char>) {
        return {Shape::Character};
    } else {
        // Relies on Shape listing the integers by size, signed before unsigned, starting at Int8.
        // A std::int32_t has 4 bytes, so countr_zero gives 2 and the step is 4; std::uint32_t gets
        // 5, std::uint8_t 1 and std::int64_t 6. Reordering the enumerators would give integers the
        // wrong shape.
        const int step = 2 * std::countr_zero(sizeof(T)) + std::is_unsigned_v<T>;
        return {static_cast<Shape>(static_cast<int>(Shape::Int8) + step)};
    }
}

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct Convert<T> {
    static constexpr Type TYPE = IntegerType<T>();

    // The cast narrows without a check, so the range has to be enforced by ReadInteger, which
    // learns the width from TYPE.
    static T Read(lua_State* lua, int index) { return static_cast<T>(stack::ReadInteger(lua, index, TYPE)); }
    static void Push(lua_State* lua, T value, Lender) {
        if constexpr (TYPE.shape == Shape::Character) {
            stack::PushCharacter(lua, static_cast<char16_t>(value));
        } else {
            // Lua integers are signed, so the cast keeps the bits of a large unsigned value: 2^64
            // - 1 arrives as -1.
            stack::PushInteger(lua, static_cast<std::int64_t>(value));
        }
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct Convert<T> {
    static constexpr Type TYPE{sizeof(T) == sizeof(float) ? Shape::Single : Shape::Double};

    static T Read(lua_State* lua, int index) { return static_cast<T>(stack::ReadNumber(lua, index, TYPE)); }
    static void Push(lua_State* lua, T value, Lender) { stack::PushNumber(lua, value); }
};

// T is constructed from the text on the stack. An owning string copies it, whereas a string_view
// only refers to it and must not be kept beyond the call.
template <class T>
struct ConvertText {
    static constexpr Type TYPE{Shape::Text};

    static T Read(lua_State* lua, int index) { return T(stack::ReadText(lua, index, TYPE)); }
    static void Push(lua_State* lua, std::string_view text, Lender) { stack::PushText(lua, text); }
};

template <>
struct Convert<std::string> : ConvertText<std::string> {};
template <>
struct Convert<std::string_view> : ConvertText<std::string_view> {};
template <>
struct Convert<SharedString> : ConvertText<SharedString> {};

template <>
struct Convert<const char*> {
    static constexpr Type TYPE{Shape::Text};

    static void Push(lua_State* lua, const char* text, Lender) { stack::PushText(lua, text); }
};

template <>
struct Convert<ByteSpan> {
    static constexpr Type TYPE{Shape::Bytes};

    static ByteSpan Read(lua_State* lua, int index) { return AsBytes(stack::ReadText(lua, index, TYPE)); }
    static void Push(lua_State* lua, ByteSpan bytes, Lender) { stack::PushText(lua, AsText(bytes)); }
};

// As a full specialisation this wins over the one for std::vector, so bytes cross as a Lua string
// and not as a sequence of integers. Push is inherited from ByteSpan.
template <>
struct Convert<Bytes> : Convert<ByteSpan> {
    static Bytes Read(lua_State* lua, int index) { return ToBytes(Convert<ByteSpan>::Read(lua, index)); }
};

template <>
struct Convert<Value> {
    static constexpr Type TYPE{Shape::Any, true};

    static Value Read(lua_State* lua, int index) { return stack::ReadValue(lua, index); }
    static void Push(lua_State* lua, const Value& value, Lender) { stack::PushValue(lua, value); }
};

template <>
struct Convert<Object> {
    static constexpr Type TYPE{Shape::Script, true};

    static Object Read(lua_State* lua, int index) { return Object(stack::ReadReference(lua, index, TYPE)); }
    static void Push(lua_State* lua, const Object& object, Lender) {
        stack::PushReference(lua, object.GetReference().get());
    }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr Type TYPE{Shape::Optional, true, nullptr, TYPES_OF<T>};

    static std::optional<T> Read(lua_State* lua, int index) {
        if (stack::IsNil(lua, index)) return std::nullopt;
        return std::optional<T>(std::in_place, Convert<T>::Read(lua, index));
    }
    template <class Optional>
    static void Push(lua_State* lua, Optional&& value, Lender) {
        if (!value) return stack::PushNil(lua);
        // Forwarding keeps the content of a temporary optional an rvalue, so a class inside it is
        // copied or moved out instead of being passed by its address.
        Convert<T>::Push(lua, *std::forward<Optional>(value), Lender::Nobody);
    }
};

/// Several results.
template <class... T>
struct ConvertTuple {
    static constexpr Type TYPE{Shape::Tuple, false, nullptr, TYPES_OF<T...>};

    template <class Tuple>
    static void Push(lua_State* lua, Tuple results, Lender lender) {
        // The comma fold pushes from left to right, so the last result ends on top. Forwarding as
        // T moves elements held by value but leaves reference elements as lvalues, which are then
        // passed by address.
        std::apply([&](auto&... result) { (ConvertOf<T>::Push(lua, std::forward<T>(result), lender), ...); }, results);
    }
};

template <class... T>
struct Convert<std::tuple<T...>> : ConvertTuple<T...> {};
template <class First, class Second>
struct Convert<std::pair<First, Second>> : ConvertTuple<First, Second> {};

template <class T>
struct Convert<Rest<T>> {
    static constexpr Type TYPE{Shape::Rest, false, nullptr, TYPES_OF<T>};

    // Takes everything from `index` to the top, so it only makes sense as the last parameter. With
    // index 3 and top 5 it reads three items; with top 2 it returns an empty Rest.
    static Rest<T> Read(lua_State* lua, int index) {
        Rest<T> rest;
        for (const int last = stack::Top(lua); index <= last; ++index) rest.push_back(Convert<T>::Read(lua, index));
        return rest;
    }
    static void Push(lua_State* lua, const Rest<T>& rest, Lender) {
        // The number of results is known only at run time, so room is made before the loop.
        stack::Reserve(lua, rest.size());
        for (const T& item : rest) Convert<T>::Push(lua, item, Lender::Nobody);
    }
};

// Takes the detour over the Lua stack, so that an element becomes a Value by the same rules as a
// pushed result. The stack is level again afterwards.
template <class T>
Value ToValue(lua_State* lua, const T& element) {
    if constexpr (std::is_same_v<T, Value>) {
        return element;
    } else {
        Convert<T>::Push(lua, element, Lender::Nobody);
        return stack::PopValue(lua, Convert<T>::TYPE);
    }
}

/// Sequences cross as copies: in from a Lua sequence or a native list, out as a native array.
template <class T>
struct ConvertSequence {
    static constexpr Type TYPE{Shape::Sequence, false, nullptr, TYPES_OF<T>};

    static std::vector<T> Read(lua_State* lua, int index) {
        if constexpr (std::is_same_v<T, Value>) {
            return stack::ReadValues(lua, index, TYPE);
        } else {
            std::vector<T> elements;
            for (std::size_t i = 0, length = stack::ReadLength(lua, index, TYPE); i < length; ++i) {
                // PushElement returns where the element lies; popping it each round keeps the
                // stack from growing with the length.
                elements.push_back(Convert<T>::Read(lua, stack::PushElement(lua, index, i)));
                stack::Pop(lua);
            }
            return elements;
        }
    }
    template <class Range>
    static std::vector<Value> ToValues(lua_State* lua, const Range& elements) {
        std::vector<Value> values;
        values.reserve(std::size(elements));
        // Binding to `const T&` also works for std::vector<bool>, whose proxies are converted to a
        // real bool here.
        for (const T& element : elements) values.push_back(ToValue(lua, element));
        return values;
    }
    template <class Range>
    static void Push(lua_State* lua, const Range& elements, Lender) {
        stack::PushArray(lua, ToValues(lua, elements), Convert<T>::TYPE);
    }
};

// Gives the stack layer access to a vector whose element type it does not know: the functions take
// void pointers, and ACCESS bundles them with the type of the elements.
template <class T>
struct LiveVector {
    using Vector = std::vector<T>;

    static std::size_t Size(const void* vector) { return static_cast<const Vector*>(vector)->size(); }
    static void Push(lua_State* lua, const void* vector, std::size_t position) {
        Convert<T>::Push(lua, (*static_cast<const Vector*>(vector))[position], Lender::Nobody);
    }
    // One function for three changes. Index 0, which is never a valid stack position, means there
    // is no new value: position 2 with erased 3 removes elements 2, 3 and 4. With a value, erased
    // 0 inserts before the position, and otherwise the element there is overwritten. Bounds are
    // not checked, so the caller has to pass a position and count that fit.
    static void Splice(lua_State* lua, void* target, std::size_t position, std::size_t erased, int index) {
        auto& vector = *static_cast<Vector*>(target);
        const auto at = vector.begin() + static_cast<std::ptrdiff_t>(position);
        if (index == 0) {
            vector.erase(at, at + static_cast<std::ptrdiff_t>(erased));
        } else if (erased == 0) {
            vector.insert(at, T(Convert<T>::Read(lua, index)));
        } else {
            *at = T(Convert<T>::Read(lua, index));
        }
    }

    static constexpr stack::VectorAccess ACCESS{Size, Push, Splice, &Convert<T>::TYPE};
};

// The using declaration is needed because the Push below would otherwise hide the inherited one,
// which copies.
template <class T>
struct Convert<std::vector<T>> : ConvertSequence<T> {
    using ConvertSequence<T>::Push;

    /// A writable vector within the instance stays live.
    static void Push(lua_State* lua, std::vector<T>& vector, Lender lender) {
        // PushVector reports false if the vector cannot stay live, and a copy is pushed instead.
        // Without as_const the call would select this same overload again and recurse without end.
        if (!stack::PushVector(lua, &vector, LiveVector<T>::ACCESS, lender)) Push(lua, std::as_const(vector), lender);
    }
};

template <class T>
struct Convert<std::span<const T>> : ConvertSequence<T> {};

template <class T>
struct Convert<std::shared_ptr<std::vector<T>>> {
    static constexpr Type TYPE{Shape::Sequence, true, nullptr, TYPES_OF<T>};

    // Nil gives a null pointer. Otherwise the vector is a new copy, so what native code changes in
    // it does not reach the script's table.
    static std::shared_ptr<std::vector<T>> Read(lua_State* lua, int index) {
        return stack::IsNil(lua, index) ? nullptr
                                        : std::make_shared<std::vector<T>>(Convert<std::vector<T>>::Read(lua, index));
    }
    static void Push(lua_State* lua, const std::shared_ptr<std::vector<T>>& vector, Lender) {
        if (!vector) return stack::PushNil(lua);
        if constexpr (std::is_same_v<std::vector<T>, Bytes>) {
            stack::PushText(lua, AsText(*vector));
        } else {
            // The shared pointer goes along as the owner, so no lender is needed to keep the
            // vector alive.
            stack::PushVector(lua, vector.get(), LiveVector<T>::ACCESS, Lender::Nobody, vector);
        }
    }
};

/// The argument of an operation that works in place on a sequence: a copy, written back when the call has succeeded.
template <class T>
class InPlaceSequence {
public:
    InPlaceSequence(lua_State* lua, int index)
        : lua_(lua), index_(index), elements_(ConvertSequence<T>::Read(lua, index)), before_(ListOf(elements_)) {}
    // Read returns a braced initialiser, which builds the object directly in the caller's place. A
    // copy would write back a second time.
    InPlaceSequence(const InPlaceSequence&) = delete;
    ~InPlaceSequence() noexcept(false) {
        // A count that differs from the one at construction means that the call is being left by
        // an exception, and the table stays untouched. Comparing counts, instead of testing for
        // zero, also works if the call itself was made during another unwinding.
        if (std::uncaught_exceptions() != exceptions_) return;
        // Both lists are passed, so the old state can be compared with the new. This may raise,
        // which is why the destructor is noexcept(false).
        stack::WriteBack(lua_, index_, before_, ListOf(elements_));
    }

    // The two conversions let the wrapper stand in for either form of parameter.
    operator std::vector<T>&() { return elements_; }
    operator std::span<T>() { return elements_; }

private:
    Value ListOf(const std::vector<T>& elements) const {
        return ValueList::ListOf(ValueKind::Any, ConvertSequence<T>::ToValues(lua_, elements));
    }

    lua_State* lua_;
    int index_;
    int exceptions_ = std::uncaught_exceptions();
    // Must be declared before `before_`, whose initialiser reads it.
    std::vector<T> elements_;
    Value before_;
};

template <class T>
struct Convert<std::span<T>> : ConvertSequence<T> {
    static InPlaceSequence<T> Read(lua_State* lua, int index) { return {lua, index}; }
};

/// Maps with integer or string keys cross as copies: in from a table, dictionary or record, out as a dictionary.
template <class Map, class Key, class Mapped>
struct ConvertMap {
    static constexpr Type TYPE{Shape::Map, false, nullptr, TYPES_OF<Key, Mapped>};

    static Map Read(lua_State* lua, int index) {
        Map map;
        stack::ReadEntries(lua, index, TYPE, [&](lua_State*) {
            const int top = stack::Top(lua);
            // If two Lua keys convert to the same Key, the entry visited later replaces the
            // earlier one.
            map[Convert<Key>::Read(lua, top - 1)] = Convert<Mapped>::Read(lua, top);
        });
        return map;
    }
    static void Push(lua_State* lua, const Map& map, Lender) {
        // A flat list in which keys and items alternate: a map of 1 to "a" and 2 to "b" becomes 1,
        // "a", 2, "b".
        std::vector<Value> entries;
        for (const auto& entry : map) {
            entries.push_back(ToValue<Key>(lua, entry.first));
            entries.push_back(ToValue<Mapped>(lua, entry.second));
        }
        stack::PushDictionary(lua, std::move(entries), TYPE);
    }
};

template <class Map>
requires requires {
    // Having a mapped_type is what marks a map here; a set has none and does not match.
    typename Map::mapped_type;
}
struct Convert<Map> : ConvertMap<Map, typename Map::key_type, typename Map::mapped_type> {};

template <class Key, class Mapped>
struct Convert<OrderedMap<Key, Mapped>> : ConvertMap<OrderedMap<Key, Mapped>, Key, Mapped> {};

/// How a parameter declared as T is read.
template <class T>
struct Parameter {
    using Converter = ConvertOf<T>;
};

// A non-const reference means the function may change the vector, so it is read through
// InPlaceSequence, which converts to the reference and writes back later. A const reference keeps
// the ordinary converter.
template <class T>
struct Parameter<std::vector<T>&> {
    using Converter = Convert<std::span<T>>;
};

/// The argument of an operation that changes a record, dictionary or list in place, declared as a reference to one,
/// or as a pointer or shared pointer where nil will do. A Lua table in its place is copied, and gets what changed when
/// the call has succeeded. References and pointers become one by themselves; a shared pointer is declared as
/// `const InPlace<DbasePtr>&`.
template <class Declared>
class InPlace {
public:
    InPlace(lua_State* lua, int index) : argument_(lua, index, ConvertOf<Declared>::TYPE) {}

    // The branch follows the declared form. A pointer may come out null, a reference is
    // dereferenced at once and so depends on nil having been refused, and a shared pointer takes a
    // share in the ownership. The operator is const so that it works through a `const InPlace&`
    // parameter.
    operator Declared() const {
        if constexpr (std::is_pointer_v<Declared>) {
            return static_cast<Declared>(argument_.Get());
        } else if constexpr (std::is_reference_v<Declared>) {
            return *static_cast<std::remove_reference_t<Declared>*>(argument_.Get());
        } else {
            return std::static_pointer_cast<typename Declared::element_type>(argument_.Share());
        }
    }

private:
    stack::InPlaceArgument argument_;
};

template <class Declared>
struct Convert<InPlace<Declared>> {
    static constexpr Type TYPE = ConvertOf<Declared>::TYPE;

    static InPlace<Declared> Read(lua_State* lua, int index) { return {lua, index}; }
};

// Exact types only: for a `const Dbase&` parameter T would be deduced as const Dbase, which fails
// the test, so read-only parameters are converted the usual way.
template <class T>
concept NativeContainer = std::is_same_v<T, Dbase> || std::is_same_v<T, StringDict> || std::is_same_v<T, IntDict> ||
    std::is_same_v<T, ValueList>;

template <NativeContainer T>
struct Parameter<T&> {
    using Converter = Convert<InPlace<T&>>;
};

template <NativeContainer T>
struct Parameter<T*> {
    using Converter = Convert<InPlace<T*>>;
};

template <class Indices, class Result, class... Args>
struct Invoker;

/// Reads the arguments from the stack, calls, and pushes the result.
template <std::size_t... I, class Result, class... Args>
struct Invoker<std::index_sequence<I...>, Result, Args...> {
    // C++ does not fix the order in which the arguments are read, so each Read has to leave the
    // stack as it found it; Rest, for one, reads up to the top.
    template <class Function>
    static void Call(lua_State* lua, Function&& function) {
        if constexpr (std::is_void_v<Result>) {
            function(Parameter<Args>::Converter::Read(lua, I + 1)...);
        } else {
            // The wrappers for in-place arguments live to the end of this full expression, so they
            // write back after the result has been pushed. Their indices count from the bottom of
            // the stack and therefore still hold.
            ConvertOf<Result>::Push(lua, function(Parameter<Args>::Converter::Read(lua, I + 1)...), Lender::Self);
        }
    }

    template <class Self, class Method>
    static void CallOn(lua_State* lua, Method method) {
        // Self takes position 1, so two arguments lie at 2 and 3. `auto&&` binds to a reference
        // and also keeps a self that is read by value, such as a Float, alive through the call.
        auto&& self = Convert<Self>::Read(lua, 1);
        if constexpr (std::is_void_v<Result>) {
            (self.*method)(Parameter<Args>::Converter::Read(lua, I + 2)...);
        } else {
            ConvertOf<Result>::Push(lua, (self.*method)(Parameter<Args>::Converter::Read(lua, I + 2)...), Lender::Self);
        }
    }
};

template <class Result, class... Args>
using InvokerOf = Invoker<std::index_sequence_for<Args...>, Result, Args...>;

template <class Result, class... Args>
struct Convert<Callback<Result(Args...)>> {
    using Function = Callback<Result(Args...)>;
    // The first part is the result and the rest are the arguments: for Callback<int(bool)> that is
    // int, then bool. Push splits them again in this way.
    static constexpr Type TYPE{Shape::Function, true, nullptr, TYPES_OF<Result, Args...>};

    // Lets native code call a Lua function. It holds the reference, so the function stays
    // reachable as long as a callback uses this target.
    class Target final : public Function::Target {
    public:
        explicit Target(ReferencePtr reference) : function(std::move(reference)) {}

        Result Invoke(Args... args) override { return function.Call<Result>(std::forward<Args>(args)...); }
        // Two targets have the same identity exactly when they hold the same reference object,
        // even if they were created separately.
        const void* Identity() const override { return function.GetReference().get(); }
        std::string Name() const override { return stack::Describe(*function.GetReference()); }
        bool NeedsMainThread() const override { return true; }

        const Object function;
    };

    static Function Read(lua_State* lua, int index) {
        ReferencePtr reference = stack::ReadReference(lua, index, TYPE);
        // Nil becomes an empty callback, not a target that would fail when invoked.
        if (!reference) return {};
        return Function(std::shared_ptr<typename Function::Target>(new Target(std::move(reference))));
    }
    static void Push(lua_State* lua, const Function& callback, Lender) {
        if (!callback) return stack::PushNil(lua);
        // A callback that began as a Lua function goes back as that very function, so repeated
        // crossings do not wrap it again and again.
        if (const auto* target = dynamic_cast<const Target*>(callback.GetTarget().get())) {
            return stack::PushReference(lua, target->function.GetReference().get());
        }
        stack::PushNativeFunction(lua, {CallNative, {}, TYPE.parts[0], TYPE.parts.subspan(1)}, callback.GetTarget());
    }

private:
    static void CallNative(lua_State* lua, const Overload&) {
        // The cast is unchecked. It holds because Push pairs CallNative only with a target of this
        // same signature.
        auto* target = static_cast<typename Function::Target*>(stack::NativeFunctionTarget(lua));
        InvokerOf<Result, Args...>::Call(
            lua, [&](Args... args) -> Result { return target->Invoke(std::forward<Args>(args)...); });
    }
};

/// What `pairs` calls for each key and item, until it gives nothing.
template <class Key, class Item>
struct Iterator : Callback<std::optional<std::pair<Key, Item>>()> {
    using Callback<std::optional<std::pair<Key, Item>>()>::Callback;
};

template <class Key, class Item>
struct Convert<Iterator<Key, Item>> {
    using Step = std::optional<std::pair<Key, Item>>;
    static constexpr Type TYPE{Shape::Function, false, nullptr, TYPES_OF<Step>};

    static void Push(lua_State* lua, const Iterator<Key, Item>& iterator, Lender) {
        // A generic `for` passes its state and the previous key at each step. Rest accepts them,
        // and Advance ignores them because the target keeps its own position.
        stack::PushNativeFunction(lua, {Advance, {}, TYPE.parts[0], TYPES_OF<Rest<>>}, iterator.GetTarget());
    }

private:
    static void Advance(lua_State* lua, const Overload&) {
        auto* target = static_cast<typename Callback<Step()>::Target*>(stack::NativeFunctionTarget(lua));
        // A step gives a key and an item as two results. An empty optional gives nil instead,
        // which ends a Lua `for` loop.
        Convert<Step>::Push(lua, target->Invoke(), Lender::Nobody);
    }
};

/// An event within the instance, or of a static class.
template <class... Args>
struct Convert<Event<Args...>> {
    using Native = Event<Args...>;
    static constexpr Type TYPE{Shape::Event, false, nullptr, TYPES_OF<typename Native::Handler>};

    static void Push(lua_State* lua, const Native& event, Lender) { stack::PushEvent(lua, &event, ACCESS); }

private:
    static void Change(lua_State* lua, void* event, int index, bool add) {
        // The handler is read anew for removal too, so it is not the object that was added;
        // finding the old one has to rest on what the two have in common, such as their identity.
        auto handler = Convert<typename Native::Handler>::Read(lua, index);
        add ? static_cast<Native*>(event)->Add(std::move(handler)) : static_cast<Native*>(event)->Remove(handler);
    }
    static std::size_t Count(const void* event) { return static_cast<const Native*>(event)->Count(); }
    static void Clear(void* event) { static_cast<Native*>(event)->Clear(); }

    // Plain functions on void pointers, so the stack layer can serve an event without knowing its
    // argument types. They cast back to Native, so ACCESS may only be paired with an event of this
    // type.
    static constexpr stack::EventAccess ACCESS{&TYPE, Change, Count, Clear};
};

}  // namespace pyrrin::script
