/*
 * Works on paths as text, lists and changes folders, names asset bundles and reads files from the
 * local patch folder. The three listing methods share List, which filters, sorts and converts what
 * it finds. State holds the patch folder and the table of bundle hashes; setters replace them, and
 * later calls see the new values. The patch readers all build their path through
 * GetFilePathInLocalPatch, and PathUtil checks names part by part before returning them.
 */
#include "services/paths/asset_path.h"

#include <algorithm>
#include <filesystem>

#include "base/file.h"
#include "base/singleton.h"
#include "base/text.h"
#include "data/dbase_extension.h"
#include "log/log_mgr.h"
#include "platform/environment.h"
#include "services/bytes_util.h"

namespace pyrrin {
namespace {

namespace fs = std::filesystem;
using Text = AssetPath::Text;

struct State : Singleton<State> {
    // Read from Environment once, when State is made, so a later change to persistentDataPath does
    // not reach it.
    std::string localPatchPath = Environment::I().persistentDataPath + "/LocalPatch";
    DbasePtr bundleNameHash;
};

// Returns whatever the action returns. Only file-system errors are translated; other exceptions
// pass through unchanged.
template <class Function>
auto RaisingIo(Function action) {
    try {
        return action();
    } catch (const fs::filesystem_error& error) {
        Raise(ErrorKind::Io, "{}", error.what());
    }
}

fs::path ExistingFolder(Text path) {
    if (!FolderExists(path)) Raise(ErrorKind::Io, "there is no folder {}", path);
    return path;
}

// On a mismatch the latest '*' takes one more character and matching resumes behind it. For "*ab"
// and "aab", the first try fails at the second 'a', the star then takes one 'a', and the rest
// fits. An afterStar of 0 means no star yet, as the index behind one is at least 1.
bool Matches(std::u32string_view pattern, std::u32string_view name) {
    std::size_t p = 0, n = 0, afterStar = 0, starEnd = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == U'*') {
            afterStar = ++p;
            starEnd = n;
        } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (afterStar != 0) {
            p = afterStar;
            n = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may contain only stars.
    return pattern.find_first_not_of(U'*', p) == std::u32string_view::npos;
}

AssetPath::Paths List(Text path, Text pattern, SearchOption option, bool (*wanted)(Text)) {
    // Compared as UTF-32, so that '?' stands for a whole code point and not for one byte.
    const std::u32string symbols = ToUtf32(pattern);
    AssetPath::Paths paths;
    RaisingIo([&] {
        for (fs::recursive_directory_iterator entry(ExistingFolder(path)), end; entry != end; ++entry) {
            // Must be repeated for each entry, because advancing the iterator turns recursion back
            // on.
            if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
            const fs::path& found = entry->path();
            if (Matches(symbols, ToUtf32(found.filename().native())) && wanted(found.native())) paths.push_back(found);
        }
    });
    // Directory iteration has no specified order, so sorting is what makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    // The conversion works in place and returns a reference to the local list, which is copied
    // into the return value here.
    return AssetPath::ConvertToUnixPath(paths);
}

Text AfterLastSlash(Text path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

bool CheckParts(Text parts, Text what, Text name) {
    for (const Text untrimmed : Split(parts, "/\\")) {
        // Trimming first makes a part of nothing but spaces count as empty. The first bad part
        // ends the check, so one name logs one error.
        const Text part = Trim(untrimmed);
        if (!part.empty() && part != "." && part != "..") continue;
        LogMgr::I().Error("{0} {1} is not legal{2}", what, name,
                          part.empty() ? "" : ",(can't include Relative path characters)");
        return false;
    }
    return true;
}

}  // namespace

std::string AssetPath::ConvertToUnixPath(Text path) {
    return ReplaceAll(path, "\\", "/");
}

AssetPath::Paths& AssetPath::ConvertToUnixPath(Paths& paths) {
    for (std::string& path : paths) path = ConvertToUnixPath(path);
    return paths;
}

std::string AssetPath::Combine(Text path1, Text path2) {
    if (path1.empty() || path2.starts_with('/')) return ConvertToUnixPath(path2);
    // Converted before the test for a final slash, so a folder ending in a backslash does not get
    // a second separator. An empty path2 adds none either.
    std::string joined = ConvertToUnixPath(path1);
    if (!path2.empty() && !joined.ends_with('/')) joined += '/';
    return joined + ConvertToUnixPath(path2);
}

std::string AssetPath::GetFileName(Text path) {
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

std::string AssetPath::GetDirectoryName(Text path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == Text::npos ? "" : ConvertToUnixPath(path.substr(0, separator));
}

std::string AssetPath::GetFileNameWithoutExtension(Text path) {
    const Text name = AfterLastSlash(path);
    // Only the last extension goes: "a.tar.gz" gives "a.tar". A name without a dot is kept whole,
    // because substr accepts npos as its length.
    return std::string(name.substr(0, name.rfind('.')));
}

std::string AssetPath::GetExtension(Text path) {
    const Text name = AfterLastSlash(path);
    const std::size_t dot = name.rfind('.');
    return dot == Text::npos || name.ends_with('.') ? "" : std::string(name.substr(dot));
}

AssetPath::Paths AssetPath::GetFiles(Text path, Text pattern, SearchOption option) {
    return List(path, pattern, option, FileExists);
}

AssetPath::Paths AssetPath::GetDirectories(Text path, Text pattern, SearchOption option) {
    return List(path, pattern, option, FolderExists);
}

AssetPath::Paths AssetPath::GetFileSystemEntries(Text path, Text pattern, SearchOption option) {
    return List(path, pattern, option, [](Text) { return true; });
}

std::string AssetPath::GetDirectoryRoot(Text path) {
    // A relative path is first resolved against the current directory, so it gives that
    // directory's root.
    return RaisingIo([&] { return fs::absolute(path).root_path(); });
}

std::string AssetPath::GetCurrentDirectory() {
    return ConvertToUnixPath(RaisingIo([] { return fs::current_path().native(); }));
}

bool AssetPath::ExistDirectory(Text dir) {
    return FolderExists(dir);
}

void AssetPath::CreateDirectory(Text dir) {
    CreateFolder(dir);
}

void AssetPath::DeleteDirectory(Text dir, bool recursive) {
    // ExistingFolder makes a missing folder raise, where the library calls would merely report
    // that nothing was removed. Without recursive, a folder that still has contents fails and
    // raises Io. The comparison with 0 only gives both branches the type bool.
    RaisingIo([&] { return recursive ? fs::remove_all(ExistingFolder(dir)) != 0 : fs::remove(ExistingFolder(dir)); });
}

std::string AssetPath::GetSpriteAtlasBundleName(Text assetPath) {
    return ToLower(ReplaceAll(assetPath, "/", "_"));
}

std::string AssetPath::GetBundleName(bool isSpriteAtlas, Text assetPath) {
    // "UI/Icons/Star.png" gives "ui_icons_star.png" for an atlas and "star" otherwise, so two
    // ordinary assets with the same file name share a bundle name.
    return isSpriteAtlas ? GetSpriteAtlasBundleName(assetPath) : ToLower(GetFileNameWithoutExtension(assetPath));
}

void AssetPath::SetBundleHashes(DbasePtr hashes) {
    State::I().bundleNameHash = std::move(hashes);
}

std::string AssetPath::GetBundleHash(Text bundleName) {
    const DbasePtr& hashes = State::I().bundleNameHash;
    return (hashes ? DbaseExtension::QueryString(*hashes, bundleName) : std::nullopt).value_or(std::string(bundleName));
}

const std::string& AssetPath::LocalPatchPath() {
    return State::I().localPatchPath;
}

void AssetPath::SetLocalPatchPath(std::string folder) {
    State::I().localPatchPath = std::move(folder);
}

std::string AssetPath::GetFilePathInLocalPatch(Text path) {
    return EscapesRoot(path) ? "" : fmt::format("{}/{}", LocalPatchPath(), path);
}

bool AssetPath::ExistInLocalPatch(Text path) {
    return FileExists(GetFilePathInLocalPatch(path));
}

Bytes AssetPath::ReadBytesFromLocalPatch(Text path) {
    return BytesUtil::EscapeBom(path, ReadFile(GetFilePathInLocalPatch(path)));
}

bool AssetPath::ReadBytesFromLocalPatch(Text path, std::optional<Bytes>& bytes) {
    // Reset first, so that a miss cannot leave the caller with bytes from an earlier read.
    bytes.reset();
    if (ExistInLocalPatch(path)) bytes = ReadBytesFromLocalPatch(path);
    return bytes.has_value();
}

std::string PathUtil::GetRelativePath(std::string_view root, std::string_view path) {
    // Only the lengths are compared, not the text. With root "/data/ui", the path
    // "/data/ui/a/b.png" leaves "/a/b.png" and then "a/b.png".
    if (path.size() < root.size()) Raise(ErrorKind::InvalidArgument, "{} is shorter than its root {}", path, root);
    const std::string rest = NormalisePath(path.substr(root.size()));
    return rest.substr(rest.starts_with('/') ? 1 : 0);
}

std::optional<std::string> PathUtil::CheckAndNormalizeFileName(std::string_view name) {
    // An empty name skips the check and comes back empty, not null.
    if (!name.empty() && !CheckParts(name, "Filename", name)) return std::nullopt;
    return std::string(name);
}

std::optional<std::string> PathUtil::CheckAndNormalizePathName(std::string_view name) {
    name = TrimStart(name);
    // Cuts trailing spaces and separators together, so "ui/icons// " becomes "ui/icons" and is
    // returned as "ui/icons/". If nothing else is in the name, npos + 1 wraps to 0 and leaves it
    // empty.
    name = name.substr(0, name.find_last_not_of(" /\\") + 1);
    if (!CheckParts(name, "DirName", name)) return std::nullopt;
    return std::string(name) + "/";
}

}  // namespace pyrrin
