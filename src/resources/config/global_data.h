#pragma once

#include <cstdint>
#include <string_view>

#include "data/value.h"

namespace pyrrin {

/// The client's properties: those of "properties_local.json.so", or else of "properties.json", and what scripts set.
/// Main thread only.
struct GlobalData {
    /// The first query reads the file. On Android and iOS a key with the ending "_android" or "_ios" wins over the
    /// plain one. "Ver" is always V.
    static Value Query(std::string_view key);

    /// A value set before the first query is replaced if the file has the same key.
    static void Set(std::string_view key, Value value);

    /// Merges the file into the properties. A missing one adds nothing; a malformed one raises an error that names it.
    static void RestoreFromProperty();

    static DbasePtr Data();
    static bool IsLoaded();

    /// The client's version.
    static std::int32_t V();
    static void SetV(std::int32_t version);
};

}  // namespace pyrrin
