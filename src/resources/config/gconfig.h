#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "base/text_encoding.h"
#include "data/dbase.h"
#include "data/value_list.h"
#include "resources/bundles/resource_reference.h"

namespace pyrrin {

using ConfigPaths = std::span<const std::string>;

/// Which copy of a configuration file a read takes.
enum class ConfigCopy {
    /// The patch folder's bundle, where it has one.
    Newest,
    /// For what a stage cannot start without: the patch folder's copy, unless that cannot be read or is refused. Then
    /// the refusal is logged and the installed package's copy is read instead.
    NewestUsable,
};

/// Reads configuration files: "skill/Skill.xlsx" is the text asset "Skill.xlsx" of the bundle "skill", and a path
/// without a folder is in "cfg0". A file is an FJSN document or JSON, and is decoded afresh by every read. A missing
/// file gives null, and a malformed one raises an error that names it. Main thread only.
class GConfig : public Singleton<GConfig> {
public:
    /// The loose folders that the editor tries before the bundles.
    static std::string CfgsOfSourcePath();
    static std::string CfgsOfBinaryPath();
    static std::string CfgsOfBinaryTaiwanPath();

    /// As stored, with any byte-order mark.
    std::optional<Bytes> ReadBytes(std::string_view path);
    std::optional<std::string> ReadString(std::string_view path, TextEncoding encoding = TextEncoding::Utf8);
    DbasePtr ReadDbase(std::string_view path, ConfigCopy copy = ConfigCopy::Newest);

    /// An array of rows. A path without any '.' gets ".xlsx".
    ValueListPtr ReadListDbase(std::string_view path);

    /// Rows by a column of strings, or of int32s. A key that is missing, of another kind or repeated raises.
    StringDictPtr ReadDictDbase(std::string_view path, std::string_view key);
    IntDictPtr ReadIntDictDbase(std::string_view path, std::string_view key);

    /// The same over those of the tables that exist. Never null.
    ValueListPtr ReadListDbase(ConfigPaths paths);
    StringDictPtr ReadDictDbase(ConfigPaths paths, std::string_view key);
    IntDictPtr ReadIntDictDbase(ConfigPaths paths, std::string_view key);

    /// The payload of a signed script assembly. One that fails the check is logged and gives null.
    std::optional<Bytes> ReadMixedEncBytes(std::string_view path, ConfigCopy copy = ConfigCopy::Newest);

    /// The handle on a folder's bundle, which is kept until Dispose.
    ResourceReference& ImportAssetBundle(std::string_view folder);

    /// Unloads every configuration bundle. The next read loads its bundle again.
    void Dispose();

private:
    struct Found;

    Found Find(std::string_view path);
    /// From the installed package's bundle, which is opened for this read alone.
    static std::optional<Bytes> ReadBytesFromPackage(std::string_view path);
    /// `decode` refuses bytes by giving null or raising.
    template <class Decode>
    auto ReadUsable(std::string_view path, ConfigCopy copy, const Decode& decode);

    std::map<std::string, ResourceReferencePtr, std::less<>> allAssetBundle_;
};

}  // namespace pyrrin
