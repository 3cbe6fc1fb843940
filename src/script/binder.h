#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>

#include "script/convert.h"
#include "script/engine_types.h"
#include "script/surface.h"

// Declares what scripts can reach, one line for each member:
//
//     lua.Class<RpcClient, Base1, Base2>("RpcClient")     // identity: shared_ptr<T>, T&, T*, Handle<T>
//         .Constructor<int, int>()                        // RpcClient.new(1, 2); or .Constructor(factory)
//         .Method<&RpcClient::Send>("Send").Defaults(5, nullptr).Args("id, args, timeout, done")
//         .Method("Send", Pick<void(int)>(&RpcClient::Send))          // the same name again is an overload
//         .Method("TryGet", [](RpcClient& self, int id) { return std::pair(true, 7); })    // two results
//         .Field<&RpcClient::onLost>("OnLost")            // also callbacks and events; .ReadOnly<> for no setter
//         .Property<&RpcClient::Limit, &RpcClient::SetLimit>("Limit") // or (name, getter [, setter])
//         .Function<&RpcClient::Create>("Create")         // static; .StaticProperty and .Constant likewise
//         .Singleton();                                   // RpcClient.I
//     lua.Class<Image, Graphic>("Image");                 // a component's declared fields come by themselves
//     lua.Struct<Vector2>("Vector2").Constructor<float, float>().Arithmetic<Vector2>().Arithmetic<float>();
//     lua.Static("DbaseExtension").Extension<&DbaseExtension::QueryInt>("QueryInt");      // also db:QueryInt(...)
//     lua.Enum<EaseType>("Vorlo.EaseType", {{"linear", EaseType::Linear}});               // a dot nests
//
// Wherever a function goes, so does a lambda without captures. Order never matters, and a class may be opened again
// by another topic. ToString(), == and < of a type become tostring and operators by themselves.
//
// Parameters and results: bool, numbers (range-checked), char16_t, enumerations, strings, Bytes and ByteSpan, Value,
// optional (nil; may be left out at the end), vector, span and maps (copies; `vector<T>&`, `span<T>` and references
// and pointers to records, dictionaries and lists are written back), Callback, Object (a script's table or function),
// ClassRef and KindRef (for generic operations), RoutinePtr, Prototype, ObjectRef, Rest<T> (all remaining arguments),
// pair and tuple (several results). Pointers take nil, references do not.
//
// A Value parameter keeps a Lua table as it is, so that a script gets its own state back. Where the value is data to
// store or encode, add .CopiesTables(). Unbox<T> takes a native instance out of a Value.
//
// A destroyed scene object or component raises wherever it is passed. Where a function treats a missing object as
// nothing to do, .DestroyedAsNil() lets its pointer and handle parameters take a destroyed one as nil.
//
// A pointer or reference result must be a struct, a scene object, an enable_shared_from_this or a field of the
// instance; anything else raises. Return a shared_ptr or PartOfSelf instead.

namespace pyrrin::script {

/// Chooses among C++ overloads: `Pick<void(int)>(&Foo::Bar)`, `Pick<int() const>(&Foo::Bar)`.
template <class Signature, class Class>
constexpr auto Pick(Signature Class::*method) {
    return method;
}

template <class Signature>
constexpr Signature* Pick(Signature* function) {
    return function;
}

enum class Op { Add, Subtract, Multiply, Divide, Modulo, Negate, Equal, Less, LessOrEqual, Length, Call, Text };

/// The key under which the operator stands in a metatable and among the members.
std::string_view OperatorName(Op op);

/// The members behind `object[key]` and `pairs(object)`.
constexpr std::string_view INDEXER_READ = "__index";
constexpr std::string_view INDEXER_WRITE = "__newindex";
constexpr std::string_view PAIRS = "__pairs";

/// An Overload before it is filed, cheap to make in a template.
struct Callable {
    void (*thunk)(lua_State*, const Overload&);
    const Type* result;
    std::span<const Type* const> parameters;
    decltype(Overload::target) target = {};

    // NOLINTBEGIN(bugprone-sizeof-expression): it is the pointer itself that is stored.
    template <class Pointer>
    Callable& To(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof target);
        std::memcpy(&target, &pointer, sizeof(Pointer));
        return *this;
    }
    // NOLINTEND(bugprone-sizeof-expression)
};

namespace thunks {

template <class Pointer>
Pointer TargetOf(const Overload& overload) {
    Pointer pointer;
    std::memcpy(&pointer, &overload.target, sizeof(Pointer));  // NOLINT(bugprone-sizeof-expression)
    return pointer;
}

template <class Result, class... Args>
void Function(lua_State* lua, const Overload& overload) {
    InvokerOf<Result, Args...>::Call(lua, TargetOf<Result (*)(Args...)>(overload));
}

template <class Self, class Pointer, class Result, class... Args>
void Method(lua_State* lua, const Overload& overload) {
    InvokerOf<Result, Args...>::template CallOn<Self>(lua, TargetOf<Pointer>(overload));
}

template <class Self, class Field>
void GetField(lua_State* lua, const Overload& overload) {
    ConvertOf<Field>::Push(lua, Convert<Self>::Read(lua, 1).*TargetOf<Field Self::*>(overload), Lender::Self);
}

template <class Self, class Field>
void SetField(lua_State* lua, const Overload& overload) {
    Convert<Self>::Read(lua, 1).*TargetOf<Field Self::*>(overload) = ConvertOf<Field>::Read(lua, 2);
}

template <class Self, class Result, class... Args>
Callable Of(Result (*function)(Args...)) {
    return Callable{Function<Result, Args...>, &ConvertOf<Result>::TYPE, TYPES_OF<Args...>}.To(function);
}

template <class Self, class Result, class Class, class... Args>
Callable Of(Result (Class::*method)(Args...)) {
    static_assert(!std::is_same_v<Self, Float>, "a script holds a Float as a value, which a method cannot change");
    return Callable{Method<Self, decltype(method), Result, Args...>, &ConvertOf<Result>::TYPE, TYPES_OF<Self, Args...>}
        .To(method);
}

template <class Self, class Result, class Class, class... Args>
Callable Of(Result (Class::*method)(Args...) const) {
    return Callable{Method<Self, decltype(method), Result, Args...>, &ConvertOf<Result>::TYPE, TYPES_OF<Self, Args...>}
        .To(method);
}

template <class Self, class Lambda>
requires std::is_class_v<Lambda> Callable Of(Lambda lambda) {
    return Of<Self>(+lambda);
}

template <class T>
Constant ConstantOf(T value) {
    return {std::shared_ptr<const void>(new T(std::move(value))), [](lua_State* lua, const void* stored) {
                Convert<T>::Push(lua, T(*static_cast<const T*>(stored)), Lender::Nobody);
            }};
}

}  // namespace thunks

/// The untyped half of ClassBinder.
class ClassDeclaration {
public:
    ClassDeclaration(Surface& surface, ClassInfo& info) : surface_(&surface), info_(&info) {}

    void Add(MemberKind kind, std::string_view name, const Callable& callable);
    void AddSetter(const Callable& callable);
    void AddExtension(std::string_view name, const Callable& callable);
    void AddConstant(std::string_view name, const Type& type, Constant value);
    void AddConversion(const Callable& callable);
    /// Skips the fields that one of `bases`, which may hold nulls, has too.
    void AddFields(const engine::ComponentType& type, const Type* self,
                   std::initializer_list<const engine::ComponentType*> bases);
    void AddBase(const std::type_info& base, void* (*up)(void*), void* (*down)(void*));

    void SetDefaults(std::initializer_list<Constant> defaults);
    void SetParameterNames(std::string_view names);
    void SetCopiesTables();
    void SetDestroyedAsNil();
    void SetNote(std::string_view note);

    ClassInfo& Info() const { return *info_; }

private:
    /// Those of the last declaration: of a property its setter.
    std::array<Overload*, 2> LastOverloads() const;

    Surface* surface_;
    ClassInfo* info_;
    /// What the last declaration added to: two members for an extension.
    std::array<Member*, 2> last_ = {};
};

/// Declares the members of T, which is void for a static class.
template <class T>
class ClassBinder {
public:
    explicit ClassBinder(ClassDeclaration declaration) : declaration_(declaration) {}

    template <class... Args>
    ClassBinder& Constructor() {
        return Function("new", &Make<Args...>);
    }
    template <class F>
    ClassBinder& Constructor(F factory) {
        return Function("new", factory);
    }

    /// A member function, or a function that takes the instance first.
    template <class F>
    ClassBinder& Method(std::string_view name, F method) {
        return Add(MemberKind::Method, name, thunks::Of<T>(method));
    }
    template <auto METHOD>
    ClassBinder& Method(std::string_view name) {
        return Method(name, METHOD);
    }

    template <class F>
    ClassBinder& Function(std::string_view name, F function) {
        return Add(MemberKind::Function, name, thunks::Of<T>(function));
    }
    template <auto FUNCTION>
    ClassBinder& Function(std::string_view name) {
        return Function(name, FUNCTION);
    }

    /// A static function that is also a method of the class of its first parameter.
    template <class F>
    ClassBinder& Extension(std::string_view name, F function) {
        declaration_.AddExtension(name, thunks::Of<T>(function));
        return *this;
    }
    template <auto FUNCTION>
    ClassBinder& Extension(std::string_view name) {
        return Extension(name, FUNCTION);
    }

    /// Assignable unless it is constant, an event or a plain pointer.
    template <auto FIELD>
    ClassBinder& Field(std::string_view name) {
        return AddField<true>(name, FIELD);
    }
    template <auto FIELD>
    ClassBinder& ReadOnly(std::string_view name) {
        return AddField<false>(name, FIELD);
    }

    template <class Getter, class... Setter>
    ClassBinder& Property(std::string_view name, Getter getter, Setter... setter) {
        Add(MemberKind::Property, name, thunks::Of<T>(getter));
        (declaration_.AddSetter(thunks::Of<T>(setter)), ...);
        return *this;
    }
    template <auto GETTER, auto... SETTER>
    ClassBinder& Property(std::string_view name) {
        return Property(name, GETTER, SETTER...);
    }

    template <class Getter, class... Setter>
    ClassBinder& StaticProperty(std::string_view name, Getter getter, Setter... setter) {
        Add(MemberKind::StaticProperty, name, thunks::Of<T>(getter));
        (declaration_.AddSetter(thunks::Of<T>(setter)), ...);
        return *this;
    }
    template <auto GETTER, auto... SETTER>
    ClassBinder& StaticProperty(std::string_view name) {
        return StaticProperty(name, GETTER, SETTER...);
    }

    template <class V>
    ClassBinder& Constant(std::string_view name, V value) {
        declaration_.AddConstant(name, Convert<V>::TYPE, thunks::ConstantOf(std::move(value)));
        return *this;
    }

    /// `Class.I` of a Singleton, readable and assignable.
    ClassBinder& Singleton() { return StaticProperty("I", &T::Shared, &T::Replace); }

    template <class F>
    ClassBinder& Operator(Op op, F function) {
        return Add(MemberKind::Operator, OperatorName(op), thunks::Of<T>(function));
    }

    /// Those of + - * / that C++ has between T and Other, either way round; with T itself also the unary minus.
    template <class Other = T>
    ClassBinder& Arithmetic() {
        AddArithmetic<T, Other>();
        if constexpr (!std::is_same_v<T, Other>) {
            AddArithmetic<Other, T>();
        } else if constexpr (requires(const T& a) { -a; }) {
            Operator(Op::Negate, [](const T& a) { return -a; });
        }
        return *this;
    }

    /// `object[key]`, for keys that name no member.
    template <class Getter, class... Setter>
    ClassBinder& Indexer(Getter getter, Setter... setter) {
        Add(MemberKind::Operator, INDEXER_READ, thunks::Of<T>(getter));
        (Add(MemberKind::Operator, INDEXER_WRITE, thunks::Of<T>(setter)), ...);
        return *this;
    }

    /// `pairs(object)`: a function of the instance that gives an Iterator.
    template <class F>
    ClassBinder& Pairs(F start) {
        return Add(MemberKind::Operator, PAIRS, thunks::Of<T>(start));
    }

    /// Lets another kind of argument stand for a T: `make` takes it and gives a T or a shared_ptr<T>. With an Object
    /// as its parameter, a Lua table can implement an interface.
    template <class F>
    ClassBinder& From(F make) {
        declaration_.AddConversion(thunks::Of<T>(make));
        return *this;
    }

    /// The values of the last parameters of the function just declared, for calls that leave them out.
    template <class... V>
    ClassBinder& Defaults(V... values) {
        declaration_.SetDefaults({thunks::ConstantOf(std::move(values))...});
        return *this;
    }

    /// The function just declared takes Lua tables in its Value parameters as records, arrays and dictionaries.
    ClassBinder& CopiesTables() {
        declaration_.SetCopiesTables();
        return *this;
    }

    /// The function just declared takes a destroyed instance in a pointer or handle parameter as nil.
    ClassBinder& DestroyedAsNil() {
        declaration_.SetDestroyedAsNil();
        return *this;
    }

    /// For the reference: the parameter names of the function just declared, separated by commas, without `self`.
    ClassBinder& Args(std::string_view names) {
        declaration_.SetParameterNames(names);
        return *this;
    }

    /// For the reference: a remark on the member just declared, or on the class before its first member.
    ClassBinder& Note(std::string_view text) {
        declaration_.SetNote(text);
        return *this;
    }

private:
    template <class... Args>
    static auto Make(Args... args) {
        if constexpr (std::is_aggregate_v<T>) {
            return T{std::forward<Args>(args)...};
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            return T(std::forward<Args>(args)...);
        } else {
            return std::make_shared<T>(std::forward<Args>(args)...);
        }
    }

    ClassBinder& Add(MemberKind kind, std::string_view name, const Callable& callable) {
        declaration_.Add(kind, name, callable);
        return *this;
    }

    template <bool WRITABLE, class F, class Class>
    ClassBinder& AddField(std::string_view name, F Class::*inherited) {
        using Seen = std::conditional_t<WRITABLE, F, const F>;
        Seen T::*field = inherited;
        Add(MemberKind::Property, name,
            Callable{thunks::GetField<T, Seen>, &ConvertOf<F>::TYPE, TYPES_OF<T>}.To(field));
        if constexpr (std::is_copy_assignable_v<Seen> && !std::is_pointer_v<F> &&
                      ConvertOf<F>::TYPE.shape != Shape::Event) {
            declaration_.AddSetter(Callable{thunks::SetField<T, F>, &Convert<void>::TYPE, TYPES_OF<T, F>}.To(field));
        }
        return *this;
    }

    template <class A, class B>
    void AddArithmetic() {
        if constexpr (requires(const A& a, const B& b) { a + b; }) {
            Operator(Op::Add, [](const A& a, const B& b) { return a + b; });
        }
        if constexpr (requires(const A& a, const B& b) { a - b; }) {
            Operator(Op::Subtract, [](const A& a, const B& b) { return a - b; });
        }
        if constexpr (requires(const A& a, const B& b) { a* b; }) {
            Operator(Op::Multiply, [](const A& a, const B& b) { return a * b; });
        }
        if constexpr (requires(const A& a, const B& b) { a / b; }) {
            Operator(Op::Divide, [](const A& a, const B& b) { return a / b; });
        }
    }

    ClassDeclaration declaration_;
};

enum class Numbers { Declared, Any };

class Binder {
public:
    /// Starts with what every domain has: Kind, File, records, lists and dictionaries.
    Binder();

    /// Name only the bases that are bound themselves; members of the others can be declared on T.
    /// The fields of a component's schema become properties, unless one of the same name is declared here.
    template <class T, class... Bases>
    ClassBinder<T> Class(std::string_view name) {
        const bool isNew = !surface_->Find(typeid(T));
        ClassDeclaration declaration = Declare(name, ClassKind::Reference, &typeid(T), sizeof(T));
        (declaration.AddBase(typeid(Bases), Up<T, Bases>, DownOf<T, Bases>()), ...);
        declaration.Info().anchor = FindAnchor<T>;
        if constexpr (std::is_polymorphic_v<T>) declaration.Info().identify = Identify<T>;
        if (const engine::ComponentType* component = isNew ? ComponentTypeOf<T>() : nullptr) {
            declaration.AddFields(*component, &Convert<T>::TYPE, {ComponentTypeOf<Bases>()...});
        }
        ClassBinder<T> binder(declaration);
        if (isNew) AddText(binder);
        return binder;
    }

    template <class T>
    ClassBinder<T> Struct(std::string_view name) {
        const bool isNew = !surface_->Find(typeid(T));
        ClassDeclaration declaration = Declare(name, ClassKind::Struct, &typeid(T), sizeof(T));
        if constexpr (!std::is_trivially_copyable_v<T> || alignof(T) > alignof(void*)) {
            declaration.Info().clone = [](const void* object) -> std::shared_ptr<void> {
                return std::make_shared<T>(*static_cast<const T*>(object));
            };
        }
        ClassBinder<T> binder(declaration);
        if (isNew) {
            AddText(binder);
            AddComparisons(binder);
        }
        return binder;
    }

    ClassBinder<void> Static(std::string_view name);

    /// Enumerators are integers in Lua. Other integers are refused unless `numbers` says otherwise, as flags need.
    template <class E>
    void Enum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> enumerators,
              Numbers numbers = Numbers::Declared) {
        ClassInfo& info = Declare(name, ClassKind::Enumeration, &typeid(E), sizeof(E)).Info();
        info.takesAnyNumber = numbers == Numbers::Any;
        for (const auto& [key, value] : enumerators) AddEnumerator(info, key, static_cast<std::int64_t>(value));
    }

    /// For an enumeration that has EnumNames.
    template <class E>
    void Enum(std::string_view name) {
        ClassInfo& info = Declare(name, ClassKind::Enumeration, &typeid(E), sizeof(E)).Info();
        std::int64_t value = 0;
        for (const char* key : EnumNames(E{})) AddEnumerator(info, key, value++);
    }

    /// Ends the declarations.
    SurfacePtr Finish() && { return std::move(surface_); }

private:
    ClassDeclaration Declare(std::string_view name, ClassKind kind, const std::type_info* native, std::size_t size);
    static void AddEnumerator(ClassInfo& info, std::string_view name, std::int64_t value);

    template <class T>
    static const engine::ComponentType* ComponentTypeOf() {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return &engine::ComponentType::Of<T>();
        } else {
            return nullptr;
        }
    }

    template <class T, class Base>
    static void* Up(void* object) {
        return static_cast<Base*>(static_cast<T*>(object));
    }

    template <class T, class Base>
    static auto DownOf() -> void* (*)(void*) {
        if constexpr (std::is_polymorphic_v<Base>) {
            return [](void* object) -> void* { return dynamic_cast<T*>(static_cast<Base*>(object)); };
        } else {
            return nullptr;
        }
    }

    template <class T>
    static const std::type_info& Identify(void*& object) {
        T& typed = *static_cast<T*>(object);
        object = dynamic_cast<void*>(&typed);
        return typeid(typed);
    }

    template <class T>
    static void AddText(ClassBinder<T>& binder) {
        if constexpr (requires(const T& a) { std::string(a.ToString()); }) {
            binder.Operator(Op::Text, [](const T& a) { return std::string(a.ToString()); });
        }
    }

    template <class T>
    static void AddComparisons(ClassBinder<T>& binder) {
        if constexpr (requires(const T& a, const T& b) { a == b; }) {
            binder.Operator(Op::Equal, [](const T& a, const T& b) -> bool { return a == b; });
        }
        if constexpr (requires(const T& a, const T& b) { a < b; }) {
            binder.Operator(Op::Less, [](const T& a, const T& b) -> bool { return a < b; });
        }
        if constexpr (requires(const T& a, const T& b) { a <= b; }) {
            binder.Operator(Op::LessOrEqual, [](const T& a, const T& b) -> bool { return a <= b; });
        }
    }

    std::shared_ptr<Surface> surface_;
};

}  // namespace pyrrin::script
