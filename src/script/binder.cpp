/*
 * Records in a Surface the classes, members, overloads and enumerators that scripts can reach.
 * Binder::Declare finds or makes the ClassInfo for a name or native type, and a ClassDeclaration
 * then files each Callable there as an Overload of a Member. The declaration remembers in last_
 * what it added last. Setters, defaults, parameter names and flags go there, so they must directly
 * follow their function.
 */
#include "script/binder.h"

#include <algorithm>

#include "base/text.h"
#include "script/runtime/builtins.h"
#include "script/runtime/values.h"

namespace pyrrin::script {
namespace {

Overload ToOverload(const Callable& callable) {
    Overload overload{callable.thunk, callable.target, callable.result, callable.parameters};
    overload.takesContainers = std::any_of(callable.parameters.begin(), callable.parameters.end(),
                                           [](const Type* parameter) { return TakesContainer(*parameter); });
    return overload;
}

// Kind and name must both match, so a function and a method may share a name. Callers keep the
// address in last_, so the container must not move its members as it grows.
Member& FindOrAdd(ClassInfo& info, MemberKind kind, std::string_view name) {
    for (Member& member : info.members) {
        if (member.kind == kind && member.name == name) return member;
    }
    return info.members.emplace_back(&info, name, kind);
}

// The getter of a constant, which is filed as a static property without parameters. Its first
// default holds the value, and AddConstant sets that right after Add.
void PushConstant(lua_State* lua, const Overload& overload) {
    const Constant& constant = overload.defaults.front();
    constant.push(lua, constant.value.get());
}

}  // namespace

std::string_view OperatorName(Op op) {
    // Indexed by Op, so the order must be that of the enumeration.
    constexpr std::array<std::string_view, 12> NAMES = {"__add", "__sub", "__mul", "__div", "__mod",  "__unm",
                                                        "__eq",  "__lt",  "__le",  "__len", "__call", "__tostring"};
    return NAMES.at(static_cast<std::size_t>(op));
}

void ClassDeclaration::Add(MemberKind kind, std::string_view name, const Callable& callable) {
    // A declared member displaces implied ones of its name. This comes before FindOrAdd, which
    // could otherwise add the overload to an implied member. The comparison relies on the order of
    // MemberKind.
    info_->members.remove_if(
        [&](const Member& member) { return member.isImplied && member.name == name && kind < MemberKind::Function; });
    Member& member = FindOrAdd(*info_, kind, name);
    member.overloads.push_back(ToOverload(callable));
    // Clearing the second slot keeps later settings off the method of an earlier extension.
    last_ = {&member, nullptr};
}

void ClassDeclaration::AddSetter(const Callable& callable) {
    last_[0]->setters.push_back(ToOverload(callable));
}

void ClassDeclaration::AddExtension(std::string_view name, const Callable& callable) {
    Add(MemberKind::Function, name, callable);
    // Strings, numbers and sequences have no class that could take the method.
    if (callable.parameters.empty() || callable.parameters[0]->shape != Shape::Object) return;
    // The type may be mentioned before it is declared; Declare later names the same entry. With
    // both slots set, defaults and flags reach the function and the method alike.
    last_[1] = &FindOrAdd(surface_->Mention(*callable.parameters[0]->native), MemberKind::Method, name);
    last_[1]->overloads.push_back(ToOverload(callable));
}

void ClassDeclaration::AddConstant(std::string_view name, const Type& type, Constant value) {
    Add(MemberKind::StaticProperty, name, {PushConstant, &type});
    SetDefaults({std::move(value)});
}

void ClassDeclaration::AddConversion(const Callable& callable) {
    if (callable.parameters.size() != 1) {
        Raise(ErrorKind::InvalidArgument, "a conversion to {} must take one parameter", info_->name);
    }
    info_->conversions.push_back(ToOverload(callable));
}

void ClassDeclaration::AddBase(const std::type_info& base, void* (*up)(void*), void* (*down)(void*)) {
    // Opening a class again repeats its bases; without this test they would be linked twice.
    if (info_->Is(base)) return;
    ClassInfo& baseInfo = surface_->Mention(base);
    info_->bases.push_back({&baseInfo, up, down});
    baseInfo.derived.push_back(info_);
}

void ClassDeclaration::SetDefaults(std::initializer_list<Constant> defaults) {
    for (Member* member : last_) {
        if (member) member->overloads.back().defaults = defaults;
    }
}

void ClassDeclaration::SetParameterNames(std::string_view names) {
    const std::vector<std::string_view> list = Split(names, ", ", EmptyPieces::Drop);
    for (Member* member : last_) {
        if (member) member->overloads.back().parameterNames.assign(list.begin(), list.end());
    }
}

std::array<Overload*, 2> ClassDeclaration::LastOverloads() const {
    std::array<Overload*, 2> overloads = {};
    for (std::size_t i = 0; i < last_.size(); ++i) {
        if (last_[i]) overloads[i] = &(last_[i]->setters.empty() ? last_[i]->overloads : last_[i]->setters).back();
    }
    return overloads;
}

void ClassDeclaration::SetCopiesTables() {
    for (Overload* overload : LastOverloads()) {
        if (overload) overload->copiesTables = true;
    }
}

void ClassDeclaration::SetDestroyedAsNil() {
    for (Overload* overload : LastOverloads()) {
        if (overload) overload->destroyedAsNil = true;
    }
}

void ClassDeclaration::SetNote(std::string_view note) {
    // Class and Struct can add operators by themselves before the caller's first member, so a last
    // member of kind Operator counts as nothing declared yet, and the note goes to the class.
    const bool onClass = !last_[0] || last_[0]->kind == MemberKind::Operator;
    (onClass ? info_->note : last_[0]->note) = note;
}

Binder::Binder() : surface_(std::make_shared<Surface>()) {
    BindCore(*this);
    BindContainers(*this);
}

ClassBinder<void> Binder::Static(std::string_view name) {
    return ClassBinder<void>(Declare(name, ClassKind::Static, nullptr, 0));
}

ClassDeclaration Binder::Declare(std::string_view name, ClassKind kind, const std::type_info* native,
                                 std::size_t size) {
    const ClassInfo* named = surface_->Find(name);
    if (named && !native) return {*surface_, surface_->classes_[named->index]};

    ClassInfo& info = native ? surface_->Mention(*native) : surface_->Add();
    // A known name must belong to the same entry with the same kind; a new name needs an entry
    // that has none. So Class<A>("X") can be opened again, but afterwards Class<B>("X") and
    // Class<A>("Y") both raise.
    const bool agrees = named ? named == &info && info.kind == kind : info.name.empty();
    if (!agrees) Raise(ErrorKind::InvalidOperation, "{} is already bound in another way", name);
    info.name = name;
    info.kind = kind;
    info.size = size;
    return {*surface_, info};
}

void Binder::AddEnumerator(ClassInfo& info, std::string_view name, std::int64_t value) {
    const auto sameName = [&](const Enumerator& enumerator) { return enumerator.name == name; };
    // The first value filed under a name stays; opening the enumeration again adds only new names.
    if (std::none_of(info.enumerators.begin(), info.enumerators.end(), sameName)) {
        info.enumerators.push_back({std::string(name), value});
    }
}

}  // namespace pyrrin::script
