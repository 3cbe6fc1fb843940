/*
 * Keeps the native classes that scripts can reach and answers questions about them: which class a
 * native type belongs to, how an instance pointer moves along the inheritance links, and how a
 * type reads in words. A class enters on its first mention with an empty name, and both lookups
 * pass over it until it has one. UndeclaredTypes reports what was mentioned or used but never
 * named.
 */
#include "script/surface.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace pyrrin::script {
namespace {

// The demangler allocates its result with malloc, hence the free. It gives null on failure, and
// then the raw name serves.
std::string NativeName(const std::type_info& native) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(native.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : native.name();
}

// Descends into the parts, so that an undeclared class within a sequence or a function's
// parameters is found too, under the same user.
void CollectUndeclared(const Surface& surface, const Type& type, const std::string& user,
                       std::vector<std::string>& found) {
    if (type.native && !surface.Find(*type.native)) found.push_back(user + ": " + NativeName(*type.native));
    for (const Type* part : type.parts) CollectUndeclared(surface, *part, user, found);
}

}  // namespace

Member::Member(const ClassInfo* owner, std::string_view name, MemberKind kind) : owner(owner), name(name), kind(kind) {}
Member::Member(const Member&) = default;
Member::~Member() = default;

// Searches depth first and takes the first link that leads to `base`, which need not be the
// shortest way. Each link adjusts a copy of the pointer, so `object` is unchanged when the result
// is -1. If C derives from B and B from A, asking C for A counts 0 at A, 1 at B and 2 at C.
int ClassInfo::DistanceTo(const std::type_info& base, void*& object) const {
    if (native == &base) return 0;
    for (const Base& link : bases) {
        void* adjusted = link.up(object);
        const int distance = link.info->DistanceTo(base, adjusted);
        if (distance < 0) continue;
        object = adjusted;
        return distance + 1;
    }
    return -1;
}

bool ClassInfo::Is(const std::type_info& base) const {
    void* none = nullptr;
    return DistanceTo(base, none) >= 0;
}

// Follows the first child whose cast down succeeds and does not come back to try its siblings.
// Each class in `derived` must list this one among its bases, since the link is used without a
// check that it was found.
const ClassInfo& ClassInfo::MostDerived(void*& object) const {
    for (const ClassInfo* child : derived) {
        const auto link =
            std::find_if(child->bases.begin(), child->bases.end(), [&](const Base& base) { return base.info == this; });
        if (void* adjusted = link->down ? link->down(object) : nullptr) {
            object = adjusted;
            return child->MostDerived(object);
        }
    }
    return *this;
}

const ClassInfo* Surface::Find(const std::type_info& native) const {
    const auto found = byType_.find(&native);
    return found == byType_.end() || found->second->name.empty() ? nullptr : found->second;
}

const ClassInfo* Surface::Find(std::string_view name) const {
    for (const ClassInfo& info : classes_) {
        // Undeclared classes have empty names, so an empty argument would otherwise match one of
        // them.
        if (!name.empty() && info.name == name) return &info;
    }
    return nullptr;
}

std::string Surface::Describe(const Type& type) const {
    const auto list = [&](std::span<const Type* const> types) {
        std::string text;
        for (const Type* part : types) text += (text.empty() ? "" : ", ") + Describe(*part);
        return text;
    };
    switch (type.shape) {
    case Shape::Nothing: return "nil";
    case Shape::Boolean: return "bool";
    case Shape::Character: return "char";
    case Shape::Int8: return "int8";
    case Shape::Uint8: return "uint8";
    case Shape::Int16: return "int16";
    case Shape::Uint16: return "uint16";
    case Shape::Int32: return "int32";
    case Shape::Uint32: return "uint32";
    case Shape::Int64: return "int64";
    case Shape::Uint64: return "uint64";
    case Shape::Single: return "float";
    case Shape::Double: return "double";
    case Shape::Text: return "string";
    case Shape::Bytes: return "bytes";
    case Shape::Any: return "any";
    case Shape::Script: return "table";
    case Shape::Routine: return "routine";
    case Shape::Optional: return Describe(*type.parts[0]) + "?";
    case Shape::Rest: return Describe(*type.parts[0]) + "...";
    case Shape::Sequence: return Describe(*type.parts[0]) + "[]";
    case Shape::Map: return "map<" + list(type.parts) + ">";
    // The only part is the handler, whose own first part is its result. Skipping that leaves the
    // parameters: a handler of int32 and string reads "event(int32, string)".
    case Shape::Event: return "event(" + list(type.parts[0]->parts.subspan(1)) + ")";
    case Shape::Tuple: return list(type.parts);
    case Shape::Function:
        return "function(" + list(type.parts.subspan(1)) + ")" +
               (type.parts[0]->shape == Shape::Nothing ? "" : ": " + Describe(*type.parts[0]));
    case Shape::Enumeration:
    case Shape::Object: break;
    }
    // Enumerations and objects alone get here, and they must carry a native type.
    const ClassInfo* info = Find(*type.native);
    return info ? info->name : NativeName(*type.native);
}

std::vector<std::string> Surface::UndeclaredTypes() const {
    std::vector<std::string> found;
    for (const ClassInfo& info : classes_) {
        if (info.name.empty()) found.push_back("a base or an extension: " + NativeName(*info.native));
        for (const Member& member : info.members) {
            for (const Overload& overload : member.overloads) {
                const std::string user = info.name + "." + member.name;
                CollectUndeclared(*this, *overload.result, user, found);
                for (const Type* parameter : overload.parameters) CollectUndeclared(*this, *parameter, user, found);
            }
        }
    }
    return found;
}

ClassInfo& Surface::Mention(const std::type_info& native) {
    // Refers to the map's own slot, so assigning it below also registers the class.
    ClassInfo*& info = byType_[&native];
    if (!info) {
        info = &Add();
        info->native = &native;
    }
    return *info;
}

ClassInfo& Surface::Add() {
    // A deque does not move its elements when it grows at the end, so the pointers in `byType_`
    // stay valid. The index is the position: the third class gets 2.
    ClassInfo& info = classes_.emplace_back();
    info.index = classes_.size() - 1;
    return info;
}

}  // namespace pyrrin::script
