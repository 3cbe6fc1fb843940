#include "resources/config/gconfig.h"

#include <fmt/format.h>

#include "base/file.h"
#include "data/serialize_util.h"
#include "log/log_mgr.h"
#include "platform/environment.h"
#include "resources/config/table_shapes.h"
#include "resources/files/gfile.h"
#include "services/paths/asset_path.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

std::optional<Bytes> ReadLooseFile(const std::string& path) {
    if (EscapesRoot(path)) return std::nullopt;
    const bool needsConverting = path.ends_with(".xlsx") || path.ends_with(".json");
    for (const std::string& file :
         {needsConverting ? "" : GConfig::CfgsOfSourcePath() + path,
          GConfig::CfgsOfBinaryTaiwanPath() + path + ".bytes", GConfig::CfgsOfBinaryPath() + path + ".bytes"}) {
        if (FileExists(file)) return ReadFile(file);
    }
    return std::nullopt;
}

std::string FolderOf(std::string_view path) {
    std::string folder = AssetPath::GetDirectoryName(path);
    return folder.empty() ? "cfg0" : folder;
}

std::string TablePath(std::string_view path) {
    return std::string(path) + (path.find('.') == std::string_view::npos ? ".xlsx" : "");
}

std::string NameOf(ConfigPaths paths) {
    return fmt::to_string(fmt::join(paths, ";"));
}

DbasePtr DecodeDbase(std::string_view path, const std::optional<Bytes>& bytes) {
    return bytes ? Within(path, [&] { return SerializeUtil::BinaryDeserialize<DbasePtr>(*bytes); }) : nullptr;
}

std::optional<Bytes> Verified(std::string_view path, const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    bool verified = false;
    std::optional<Bytes> payload;
    try {
        payload = SecurityUtil::MixedDecrypt(*bytes, verified, std::nullopt);
    } catch (const Error&) {
        // Too damaged to be taken apart, which is a failed check like any other.
    }
    if (payload && verified) return payload;
    LogMgr::I().Error("Check {0} failed.", path);
    return std::nullopt;
}

}  // namespace

struct GConfig::Found {
    std::optional<Bytes> bytes;
    /// The patch folder's bundle file, when the read went there.
    std::optional<std::string> patchBundle;
};

std::string GConfig::CfgsOfSourcePath() {
    return Environment::I().dataPath + "/Assets/CfgsOfSource/";
}

std::string GConfig::CfgsOfBinaryPath() {
    return Environment::I().dataPath + "/Assets/Cfgs/";
}

std::string GConfig::CfgsOfBinaryTaiwanPath() {
    return Environment::I().dataPath + "/Assets/CfgsOfTaiwan/";
}

GConfig::Found GConfig::Find(std::string_view path) {
    if (Environment::I().IsEditor()) {
        if (std::optional<Bytes> loose = ReadLooseFile(std::string(path))) return {std::move(loose), std::nullopt};
    }
    const std::string folder = FolderOf(path);
    ResourceReference& bundle = ImportAssetBundle(folder);
    const auto text = bundle.Load<engine::TextAsset>(AssetPath::GetFileName(path));
    Found found{text ? std::optional(text->Content()) : std::nullopt, std::nullopt};
    const std::string& file = bundle.AssetBundle().FullPath();
    if (file != GFile::GetAssetBundlePathInPackage(AssetPath::GetBundleName(false, folder))) found.patchBundle = file;
    return found;
}

std::optional<Bytes> GConfig::ReadBytesFromPackage(std::string_view path) {
    const std::string folder = FolderOf(path);
    const std::string name = AssetPath::GetBundleName(false, folder);
    AssetBundleInfo packaged(GFile::GetAssetBundlePathInPackage(name), name, folder);
    const auto text = packaged.Load<engine::TextAsset>(AssetPath::GetFileName(path));
    std::optional<Bytes> bytes = text ? std::optional(text->Content()) : std::nullopt;
    packaged.Unload(true);
    return bytes;
}

template <class Decode>
auto GConfig::ReadUsable(std::string_view path, ConfigCopy copy, const Decode& decode) {
    const Found found = Find(path);
    if (copy == ConfigCopy::Newest || !found.patchBundle) return decode(found.bytes);
    try {
        if (auto usable = decode(found.bytes)) return usable;
    } catch (const Error& error) {
        LogMgr::I().Error(error.what());
    }
    LogMgr::I().Warning("{0} has no usable {1}, so the installed package's copy is read.", *found.patchBundle, path);
    return decode(ReadBytesFromPackage(path));
}

std::optional<Bytes> GConfig::ReadBytes(std::string_view path) {
    return Find(path).bytes;
}

std::optional<std::string> GConfig::ReadString(std::string_view path, TextEncoding encoding) {
    const std::optional<Bytes> bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeText(*bytes, encoding);
}

DbasePtr GConfig::ReadDbase(std::string_view path, ConfigCopy copy) {
    return ReadUsable(path, copy, [&](const std::optional<Bytes>& bytes) { return DecodeDbase(path, bytes); });
}

ValueListPtr GConfig::ReadListDbase(std::string_view path) {
    const std::string file = TablePath(path);
    const std::optional<Bytes> bytes = ReadBytes(file);
    if (!bytes) return nullptr;
    return Within(file,
                  [&] { return ValueList::ArrayOf(SerializeUtil::BinaryDeserialize<std::vector<DbasePtr>>(*bytes)); });
}

StringDictPtr GConfig::ReadDictDbase(std::string_view path, std::string_view key) {
    const ValueListPtr rows = ReadListDbase(path);
    return Within(TablePath(path), [&] { return TableShapes::Convert2StringDictDbase(rows.get(), key); });
}

IntDictPtr GConfig::ReadIntDictDbase(std::string_view path, std::string_view key) {
    const ValueListPtr rows = ReadListDbase(path);
    return Within(TablePath(path), [&] { return TableShapes::Convert2IntDictDbase(rows.get(), key); });
}

ValueListPtr GConfig::ReadListDbase(ConfigPaths paths) {
    std::vector<Value> rows;
    for (const std::string& path : paths) {
        const ValueListPtr table = ReadListDbase(path);
        if (!table) continue;
        for (Value row : *table) rows.push_back(std::move(row));
    }
    return ValueList::ArrayOf(ValueKind::Record, std::move(rows));
}

StringDictPtr GConfig::ReadDictDbase(ConfigPaths paths, std::string_view key) {
    const ValueListPtr rows = ReadListDbase(paths);
    return Within(NameOf(paths), [&] { return TableShapes::Convert2StringDictDbase(rows.get(), key); });
}

IntDictPtr GConfig::ReadIntDictDbase(ConfigPaths paths, std::string_view key) {
    const ValueListPtr rows = ReadListDbase(paths);
    return Within(NameOf(paths), [&] { return TableShapes::Convert2IntDictDbase(rows.get(), key); });
}

std::optional<Bytes> GConfig::ReadMixedEncBytes(std::string_view path, ConfigCopy copy) {
    return ReadUsable(path, copy, [&](const std::optional<Bytes>& bytes) { return Verified(path, bytes); });
}

ResourceReference& GConfig::ImportAssetBundle(std::string_view folder) {
    auto known = allAssetBundle_.find(folder);
    if (known == allAssetBundle_.end())
        known = allAssetBundle_.emplace(folder, ResourceReference::Create(folder)).first;
    return *known->second;
}

void GConfig::Dispose() {
    for (const auto& [folder, bundle] : std::exchange(allAssetBundle_, {})) bundle->UnloadUntilNextUse(true);
}

}  // namespace pyrrin
