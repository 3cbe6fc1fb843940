/*
 * Gives folders, zip archives and embedded resources one read-only interface. Each call normalizes
 * the caller's path and puts the package's root in front; listings go the other way and cut the
 * root off again, so a listed path can be passed back to the same package. LocalPackage sends
 * every lookup through GetPath, which refuses paths that leave the root, while ZipPackage maps
 * names with InArchive and leaves the work to RoZipFS.
 */
#include "resources/files/package.h"

#include <algorithm>
#include <filesystem>

#include "base/file.h"
#include "base/text.h"
#include "resources/files/relative_path.h"

namespace pyrrin {
namespace {

// `path` must start with `root` and a separator, and be longer than `root`. With root "data/ab",
// "data/ab/ui/a.ab" loses 8 characters and becomes "ui/a.ab".
std::string WithoutRoot(std::string_view root, std::string_view path) {
    if (root.empty()) return std::string(path);
    CheckIndex(std::ssize(root), path.size());
    return std::string(path.substr(root.size() + 1));
}

}  // namespace

std::string PathExt::CheckAndNormalizeName(std::string_view name) {
    std::string normal = ToUnixPath(Trim(name));
    if (normal.ends_with('/')) normal.pop_back();
    return normal;
}

std::string PathExt::ToUnixPath(std::string_view path) {
    return AssetPath::ConvertToUnixPath(path);
}

std::string PathExt::GetDirectoryName(std::string_view name) {
    return AssetPath::GetDirectoryName(name);
}

std::string LocalPackage::GetRelativePath(std::string_view path) const {
    return WithoutRoot(root_, path);
}

std::optional<std::string> LocalPackage::GetPath(std::string_view path) const {
    const std::string relative = PathExt::CheckAndNormalizeName(path);
    // Tested after normalizing, so that the checked text is exactly what is appended to the root.
    if (!CheckRelativePath(relative)) return std::nullopt;
    return root_ + "/" + relative;
}

std::optional<Bytes> LocalPackage::ReadFile(std::string_view path) const {
    const std::optional<std::string> file = GetPath(path);
    if (!file || !FileExists(*file)) return std::nullopt;
    // Qualified because the member of the same name hides the free function.
    return pyrrin::ReadFile(*file);
}

bool LocalPackage::ExistFile(std::string_view path) const {
    const std::optional<std::string> file = GetPath(path);
    return file && FileExists(*file);
}

bool LocalPackage::ExistDir(std::string_view path) const {
    const std::optional<std::string> folder = GetPath(path);
    return folder && FolderExists(*folder);
}

std::int32_t LocalPackage::GetFileLength(std::string_view path) const {
    const std::optional<std::string> file = GetPath(path);
    if (!file) return -1;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    // A file too large for the return type reports INT32_MAX instead of wrapping to a negative
    // number, which would look like a missing file.
    return error ? -1 : static_cast<std::int32_t>(std::min<std::uintmax_t>(size, INT32_MAX));
}

Listing LocalPackage::List(Listed what, std::string_view folder, std::string_view pattern, SearchOption option) const {
    const std::optional<std::string> top = GetPath(folder);
    // Null means that there is no such folder; a folder without matches gives an empty list.
    if (!top || !FolderExists(*top)) return std::nullopt;
    std::vector<std::string> paths = what == Listed::Files ? AssetPath::GetFiles(*top, pattern, option)
                                                           : AssetPath::GetDirectories(*top, pattern, option);
    // Temporary files are left out too.
    std::erase_if(
        paths, [](const std::string& path) { return path.find(".svn") != std::string::npos || IsTemporaryFile(path); });
    for (std::string& path : paths) path = GetRelativePath(path);
    return paths;
}

ZipPackage::ZipPackage(std::string_view zipFile, std::string_view root)
    : zip_(PathExt::CheckAndNormalizeName(zipFile)), root_(PathExt::CheckAndNormalizeName(root)) {}

std::string ZipPackage::GetRelativePath(std::string_view path) const {
    return WithoutRoot(root_, path);
}

// With root "res", "ui\a.png" becomes "res/ui/a.png"; without a root it is "ui/a.png".
std::string ZipPackage::InArchive(std::string_view path) const {
    return (root_.empty() ? "" : root_ + "/") + PathExt::CheckAndNormalizeName(path);
}

Listing ZipPackage::List(Listed what, std::string_view folder, std::string_view pattern, SearchOption option) const {
    const std::string top = InArchive(folder);
    Listing paths = what == Listed::Files ? zip_.GetFiles(top, pattern, option) : zip_.GetDirs(top, pattern, option);
    // A null listing is passed on as it is.
    if (paths) {
        for (std::string& path : *paths) path = GetRelativePath(path);
    }
    return paths;
}

std::string EmbededPackage::Info::GetResFullName(std::string_view resourcePath) const {
    const std::string dotted = ReplaceAll(PathExt::ToUnixPath(resourcePath), "/", ".");
    // One leading dot is dropped and none is added, so `Root` must bring its own: "Game." and
    // "/ui/a.txt" give "Game.ui.a.txt".
    return Root + dotted.substr(dotted.starts_with('.') ? 1 : 0);
}

bool EmbededPackage::ExistDir(std::string_view) const {
    Raise(ErrorKind::NotSupported, "EmbededPackage.ExistDir is not implemented");
}

std::int32_t EmbededPackage::GetFileLength(std::string_view) const {
    Raise(ErrorKind::NotSupported, "EmbededPackage.GetFileLength is not implemented");
}

}  // namespace pyrrin
