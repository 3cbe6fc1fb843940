/*
 * Presents several mounted packages as one file tree. State holds a fixed row of slots, and their
 * order is the order of precedence. Lookups go through FirstAnswer, which stops at the first
 * package that has the file or folder; listings go through MergedListing, which asks them all.
 * Mounting fills a slot that must be free, and Unmount empties it again. File contents lose a
 * byte-order mark on the way out.
 */
#include "resources/files/resource.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "base/file.h"
#include "base/unicode.h"
#include "log/log_mgr.h"

namespace pyrrin {
namespace {

using MountPoint = Resource::MountPoint;

struct State : Singleton<State> {
    // A null entry is a free mount point, which searches skip.
    std::array<PackagePtr, Resource::MAX_MOUNT_POINT> mountPoints;
};

std::size_t IndexOf(MountPoint point) {
    return CheckIndex(static_cast<int>(point), Resource::MAX_MOUNT_POINT);
}

// Returns a reference so that the caller can fill the slot. A taken slot raises and keeps its
// package, so it has to be unmounted first.
PackagePtr& FreeSlot(MountPoint point) {
    // Indexed by mount point, so it needs a name for each one.
    constexpr std::array NAMES{"ONE", "TWO", "THREE", "FOUR", "FIVE"};
    PackagePtr& slot = State::I().mountPoints[IndexOf(point)];
    if (slot) Raise(ErrorKind::InvalidOperation, "节点{}已经被挂载了", NAMES[IndexOf(point)]);
    return slot;
}

/// The first answer that tests true, or else the empty one.
template <class Ask>
auto FirstAnswer(Ask ask) -> std::invoke_result_t<Ask, const IPackage&> {
    for (const PackagePtr& package : State::I().mountPoints) {
        if (!package) continue;
        // For an optional this tests presence, not content: an empty file in an earlier package
        // still hides a longer one in a later package.
        if (auto answer = ask(*package)) return answer;
    }
    return {};
}

// Null only if no package gives a listing. A path found in several packages is listed once, at its
// first place: "a", "b" and then "b", "c" give "a", "b", "c".
template <class Ask>
Listing MergedListing(Ask ask) {
    Listing merged;
    std::unordered_set<std::string> seen;
    for (const PackagePtr& package : State::I().mountPoints) {
        Listing paths = package ? ask(*package) : std::nullopt;
        if (!paths) continue;
        if (!merged) merged.emplace();
        for (std::string& path : *paths) {
            // insert copies the path into `seen`, so it can still be moved afterwards.
            if (seen.insert(path).second) merged->push_back(std::move(path));
        }
    }
    return merged;
}

// Tries three names in order. For "lua/main.lua", where the extension is ".lua", these are
// "main_local.lua.so" in the same folder, "lua/main.lua.so" and the plain path.
std::optional<std::string> FindVariant(const IPackage& package, std::string_view path) {
    const std::string localName =
        fmt::format("{}_local{}.so", AssetPath::GetFileNameWithoutExtension(path), AssetPath::GetExtension(path));
    const std::string local = AssetPath::Combine(PathExt::GetDirectoryName(path), localName);
    for (const std::string& name : {local, std::string(path) + ".so", std::string(path)}) {
        if (package.ExistFile(name)) return name;
    }
    return std::nullopt;
}

std::optional<Bytes> WithoutBom(std::string_view path, std::optional<Bytes> bytes) {
    if (!bytes) return bytes;
    const std::string_view rest = SkipByteOrderMark(AsText(*bytes));
    // Equal sizes mean that no mark was skipped, so the bytes go back without being rebuilt.
    if (rest.size() == bytes->size()) return bytes;
    LogMgr::I().Info("\x1B[31m{0} has bom head.\x1B[2;37;0m", path);
    return ToBytes(rest);
}

}  // namespace

PackagePtr Resource::GetPackage(MountPoint point) {
    return State::I().mountPoints[IndexOf(point)];
}

void Resource::MountLocal(MountPoint point, std::string_view folder) {
    const auto package = std::make_shared<LocalPackage>(folder);
    FreeSlot(point) = package;
    LogMgr::I().Info("Mount directory:{0}", package->Root());
}

void Resource::MountZip(MountPoint point, std::string_view zipFile, std::string_view root) {
    if (!FileExists(zipFile)) Raise(ErrorKind::Io, "file:{} is not existed.", zipFile);
    // The slot is claimed before the archive is opened. If opening raises, the slot is still null
    // and can be used again.
    PackagePtr& slot = FreeSlot(point);
    slot = std::make_shared<ZipPackage>(zipFile, root);
    LogMgr::I().Info("Mount zipFile:{0}", zipFile);
}

void Resource::MountEmbed(MountPoint point) {
    // The package is a shared singleton, so several mount points may hold the same object.
    FreeSlot(point) = EmbededPackage::Shared();
}

void Resource::Unmount(MountPoint point) {
    // The slot is cleared first, and the local pointer keeps the package alive until Dispose is
    // done. Anyone who still holds it from GetPackage then has a disposed package. An empty slot
    // is left alone.
    if (const PackagePtr package = std::exchange(State::I().mountPoints[IndexOf(point)], nullptr)) package->Dispose();
}

std::optional<Bytes> Resource::ReadFile(std::string_view path) {
    return WithoutBom(path, FirstAnswer([&](const IPackage& package) { return package.ReadFile(path); }));
}

std::optional<std::string> Resource::ReadText(std::string_view path, TextEncoding encoding) {
    const std::optional<Bytes> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return DecodeText(*bytes, encoding);
}

bool Resource::ExistFile(std::string_view path) {
    return FirstAnswer([&](const IPackage& package) { return package.ExistFile(path); });
}

bool Resource::ExistDir(std::string_view path) {
    // The NotSupported error of an EmbededPackage comes through here if the search reaches it.
    return FirstAnswer([&](const IPackage& package) { return package.ExistDir(path); });
}

std::optional<Bytes> Resource::ReadFileWithSo(std::string_view path) {
    // All three names are tried in one package before the next is asked, so a plain file in an
    // earlier package wins over a ".so" in a later one.
    const auto read = [&](const IPackage& package) {
        const std::optional<std::string> name = FindVariant(package, path);
        return name ? package.ReadFile(*name) : std::nullopt;
    };
    return WithoutBom(path, FirstAnswer(read));
}

bool Resource::ExistFileWithSo(std::string_view path) {
    return FirstAnswer([&](const IPackage& package) { return FindVariant(package, path).has_value(); });
}

Listing Resource::GetFiles(std::string_view folder, std::string_view pattern, SearchOption option) {
    // Paths can be compared across packages because each listing is relative to its own root.
    return MergedListing([&](const IPackage& package) { return package.GetFiles(folder, pattern, option); });
}

Listing Resource::GetDirs(std::string_view folder, std::string_view pattern, SearchOption option) {
    return MergedListing([&](const IPackage& package) { return package.GetDirs(folder, pattern, option); });
}

}  // namespace pyrrin
