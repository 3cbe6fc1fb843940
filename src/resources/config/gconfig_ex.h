#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/config/gconfig.h"
#include "resources/config/table_shapes.h"

namespace pyrrin {

/// The scripts' door to GConfig. Every path is first mapped through the current content set, by which an edition of
/// the game swaps whole tables. Main thread only.
struct GConfigEx : TableShapes {
    /// The conversion table's own file, which is never mapped.
    static constexpr std::string_view CFG_CONVERT_FILE = "CfgConvert.xlsx";

    /// `table` holds, for each content set, a dictionary or record of replacement paths by requested path. It stays
    /// shared with the caller, and may be null.
    static void SetCfgConvertDict(StringDictPtr table, std::string contentSet);

    static std::string ConvertCfgFile(std::string_view contentSet, std::string_view path);
    static std::string ConvertCfgFile(std::string_view path);
    static std::string Convert2ContentSet(std::string_view path) { return ConvertCfgFile(path); }

    static std::optional<Bytes> ReadBytes(std::string_view path);
    static std::optional<std::string> ReadString(std::string_view path);
    static DbasePtr ReadDbase(std::string_view path);
    static ValueListPtr ReadListDbase(std::string_view path);
    static ValueListPtr ReadListDbase(ConfigPaths paths);
    static StringDictPtr ReadDictDbase(std::string_view path, Field key);
    static StringDictPtr ReadDictDbase(ConfigPaths paths, Field key);
    static IntDictPtr ReadIntDictDbase(std::string_view path, Field key);
    static IntDictPtr ReadIntDictDbase(ConfigPaths paths, Field key);
    static std::optional<Bytes> ReadMixedEncBytes(std::string_view path);

    /// One level of dictionary for each key; never null. A row that cannot be filed is logged before the error goes on.
    static IntDictPtr ReadIntIntDictDbase(ConfigPaths paths, Field key0, Field key1);
    static IntDictPtr ReadIntIntIntDictDbase(ConfigPaths paths, Field key0, Field key1, Field key2);
    static IntDictPtr ReadIntStringDictDbase(ConfigPaths paths, Field key0, Field key1);
    static StringDictPtr ReadStringStringDictDbase(ConfigPaths paths, Field key0, Field key1);
    static IntDictPtr ReadIntListDbase(ConfigPaths paths, Field key0);
};

}  // namespace pyrrin
