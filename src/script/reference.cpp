#include "script/reference.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/text.h"
#include "base/unicode.h"
#include "script/binder.h"

namespace pyrrin::script {
namespace {

constexpr std::string_view ORIGIN = "Generated from the bindings by `pyrrin-reference docs`; do not edit.";

constexpr std::string_view GLOBAL_DEFINITIONS = R"lua(
---@param fullName string
---@param base? table
---@param options? {abstract: boolean}
---@return table
function class(fullName, base, options) end

---False for nil and for a destroyed scene object, component or asset.
---@param object any
---@return boolean
function IsAlive(object) end
)lua";

struct Spelling {
    std::string_view member;
    std::string_view shown;
};

constexpr Spelling OPERATORS[] = {
    {"__add", "+"},   {"__sub", "-"},    {"__mul", "*"},        {"__div", "/"},       {"__mod", "%"},
    {"__unm", "-"},   {"__eq", "=="},    {"__lt", "<"},         {"__le", "<="},       {"__len", "#"},
    {"__call", "()"}, {"__index", "[]"}, {"__newindex", "[]="}, {"__pairs", "pairs"}, {"__tostring", "tostring"},
};

template <class Range, class Function>
std::string Join(const Range& items, std::string_view separator, Function show) {
    std::string text;
    for (const auto& item : items) text.append(text.empty() ? "" : separator).append(show(item));
    return text;
}

std::vector<const ClassInfo*> SortedClasses(const Surface& surface) {
    std::vector<const ClassInfo*> classes;
    for (const ClassInfo& info : surface.Classes()) {
        if (!info.name.empty()) classes.push_back(&info);
    }
    std::sort(classes.begin(), classes.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    return classes;
}

/// The constructor, the static members, the properties, the methods and the operators.
std::vector<const Member*> SortedMembers(const ClassInfo& info) {
    std::vector<const Member*> members;
    for (const Member& member : info.members) members.push_back(&member);
    const auto key = [](const Member* member) {
        return std::tuple(member->name != "new", !member->IsStatic(), member->kind == MemberKind::Operator,
                          !member->IsProperty(), std::string_view(member->name));
    };
    std::sort(members.begin(), members.end(), [&](const auto* a, const auto* b) { return key(a) < key(b); });
    return members;
}

struct Argument {
    std::string name;  ///< Empty when none was given.
    const Type* type;
    bool mayBeLeftOut;
};

std::vector<Argument> ArgumentsOf(const Member& member, const Overload& overload) {
    const std::size_t count = overload.parameters.size();
    // Names count from the end, since the two forms of an extension share them and one has no first argument.
    const std::size_t firstNamed = count - std::min(count, overload.parameterNames.size());
    std::vector<Argument> arguments;
    for (std::size_t i = member.kind == MemberKind::Method; i < count; ++i) {
        arguments.push_back({i < firstNamed ? "" : overload.parameterNames[i - firstNamed], overload.parameters[i],
                             i + overload.defaults.size() >= count});
    }
    return arguments;
}

std::string BaseNames(const ClassInfo& info, std::string (*show)(const std::string&)) {
    return Join(info.bases, ", ", [&](const ClassInfo::Base& base) { return show(base.info->name); });
}

std::string Link(const std::string& name) {
    return fmt::format("[{}](#{})", name, ToLower(ReplaceAll(name, ".", "")));
}

std::string DescribeOverload(const Surface& surface, const Member& member, const Overload& overload) {
    const std::string result =
        overload.result->shape == Shape::Nothing ? "" : ": " + surface.Describe(*overload.result);
    if (member.IsProperty())
        return fmt::format("`{}.{}{}`", member.IsStatic() ? member.owner->name : "", member.name, result);

    const std::string arguments = Join(ArgumentsOf(member, overload), ", ", [&](const Argument& argument) {
        const std::string text = (argument.name.empty() ? "" : argument.name + ": ") + surface.Describe(*argument.type);
        return argument.mayBeLeftOut ? "[" + text + "]" : text;
    });
    for (const auto& [name, shown] : OPERATORS) {
        if (name == member.name) return fmt::format("operator `{}` on `({}){}`", shown, arguments, result);
    }
    return fmt::format("`{}{}({}){}`", member.IsStatic() ? member.owner->name + "." : ":", member.name, arguments,
                       result);
}

/// Of a property only the first getter is ever used.
std::span<const Overload> ShownOverloads(const Member& member) {
    return {member.overloads.data(), member.IsProperty() ? 1 : member.overloads.size()};
}

void WriteClassPage(std::string& out, const Surface& surface, const ClassInfo& info) {
    std::vector<std::string> facts;
    if (info.kind == ClassKind::Struct) facts.emplace_back("Passed by copy.");
    if (!info.bases.empty()) facts.push_back("Derives from " + BaseNames(info, Link) + ".");
    if (!info.note.empty()) facts.push_back(info.note);
    if (!info.enumerators.empty()) {
        facts.push_back(Join(info.enumerators, ", ",
                             [](const Enumerator& item) { return fmt::format("`{}` = {}", item.name, item.value); }));
    }
    out += fmt::format("\n## {}\n", info.name);
    if (!facts.empty()) out += "\n" + Join(facts, " ", [](const std::string& fact) { return fact; }) + "\n";
    if (!info.members.empty()) out += "\n";
    for (const Member* member : SortedMembers(info)) {
        for (const Overload& overload : ShownOverloads(*member))
            out += "- " + DescribeOverload(surface, *member, overload) + "\n";
        if (member->IsProperty() && member->setters.empty()) out.insert(out.size() - 1, " (read only)");
        if (!member->note.empty()) out.insert(out.size() - 1, " — " + member->note);
    }
}

enum class Direction { In, Out };

std::string Annotation(const Surface& surface, const Type& type, Direction direction) {
    const auto part = [&](std::size_t i) { return Annotation(surface, *type.parts[i], direction); };
    const bool in = direction == Direction::In;
    switch (type.shape) {
    case Shape::Nothing: return "nil";
    case Shape::Boolean: return "boolean";
    case Shape::Single:
    case Shape::Double: return "number";
    case Shape::Character:
    case Shape::Text:
    case Shape::Bytes: return "string";
    case Shape::Enumeration:
    case Shape::Object: return surface.Describe(type) + (type.nullable && in ? "|nil" : "");
    case Shape::Any: return "any";
    case Shape::Script: return "table|function";
    case Shape::Routine: return "function";
    case Shape::Optional: return part(0) + "|nil";
    case Shape::Rest: return part(0);
    case Shape::Sequence: return in ? "(" + part(0) + ")[]|List" : "List";
    case Shape::Map: return "table<" + part(0) + ", " + part(1) + ">";
    case Shape::Event: return "Event";
    case Shape::Tuple:
        return Join(type.parts, ", ", [&](const Type* item) { return Annotation(surface, *item, direction); });
    case Shape::Function: {
        int number = 0;
        const std::string parameters = Join(type.parts.subspan(1), ", ", [&](const Type* item) {
            return fmt::format("arg{}: {}", ++number, Annotation(surface, *item, Direction::Out));
        });
        return fmt::format("(fun({}){})|nil", parameters, type.parts[0]->shape == Shape::Nothing ? "" : ": " + part(0));
    }
    default: return "integer";
    }
}

bool IsKeyword(std::string_view name) {
    const std::vector<std::string_view> keywords = Split(
        "and break do else elseif end false for function goto if in local nil not or repeat return then true until "
        "while",
        " ");
    return std::find(keywords.begin(), keywords.end(), name) != keywords.end();
}

std::string FieldKey(const std::string& name) {
    return IsKeyword(name) ? "[\"" + name + "\"]" : name;
}

void WriteFunction(std::string& out, const Surface& surface, const Member& member, const Overload& overload) {
    out += member.note.empty() ? "\n" : "\n---" + member.note + "\n";
    int number = 0;
    const std::string names = Join(ArgumentsOf(member, overload), ", ", [&](const Argument& argument) {
        ++number;
        std::string name = argument.name.empty() ? fmt::format("arg{}", number)
                                                 : argument.name + (IsKeyword(argument.name) ? "_" : "");
        if (argument.type->shape == Shape::Rest) name = "...";
        out += fmt::format("---@param {}{} {}\n", name, argument.mayBeLeftOut ? "?" : "",
                           Annotation(surface, *argument.type, Direction::In));
        return name;
    });
    if (overload.result->shape != Shape::Nothing)
        out += "---@return " + Annotation(surface, *overload.result, Direction::Out) + "\n";
    if (IsKeyword(member.name)) {
        out += fmt::format("{}{} = function({}) end\n", member.owner->name, FieldKey(member.name), names);
    } else {
        out += fmt::format("function {}{}{}({}) end\n", member.owner->name, member.IsStatic() ? "." : ":", member.name,
                           names);
    }
}

void WriteOperator(std::string& out, const Surface& surface, const Member& member, const Overload& overload) {
    const std::string result = Annotation(surface, *overload.result, Direction::Out);
    const std::string operand =
        overload.parameters.size() > 1 ? Annotation(surface, *overload.parameters[1], Direction::In) : "";
    const std::set<std::string_view> annotated = {"__add", "__sub", "__mul", "__div",
                                                  "__mod", "__unm", "__len", "__call"};
    if (member.name == INDEXER_READ) out += fmt::format("---@field [{}] {}\n", operand, result);
    if (annotated.contains(member.name) && overload.parameters[0]->native == member.owner->native) {
        out += fmt::format("---@operator {}{}: {}\n", member.name.substr(2), operand.empty() ? "" : "(" + operand + ")",
                           result);
    }
}

void WriteClassDefinition(std::string& out, const Surface& surface, const ClassInfo& info) {
    out += info.note.empty() ? "\n" : "\n---" + info.note + "\n";
    if (info.kind == ClassKind::Enumeration) {
        out += fmt::format("---@enum {0}\n{0} = {{\n", info.name);
        for (const auto& [name, value] : info.enumerators) out += fmt::format("    {} = {},\n", FieldKey(name), value);
        out += "}\n";
        return;
    }
    out += fmt::format("---@class {}{}{}\n", info.name, info.bases.empty() ? "" : ": ",
                       BaseNames(info, [](const std::string& name) { return name; }));
    std::string functions;
    for (const Member* member : SortedMembers(info)) {
        for (const Overload& overload : ShownOverloads(*member)) {
            if (member->IsProperty()) {
                out += fmt::format("---@field {} {}{}{}\n", FieldKey(member->name),
                                   Annotation(surface, *overload.result, Direction::Out),
                                   member->note.empty() ? "" : " ", member->note);
            } else if (member->kind == MemberKind::Operator) {
                WriteOperator(out, surface, *member, overload);
            } else {
                WriteFunction(functions, surface, *member, overload);
            }
        }
    }
    out += info.name + " = {}\n" + functions;
}

}  // namespace

std::string WriteReference(const Surface& surface) {
    const std::vector<const ClassInfo*> classes = SortedClasses(surface);
    std::string out = fmt::format(
        "# Script reference\n\n{}\n[Writing scripts](writing-scripts.md) explains the conventions. An argument in "
        "brackets may "
        "be left out, `T?` may be nil, and `T...` is any number of arguments.\n\n{}\n",
        ORIGIN, Join(classes, " ·\n", [](const ClassInfo* info) { return Link(info->name); }));
    for (const ClassInfo* info : classes) WriteClassPage(out, surface, *info);
    return out;
}

std::string WriteDefinitions(const Surface& surface) {
    std::string out = fmt::format("---@meta\n-- {}\n{}", ORIGIN, GLOBAL_DEFINITIONS);
    std::set<std::string> scopes;
    for (const ClassInfo* info : SortedClasses(surface)) {
        for (std::size_t dot = info->name.find('.'); dot != std::string::npos; dot = info->name.find('.', dot + 1)) {
            const std::string outer = info->name.substr(0, dot);
            if (!surface.Find(outer) && scopes.insert(outer).second) out += "\n" + outer + " = {}\n";
        }
        WriteClassDefinition(out, surface, *info);
    }
    return out;
}

}  // namespace pyrrin::script
