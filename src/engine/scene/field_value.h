#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "engine/assets/template.h"

namespace pyrrin::engine {

/// A field's value on its way from a file, or to and from a script.
struct FieldValue {
    struct Member;
    using List = std::vector<FieldValue>;
    using Record = std::vector<Member>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vector2, Vector3, Color, Rect, ObjectRef,
                 List, Record>
        data;

    bool IsNull() const { return data.index() == 0; }

    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }

    /// Null unless this is a record with such a member.
    const FieldValue* Find(std::string_view name) const;

    /// Raises InvalidCast: "expected `what`, found ...".
    [[noreturn]] void RaiseExpected(std::string_view what) const;

    /// These raise InvalidCast for a value of another kind.
    double Number() const;
    std::int64_t Integer(std::int64_t low, std::int64_t high) const;
    const std::string& Text() const;
    const List& Items() const;
    const Record& Members() const;
};

struct FieldValue::Member {
    std::string name;
    FieldValue value;
};

/// Turns the names in a file into what they refer to. A name that leads nowhere raises.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;

    /// The base class knows no names at all.
    virtual SceneObject& ResolveObject(std::string_view path) const;
    virtual AssetPtr ResolveAsset(std::string_view name, bool (*accept)(const Asset&)) const;
};

/// Leads from each object and component of a tree to its copy.
class CloneMap {
public:
    void Add(const Entity& source, Entity& copy) { copies_.emplace(&source, &copy); }

    /// What lies outside the tree maps to itself.
    template <class T>
    T* operator()(T* source) const {
        const auto found = copies_.find(source);
        return found == copies_.end() ? source : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Entity*, Entity*> copies_;
};

}  // namespace pyrrin::engine
