#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "script/domain.h"

namespace pyrrin::script {

/// Finds script classes across the loaded domains, earliest domain first. Names are full and case-sensitive; a class
/// that none has gives nil. Main thread only.
struct TypeUtil {
    static std::optional<Domain> GetAssemblyAndTypeByTypeName(std::string_view typeName, Object& type);
    static Object GetType(std::string_view typeName);
    static std::optional<Domain> GetAssemblyByTypeName(std::string_view typeName);

    /// The classes whose full name, up to its last dot, is `spaceName`.
    static std::vector<Object> GetNameSpaceTypes(std::string_view spaceName);
};

}  // namespace pyrrin::script
