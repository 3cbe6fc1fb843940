#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "script/stack.h"

namespace pyrrin::script {

/// How a C++ type crosses to and from Lua; see convert.h, which callers of Object's templates include.
template <class T>
struct Convert;

template <class T>
using ConvertOf = Convert<std::remove_cvref_t<T>>;

/// A script's table or function, or nil. It keeps its domain alive and may be copied and dropped on any thread, but
/// is used on the main thread only. Script errors are raised as Script, with a traceback.
class Object {
public:
    Object() = default;
    explicit Object(ReferencePtr reference) : reference_(std::move(reference)) {}

    /// Nil unless the value carries a script's table or function.
    static Object From(const Value& value);
    Value ToValue() const;

    explicit operator bool() const { return reference_ != nullptr; }
    bool operator==(const Object&) const = default;

    template <class Result = void, class... Args>
    Result Call(Args&&... args) const {
        return CallMethod<Result>({}, std::forward<Args>(args)...);
    }

    /// `object:name(args...)`
    template <class Result = void, class... Args>
    Result CallMethod(std::string_view name, Args&&... args) const {
        const auto push = [&]([[maybe_unused]] lua_State* lua) {
            (Convert<std::decay_t<Args>>::Push(lua, std::forward<Args>(args), Lender::Call), ...);
        };
        if constexpr (std::is_void_v<Result>) {
            stack::Call(reference_, name, push, Convert<Result>::TYPE, [](lua_State*) {});
        } else {
            std::optional<Result> result;
            stack::Call(reference_, name, push, Convert<Result>::TYPE, Into(result));
            return std::move(*result);
        }
    }

    /// `object[name]`, which also searches base classes.
    template <class Result = Object>
    Result Get(std::string_view name) const {
        std::optional<Result> result;
        stack::GetField(reference_, name, Into(result));
        return std::move(*result);
    }

    const ReferencePtr& GetReference() const { return reference_; }

private:
    template <class Result>
    static auto Into(std::optional<Result>& result) {
        return [&result](lua_State* lua) { result.emplace(Convert<Result>::Read(lua, stack::Top(lua))); };
    }

    ReferencePtr reference_;
};

/// A bound class as an argument: the `Image` of `object:GetComponent(Image)`.
struct ClassRef {
    const ClassInfo* info;

    const std::string& Name() const { return info->name; }
    bool operator==(const ClassRef&) const = default;

    /// Raises InvalidArgument unless this is a component class.
    const engine::ComponentType& AsComponent() const;

    /// Whether `object` is of this class. T is one of the class's bound bases, or the class itself.
    template <class T>
    bool IsInstance(const T& object) const {
        return IsInstance(&object, typeid(T));
    }

private:
    bool IsInstance(const void* object, const std::type_info& native) const;
};

/// A value kind as an argument: the `Kind.int32` of `LocalSave.Get("save", "level", Kind.int32)`.
struct KindRef {
    ValueKind kind;
    /// Of an array or a list: `Kind.bytes`, `Kind.array(Kind.int32)`.
    ValueKind element = ValueKind::Any;
    /// Of an array or a list of arrays or lists: the kind of those, as `Kind.array(Kind.array(Kind.int32))` has.
    /// Equal kinds share it, and it lives as long as the process.
    const KindRef* inner = nullptr;

    /// An array or a list, by `shape`, of `element`. Raises beyond the nesting limit.
    static KindRef ListOf(ValueKind shape, const KindRef& element);

    bool IsList() const { return kind == ValueKind::Array || kind == ValueKind::List; }
    /// What an array or a list holds.
    KindRef Element() const { return inner ? *inner : KindRef{element}; }

    bool operator==(const KindRef&) const = default;
};

/// A last parameter that takes all remaining arguments, or any number of results.
template <class T = Value>
struct Rest : std::vector<T> {};

/// A result that the instance owns for as long as it lives, though not as a direct field.
template <class T>
struct PartOfSelf {
    T* part;
};

/// The native instance that a script has put into a Value, if it is of that class and alive; else null.
/// It is valid while the Value is.
void* Unbox(const Value& value, const std::type_info& native);

template <class T>
T* Unbox(const Value& value) {
    return static_cast<T*>(Unbox(value, typeid(T)));
}

}  // namespace pyrrin::script
