/*
 * Looks a class name up by asking the loaded domains in turn and stopping at the first that has
 * it. The two narrower lookups run through the combined one and drop the half they do not return.
 */
#include "script/type_util.h"

#include "script/convert.h"

namespace pyrrin::script {

std::optional<Domain> TypeUtil::GetAssemblyAndTypeByTypeName(std::string_view typeName, Object& type) {
    type = {};
    if (typeName.empty()) return std::nullopt;
    for (const Domain& domain : Domain::Loaded()) {
        type = domain.FindClass(typeName);
        if (type) return domain;
    }
    return std::nullopt;
}

Object TypeUtil::GetType(std::string_view typeName) {
    Object type;
    GetAssemblyAndTypeByTypeName(typeName, type);
    return type;
}

std::optional<Domain> TypeUtil::GetAssemblyByTypeName(std::string_view typeName) {
    Object type;
    return GetAssemblyAndTypeByTypeName(typeName, type);
}

std::vector<Object> TypeUtil::GetNameSpaceTypes(std::string_view spaceName) {
    std::vector<Object> types;
    for (const Domain& domain : Domain::Loaded()) {
        for (const Object& type : domain.Classes()) {
            const auto name = type.Get<std::string>("FullName");
            const std::size_t dot = name.rfind('.');
            // Without a dot the prefix is empty, so an empty spaceName lists the classes outside
            // any namespace, while "A.B.C" belongs to "A.B".
            if (name.substr(0, dot == std::string::npos ? 0 : dot) == spaceName) types.push_back(type);
        }
    }
    return types;
}

}  // namespace pyrrin::script
