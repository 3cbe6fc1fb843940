#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text_encoding.h"
#include "resources/files/package.h"

namespace pyrrin {

/// A layered view of up to five packages, in which the lowest slot that has a file wins. What is read comes without
/// a UTF-8 byte-order mark. Main thread only.
struct Resource {
    static constexpr int MAX_MOUNT_POINT = 5;

    /// Any other number raises IndexOutOfRange.
    enum class MountPoint { ONE, TWO, THREE, FOUR, FIVE };

    /// Null for an empty slot.
    static PackagePtr GetPackage(MountPoint point);

    /// Each raises InvalidOperation when the slot is taken.
    static void MountLocal(MountPoint point, std::string_view folder);
    static void MountZip(MountPoint point, std::string_view zipFile, std::string_view root = {});
    static void MountEmbed(MountPoint point);
    static void Unmount(MountPoint point);

    static std::optional<Bytes> ReadFile(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path, TextEncoding encoding = TextEncoding::Utf8);
    static bool ExistFile(std::string_view path);
    static bool ExistDir(std::string_view path);

    /// For "cfg/a.json" each slot in turn is asked for "cfg/a_local.json.so", "cfg/a.json.so" and "cfg/a.json".
    static std::optional<Bytes> ReadFileWithSo(std::string_view path);
    static bool ExistFileWithSo(std::string_view path);

    /// Each path once, where the lowest slot lists it. Null when no slot has the folder.
    static Listing GetFiles(std::string_view folder, std::string_view pattern, SearchOption option);
    static Listing GetDirs(std::string_view folder, std::string_view pattern, SearchOption option);
    static Listing GetFiles(std::string_view folder, SearchOption option) { return GetFiles(folder, "*", option); }
    static Listing GetDirs(std::string_view folder, SearchOption option) { return GetDirs(folder, "*", option); }
};

}  // namespace pyrrin
