#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace pyrrin::engine {
struct ComponentType;
}

namespace pyrrin::script {

enum class Shape : std::uint8_t {
    Nothing,
    Boolean,
    Character,
    Int8,
    Uint8,
    Int16,
    Uint16,
    Int32,
    Uint32,
    Int64,
    Uint64,
    Single,
    Double,
    Text,
    Bytes,
    Enumeration,
    Object,    ///< An instance of a bound class.
    Any,       ///< A Value.
    Script,    ///< A script's table or function, kept as it is.
    Routine,   ///< A function that runs as a coroutine.
    Optional,  ///< Parts: the content.
    Rest,      ///< Parts: each remaining argument.
    Sequence,  ///< Parts: the element.
    Map,       ///< Parts: key and value.
    Function,  ///< Parts: the result, then the parameters.
    Event,     ///< Parts: the handler.
    Tuple,     ///< Parts: the results.
};

/// A parameter or result as scripts see it. Overload choice, error messages and the reference all work from this.
struct Type {
    Shape shape;
    bool nullable = false;
    const std::type_info* native = nullptr;
    std::span<const Type* const> parts = {};
};

/// Why a native object may still be used: a share of its ownership, a test of its life, or both.
struct Anchor {
    std::shared_ptr<void> owner;
    bool (*isAlive)(const Anchor&) = nullptr;
    /// What `isAlive` goes by.
    const void* subject = nullptr;
    std::uint64_t ticket = 0;

    bool IsAlive() const { return !isAlive || isAlive(*this); }
    explicit operator bool() const { return owner || isAlive; }
};

/// A constant or a default argument.
struct Constant {
    std::shared_ptr<const void> value;
    void (*push)(lua_State*, const void* value) = nullptr;
};

/// One native function behind a member. The parameters of an instance member start with the instance.
struct Overload {
    /// Converts the arguments on the stack, calls `target` and pushes its results.
    void (*thunk)(lua_State*, const Overload&) = nullptr;
    alignas(void*) std::array<unsigned char, 2 * sizeof(void*)> target = {};
    const Type* result = nullptr;
    std::span<const Type* const> parameters;
    std::vector<Constant> defaults;
    std::vector<std::string> parameterNames;
    bool copiesTables = false;
    /// A destroyed instance given where nil is taken arrives as nil.
    bool destroyedAsNil = false;
    /// Whether a parameter takes a native record, dictionary, array or list, which a marked one stands for.
    bool takesContainers = false;
};

enum class MemberKind : std::uint8_t { Method, Property, Operator, Function, StaticProperty };

struct ClassInfo;

struct Member {
    const ClassInfo* owner;
    std::string name;
    MemberKind kind;
    std::vector<Overload> overloads;  ///< Of a property: its getter.
    std::vector<Overload> setters;
    std::string note;
    /// Taken from a component's schema, until a declaration of the same name replaces it.
    bool isImplied = false;

    Member(const ClassInfo* owner, std::string_view name, MemberKind kind);
    Member(const Member&);
    ~Member();

    bool IsStatic() const { return kind >= MemberKind::Function; }
    bool IsProperty() const { return kind == MemberKind::Property || kind == MemberKind::StaticProperty; }
};

enum class ClassKind : std::uint8_t {
    Reference,  ///< Instances have identity.
    Struct,     ///< Instances cross by copy.
    Static,     ///< There are no instances.
    Enumeration,
};

struct Enumerator {
    std::string name;
    std::int64_t value;
};

struct ClassInfo {
    struct Base {
        ClassInfo* info;
        void* (*up)(void*);
        void* (*down)(void*);  ///< Null when the base is not polymorphic; gives null for another class.
    };

    /// "Vorlo.EaseType" for a nested type; empty for a class that was mentioned but never declared.
    std::string name;
    std::string note;
    ClassKind kind = ClassKind::Static;
    std::size_t index = 0;
    const std::type_info* native = nullptr;
    std::size_t size = 0;
    std::vector<Base> bases;
    std::vector<const ClassInfo*> derived;
    std::list<Member> members;
    /// Functions that make an instance of another kind of argument.
    std::vector<Overload> conversions;
    std::vector<Enumerator> enumerators;
    bool takesAnyNumber = false;
    /// Of a component class.
    const engine::ComponentType* component = nullptr;

    /// Of a struct that cannot be copied as plain bytes.
    std::shared_ptr<void> (*clone)(const void*) = nullptr;
    /// Of a class whose instances know their own owner or life.
    Anchor (*anchor)(void*, std::shared_ptr<void> owner) = nullptr;
    /// Of a polymorphic class: the type of the complete object, with the pointer adjusted to it.
    const std::type_info& (*identify)(void*&) = nullptr;

    /// The number of steps up to `base`, or -1. `object` is adjusted on the way unless it is null.
    int DistanceTo(const std::type_info& base, void*& object) const;
    bool Is(const std::type_info& base) const;

    /// The most derived bound class of an instance, with `object` adjusted to it.
    const ClassInfo& MostDerived(void*& object) const;
};

/// Everything that scripts can reach. A Binder fills it; after that it never changes and domains share it.
class Surface {
public:
    /// In the order of their first mention.
    const std::deque<ClassInfo>& Classes() const { return classes_; }

    /// Null unless the class was declared.
    const ClassInfo* Find(const std::type_info& native) const;
    const ClassInfo* Find(std::string_view name) const;

    /// As in error messages and the reference: "int32", "Dbase[]", "function(string): bool".
    std::string Describe(const Type& type) const;

    /// "Class.Member: Type" for each use of a native type that was never declared.
    std::vector<std::string> UndeclaredTypes() const;

private:
    friend class Binder;
    friend class ClassDeclaration;

    ClassInfo& Mention(const std::type_info& native);
    ClassInfo& Add();

    std::deque<ClassInfo> classes_;
    std::unordered_map<const std::type_info*, ClassInfo*> byType_;
    /// Instance and value of the properties that come from a component's schema.
    std::deque<std::array<const Type*, 2>> signatures_;
};

using SurfacePtr = std::shared_ptr<const Surface>;

}  // namespace pyrrin::script
