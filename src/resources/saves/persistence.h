#pragma once

#include "base/ordered_map.h"
#include "data/dictionary.h"
#include "resources/saves/save_store.h"

namespace pyrrin {

/// LocalSave's twin with listings. Its root is "Datas" in the persistent data folder on Android and iOS, and
/// elsewhere "Datas" beside the package's folder.
struct Persistence : SaveStore<SaveRoot::Persistence> {
    static void SetPersistencePath(std::string folder) { SetRootPath(std::move(folder)); }

    /// Without a type these two are the byte forms.
    using SaveStore::Get;
    static std::optional<Bytes> Get(Name catalog, Name key) { return GetBytes(catalog, key); }
    static bool Set(Name catalog, Name key, std::optional<ByteSpan> bytes) { return SetBytes(catalog, key, bytes); }

    template <class T>
    static bool Set(Name catalog, Name key, const std::type_identity_t<T>& value) {
        return SetValue(catalog, key, value);
    }

    /// The keys of a catalog and its subfolders. Like the two below, null when the catalog does not exist.
    static std::optional<std::vector<std::string>> GetAllFiles(Name catalog) { return ListKeys(catalog); }

    /// An entry that cannot be read is null.
    static std::optional<OrderedMap<std::string, std::optional<Bytes>>> GetAll(Name catalog);
    static StringDictPtr GetAll(Name catalog, ValueKind kind, ValueKind element = ValueKind::Any);
};

}  // namespace pyrrin
