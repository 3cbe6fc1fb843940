/*
 * Looks up, reads and checks game files that may sit in a patch folder or in the installed
 * package. Reads go through ReadBytes, which picks one source; ReadString and CheckSignurate build
 * on it. Patch questions are handed to AssetPath. Package questions turn the path into an asset
 * path, then ask the disk or, on Android, the archive held in State. Asset bundle calls first turn
 * a bundle name into a relative path.
 */
#include "resources/files/gfile.h"

#include "base/file.h"
#include "base/singleton.h"
#include "base/unicode.h"
#include "platform/environment.h"
#include "resources/files/ro_zip_fs.h"
#include "services/bytes_util.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    // Set once, when State is first used. It stays null off Android, so code that uses it must
    // test the platform or the pointer first.
    std::shared_ptr<RoZipFS> apk = GFile::IsAndroid() ? RoZipFS::Create(Environment::I().dataPath) : nullptr;
};

// An empty result stands for a path that would leave the root. With root "assets", "ui/a.txt"
// gives "assets/ui/a.txt" and "../a.txt" gives "".
std::string Below(std::string_view root, std::string_view path) {
    return EscapesRoot(path) ? std::string() : fmt::format("{}/{}", root, path);
}

// On Android too, where this leads through the package archive.
std::string InPackage(std::string_view path) {
    return Below(Environment::I().streamingAssetsPath, path);
}

// Only the bundle name is lowered, not ABRoot: "UI/Main" gives ABRoot followed by "ui/main.ab".
std::string BundleFile(std::string_view bundleName) {
    return fmt::format("{}{}.ab", AssetPath::ABRoot, ToLower(bundleName));
}

}  // namespace

const std::string& GFile::LocalPatchPath() {
    return AssetPath::LocalPatchPath();
}

bool GFile::IsAndroid() {
    return Environment::I().kind == PlatformKind::Android;
}

bool GFile::ExistInLocalPatch(std::string_view path) {
    return AssetPath::ExistInLocalPatch(path);
}

bool GFile::ExistInPackage(std::string_view path) {
    if (!IsAndroid()) return FileExists(GetAssetPath(path));
    const auto& apk = State::I().apk;
    return apk && apk->ExistFile(GetAssetPath(path));
}

std::optional<Bytes> GFile::ReadBytes(std::string_view path) {
    return ExistInLocalPatch(path) ? ReadBytesFromLocalPatch(path) : ReadBytesFromPackage(path);
}

Bytes GFile::ReadBytesFromLocalPatch(std::string_view path) {
    return AssetPath::ReadBytesFromLocalPatch(path);
}

std::optional<Bytes> GFile::ReadBytesFromPackage(std::string_view path) {
    // This also covers an Android archive that is null, which is why the pointer can be used below
    // without another test.
    if (!ExistInPackage(path)) return std::nullopt;
    const std::string assetPath = GetAssetPath(path);
    return BytesUtil::EscapeBom(path, IsAndroid() ? *State::I().apk->ReadFile(assetPath) : ReadFile(assetPath));
}

std::optional<std::string> GFile::ReadString(std::string_view path, TextEncoding encoding) {
    const std::optional<Bytes> bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeText(*bytes, encoding);
}

std::string GFile::GetAssetPath(std::string_view path) {
    return IsAndroid() ? Below("assets", path) : Below(Environment::I().streamingAssetsPath, path);
}

std::string GFile::GetFilePathInLocalPatch(std::string_view path) {
    return AssetPath::GetFilePathInLocalPatch(path);
}

std::string GFile::GetFilePathInPackage(std::string_view path) {
    if (IsAndroid()) Raise(ErrorKind::NotSupported, "{} is inside the package archive and has no file path", path);
    return GetAssetPath(path);
}

// The package path is built without looking whether the file is there, so a path that comes back
// does not prove that the file exists.
std::string GFile::GetFullPath(std::string_view path) {
    return ExistInLocalPatch(path) ? GetFilePathInLocalPatch(path) : InPackage(path);
}

bool GFile::ExistAssetBundlePath(std::string_view bundleName) {
    return Exist(BundleFile(bundleName));
}

std::string GFile::GetAssetBundlePath(std::string_view bundleName) {
    return GetFullPath(BundleFile(bundleName));
}

std::string GFile::GetAssetBundlePathInPackage(std::string_view bundleName) {
    return InPackage(BundleFile(bundleName));
}

bool GFile::CheckSignurate(std::string_view path) {
    const std::optional<Bytes> bytes = ReadBytes(path);
    // A missing file counts as a failed check. The nullopt selects the built-in public key.
    return bytes && SecurityUtil::RSASignatureDeformatterEx(std::nullopt, *bytes);
}

}  // namespace pyrrin
