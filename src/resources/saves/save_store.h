#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "data/value.h"

namespace pyrrin {

enum class SaveRoot { LocalSave, Persistence };

/// Small values on the device, one file each (docs/formats/saves.md). A crash or a failed write leaves an entry's old
/// value or its new one. Failures are logged, not raised. A catalog or key may hold subfolders; one that is absolute
/// or has a ".." segment is refused. Main thread only.
template <SaveRoot ROOT>
struct SaveStore {
    using Name = std::string_view;

    static const std::string& RootPath();

    /// The stored value if it is of exactly that kind, else the kind's zero, false or null. `Any` takes every kind.
    /// `element` is for arrays, as which lists come back too.
    static Value GetValue(Name catalog, Name key, ValueKind kind, ValueKind element = ValueKind::Any);

    /// Null deletes the entry.
    static bool SetValue(Name catalog, Name key, const Value& value);

    template <class T>
    static T Get(Name catalog, Name key) {
        return GetValue(catalog, key, KIND_OF<T>).template AsOr<T>();
    }

    /// An entry's payload, unscrambled but not decoded.
    static std::optional<Bytes> GetBytes(Name catalog, Name key);
    static bool SetBytes(Name catalog, Name key, std::optional<ByteSpan> bytes);

    /// These two take any full path. Write raises Io when it fails.
    static std::optional<Bytes> Read(std::string_view fullPath);
    static void Write(std::string_view fullPath, ByteSpan bytes);

    /// False when what was to go is still there.
    static bool Remove(Name catalog, Name key);
    static bool DeleteCatalog(Name catalog);

    static std::optional<std::string> GetFullName(Name catalog, Name key);

    /// Raises Io when it fails.
    static void AssureDirectory(std::string_view folder);

    /// Whether an entry can be written and read back. Empties the catalog "test" and leaves the probe in it.
    static bool OwnerPermission();

protected:
    static void SetRootPath(std::string folder);
    static std::optional<std::vector<std::string>> ListKeys(Name catalog);

private:
    static std::optional<std::string> CatalogFolder(Name catalog);
};

extern template struct SaveStore<SaveRoot::LocalSave>;
extern template struct SaveStore<SaveRoot::Persistence>;

}  // namespace pyrrin
