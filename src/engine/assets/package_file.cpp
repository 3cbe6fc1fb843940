/*
 * Reads files that may lie inside a zip archive, and keeps the archive used last open for the next
 * call.
 */
#include "engine/assets/package_file.h"

#include "base/file.h"
#include "base/singleton.h"
#include "engine/assets/zip_archive.h"
#include "platform/environment.h"

namespace pyrrin::engine {
namespace {

/// The package stays open, as its index would take longer to read than most of its files.
struct OpenPackage : Singleton<OpenPackage> {
    std::string path;
    std::optional<ZipArchive> archive;
};

}  // namespace

std::string PackagePath(std::string_view relative) {
    return Environment::I().streamingAssetsPath + "/" + std::string(relative);
}

std::optional<Bytes> ReadThroughArchive(std::string_view path) {
    if (FileExists(path)) return ReadFile(path);
    // Tries the prefixes from the shortest up: "game.zip/assets/abs/ui.ab" splits into "game.zip"
    // and "assets/abs/ui.ab". Starting at 1 keeps `outer` from being empty, so it cannot equal the
    // initial `path` while no archive is open.
    for (std::size_t slash = path.find('/', 1); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        const std::string_view outer = path.substr(0, slash);
        if (!FileExists(outer)) continue;
        OpenPackage& package = OpenPackage::I();
        // `path` is set last, so an archive that fails to open leaves the previous pair intact.
        if (package.path != outer) {
            package.archive = ZipArchive::FromFile(outer);
            package.path = outer;
        }
        const std::int64_t index = package.archive->IndexOf(path.substr(slash + 1));
        if (index >= 0) return package.archive->Read(index);
    }
    return std::nullopt;
}

}  // namespace pyrrin::engine
