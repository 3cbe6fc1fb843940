#include "resources/saves/save_store.h"

#include "base/file.h"
#include "base/singleton.h"
#include "data/json_binary.h"
#include "data/value_list.h"
#include "log/log_mgr.h"
#include "platform/environment.h"
#include "resources/files/relative_path.h"
#include "services/paths/asset_path.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

std::string Extension() {
    return Environment::I().IsMobile() ? ".fs" : ".txt";
}

std::string DefaultRoot(SaveRoot root) {
    if (root == SaveRoot::LocalSave && Environment::I().IsEditor()) return "Library/GameRuntime/Datas";
    if (root == SaveRoot::LocalSave || Environment::I().IsMobile())
        return Environment::I().persistentDataPath + "/Datas";
    return AssetPath::Combine(AssetPath::GetDirectoryName(Environment::I().streamingAssetsPath), "Datas");
}

template <SaveRoot ROOT>
struct State : Singleton<State<ROOT>> {
    std::string rootPath = DefaultRoot(ROOT);
};

Value DecodeOrNull(const std::optional<Bytes>& bytes) {
    try {
        return bytes ? JsonBinary::Deserialize(*bytes) : Value();
    } catch (const Error&) {
        return {};
    }
}

}  // namespace

template <SaveRoot ROOT>
const std::string& SaveStore<ROOT>::RootPath() {
    return State<ROOT>::I().rootPath;
}

template <SaveRoot ROOT>
void SaveStore<ROOT>::SetRootPath(std::string folder) {
    State<ROOT>::I().rootPath = std::move(folder);
}

template <SaveRoot ROOT>
std::optional<std::string> SaveStore<ROOT>::CatalogFolder(Name catalog) {
    if (!CheckRelativePath(catalog)) return std::nullopt;
    return AssetPath::Combine(RootPath(), catalog);
}

template <SaveRoot ROOT>
std::optional<std::string> SaveStore<ROOT>::GetFullName(Name catalog, Name key) {
    const std::optional<std::string> folder = CatalogFolder(catalog);
    if (!folder || !CheckRelativePath(key)) return std::nullopt;
    return AssetPath::Combine(*folder, std::string(key) + Extension());
}

template <SaveRoot ROOT>
Value SaveStore<ROOT>::GetValue(Name catalog, Name key, ValueKind kind, ValueKind element) {
    Value value = DecodeOrNull(GetBytes(catalog, key));
    const bool elementsFit =
        !value.IsArrayOrList() || element == ValueKind::Any || value.ListRef().ElementKind() == element;
    if (kind == ValueKind::Any || (value.Kind() == kind && elementsFit)) return value;
    // A new array's element is the default of its kind.
    return CanBeNull(kind) || kind == ValueKind::Null ? Value() : ValueList::NewArray(kind, 1)->Get(0);
}

template <SaveRoot ROOT>
bool SaveStore<ROOT>::SetValue(Name catalog, Name key, const Value& value) {
    if (value.IsNull()) return Remove(catalog, key);
    Bytes encoded;
    return RunLoggingErrors([&] { encoded = JsonBinary::Serialize(value, true); }) && SetBytes(catalog, key, encoded);
}

template <SaveRoot ROOT>
std::optional<Bytes> SaveStore<ROOT>::GetBytes(Name catalog, Name key) {
    const std::optional<std::string> file = GetFullName(catalog, key);
    return file ? Read(*file) : std::nullopt;
}

template <SaveRoot ROOT>
bool SaveStore<ROOT>::SetBytes(Name catalog, Name key, std::optional<ByteSpan> bytes) {
    if (!bytes) return Remove(catalog, key);
    const std::optional<std::string> file = GetFullName(catalog, key);
    return file && RunLoggingErrors([&] {
               AssureDirectory(AssetPath::GetDirectoryName(*file));
               Write(*file, *bytes);
           });
}

template <SaveRoot ROOT>
std::optional<Bytes> SaveStore<ROOT>::Read(std::string_view fullPath) {
    std::optional<Bytes> bytes;
    if (FileExists(fullPath)) RunLoggingErrors([&] { bytes = SecurityUtil::BinrDecrypt(ReadFile(fullPath)); });
    return bytes;
}

template <SaveRoot ROOT>
void SaveStore<ROOT>::Write(std::string_view fullPath, ByteSpan bytes) {
    WriteFileAtomically(fullPath, SecurityUtil::BinrEncrypt(bytes));
}

template <SaveRoot ROOT>
bool SaveStore<ROOT>::Remove(Name catalog, Name key) {
    const std::optional<std::string> file = GetFullName(catalog, key);
    return file && RunLoggingErrors([&] { RemoveFile(*file); });
}

template <SaveRoot ROOT>
bool SaveStore<ROOT>::DeleteCatalog(Name catalog) {
    const std::optional<std::string> folder = CatalogFolder(catalog);
    if (!folder) return false;
    return !FolderExists(*folder) || RunLoggingErrors([&] { AssetPath::DeleteDirectory(*folder, true); });
}

template <SaveRoot ROOT>
void SaveStore<ROOT>::AssureDirectory(std::string_view folder) {
    if (!folder.empty()) CreateFolder(folder);
}

template <SaveRoot ROOT>
bool SaveStore<ROOT>::OwnerPermission() {
    const std::string probe = "test permission";
    return DeleteCatalog("test") && SetValue("test", "test", probe) && Get<std::string>("test", "test") == probe;
}

template <SaveRoot ROOT>
std::optional<std::vector<std::string>> SaveStore<ROOT>::ListKeys(Name catalog) {
    std::optional<std::string> folder = CatalogFolder(catalog);
    if (!folder || !FolderExists(*folder)) return std::nullopt;
    if (!folder->ends_with('/')) *folder += '/';
    std::vector<std::string> keys = AssetPath::GetFiles(*folder, "*" + Extension(), SearchOption::AllDirectories);
    for (std::string& key : keys) key = key.substr(folder->size(), key.rfind('.') - folder->size());
    return keys;
}

template struct SaveStore<SaveRoot::LocalSave>;
template struct SaveStore<SaveRoot::Persistence>;

}  // namespace pyrrin
