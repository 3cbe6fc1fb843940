#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "data/value.h"

namespace pyrrin {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// Paths in one form, with '/' as their only separator. File-system failures raise Io.
struct AssetPath {
    using Paths = std::vector<std::string>;
    using Text = std::string_view;

    static constexpr Text ABRoot = "abs/";

    static std::string ConvertToUnixPath(Text path);
    static Paths& ConvertToUnixPath(Paths& paths);

    /// `path2` alone when that is absolute.
    static std::string Combine(Text path1, Text path2);

    /// These two also take a backslash for a separator.
    static std::string GetFileName(Text path);
    static std::string GetDirectoryName(Text path);
    static std::string GetAssetName(Text path) { return GetFileName(path); }
    static std::string GetAssetDirectory(Text path) { return GetDirectoryName(path); }

    static std::string GetFileNameWithoutExtension(Text path);
    /// With its dot; empty when the name has none or ends with it.
    static std::string GetExtension(Text path);

    /// Sorted paths that start with `path`. In a pattern '*' stands for any text and '?' for one character.
    /// Links to folders are listed but not followed.
    static Paths GetFiles(Text path, Text pattern = "*", SearchOption option = SearchOption::TopDirectoryOnly);
    static Paths GetDirectories(Text path, Text pattern = "*", SearchOption option = SearchOption::TopDirectoryOnly);
    static Paths GetFileSystemEntries(Text path, Text pattern = "*",
                                      SearchOption option = SearchOption::TopDirectoryOnly);

    static std::string GetDirectoryRoot(Text path);
    static std::string GetCurrentDirectory();
    static bool ExistDirectory(Text dir);
    static void CreateDirectory(Text dir);
    static void DeleteDirectory(Text dir, bool recursive);

    /// "UI/Atlas/Main" gives "ui_atlas_main".
    static std::string GetSpriteAtlasBundleName(Text assetPath);
    static std::string GetBundleName(bool isSpriteAtlas, Text assetPath);

    /// Hashed names by bundle name, or null. A name without one stands for itself. Main thread only.
    static void SetBundleHashes(DbasePtr hashes);
    static std::string GetBundleHash(Text bundleName);

    /// At first "LocalPatch" in the persistent data folder.
    static const std::string& LocalPatchPath();
    static void SetLocalPatchPath(std::string folder);

    /// A path that would leave the patch folder names no file, and its full path is empty.
    static std::string GetFilePathInLocalPatch(Text path);
    static bool ExistInLocalPatch(Text path);

    /// Without a UTF-8 byte-order mark. The second form answers false for a missing file.
    static Bytes ReadBytesFromLocalPatch(Text path);
    static bool ReadBytesFromLocalPatch(Text path, std::optional<Bytes>& bytes);
};

struct PathUtil {
    static std::string NormalisePath(std::string_view path) { return AssetPath::ConvertToUnixPath(path); }

    /// Cuts off as many characters as `root` has, which `path` must begin with, and then one '/'.
    static std::string GetRelativePath(std::string_view root, std::string_view path);

    /// A name with an empty, "." or ".." part is logged and gives null. Otherwise a file name comes back as it is,
    /// and a folder's trimmed and with a final '/'.
    static std::optional<std::string> CheckAndNormalizeFileName(std::string_view name);
    static std::optional<std::string> CheckAndNormalizePathName(std::string_view name);
};

}  // namespace pyrrin
