#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/text_encoding.h"

namespace pyrrin {

/// Finds a file by its relative path: first in the local patch folder, then in the installed package. What is read
/// comes without a UTF-8 byte-order mark. A path with a ".." segment names no file, and its full path is empty.
/// Main thread only.
struct GFile {
    static const std::string& LocalPatchPath();

    /// On Android the package is one zip file. If that is missing, so is every file of the package.
    static bool IsAndroid();

    static bool Exist(std::string_view path) { return ExistInLocalPatch(path) || ExistInPackage(path); }
    static bool ExistInLocalPatch(std::string_view path);
    static bool ExistInPackage(std::string_view path);

    static std::optional<Bytes> ReadBytes(std::string_view path);
    /// Raises Io when the file is missing.
    static Bytes ReadBytesFromLocalPatch(std::string_view path);
    static std::optional<Bytes> ReadBytesFromPackage(std::string_view path);
    static std::optional<std::string> ReadString(std::string_view path, TextEncoding encoding = TextEncoding::Utf8);

    /// On Android the path inside the archive, elsewhere the file's full path.
    static std::string GetAssetPath(std::string_view path);
    static std::string GetFilePathInLocalPatch(std::string_view path);
    /// Raises NotSupported on Android.
    static std::string GetFilePathInPackage(std::string_view path);

    /// The patch copy if there is one, else the packaged file. On Android that path leads through the archive.
    static std::string GetFullPath(std::string_view path);

    static bool ExistAssetBundlePath(std::string_view bundleName);
    static std::string GetAssetBundlePath(std::string_view bundleName);
    /// The installed package's copy, whether or not the patch folder has one.
    static std::string GetAssetBundlePathInPackage(std::string_view bundleName);

    /// Whether the file exists and ends in a signature that the built-in public key accepts.
    static bool CheckSignurate(std::string_view path);
};

}  // namespace pyrrin
