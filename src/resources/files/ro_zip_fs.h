#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/assets/zip_archive.h"
#include "services/paths/asset_path.h"

namespace pyrrin {

class DirectoryEntry;

/// Paths with '/' separators; null when the folder asked for does not exist.
using Listing = std::optional<std::vector<std::string>>;

/// A node of a RoZipFS.
class IEntry {
public:
    /// A name with a backslash raises BadData.
    IEntry(const DirectoryEntry* parentEntry, std::string_view entryName);
    virtual ~IEntry() = default;

    virtual bool IsDirectory() const = 0;
    bool IsFile() const { return !IsDirectory(); }

    /// The archive path, without a leading or trailing '/'.
    std::string FullName() const;

    const DirectoryEntry* const parent;
    const std::string name;
};

class FileEntry final : public IEntry {
public:
    FileEntry(const DirectoryEntry& parentEntry, std::string_view entryName, std::int64_t index)
        : IEntry(&parentEntry, entryName), Entry(index) {}

    bool IsDirectory() const override { return false; }

    /// Its index in the archive.
    const std::int64_t Entry;
};

class DirectoryEntry final : public IEntry {
public:
    using IEntry::IEntry;

    bool IsDirectory() const override { return true; }

    /// Ignores case. Null for a missing child.
    const IEntry* operator[](std::string_view childName) const;

    /// Pairs of upper-case name and node, in the archive's order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    friend class RoZipFS;

    OrderedMap<std::string, std::unique_ptr<IEntry>> entries_;
};

/// A read-only file tree over a zip archive. Look-ups ignore case and cost one hash per path segment. Entries with a
/// ".." segment are left out. After Dispose the tree is empty.
class RoZipFS {
public:
    /// Null when there is no such file.
    static std::shared_ptr<RoZipFS> Create(std::string_view file);

    /// Raises for an unreadable archive, and for one that uses a name for both a file and a directory.
    explicit RoZipFS(std::string_view file);
    RoZipFS(const RoZipFS&) = delete;
    RoZipFS& operator=(const RoZipFS&) = delete;

    bool ExistFile(std::string_view path) const { return FindFile(path) != nullptr; }
    bool ExistDir(std::string_view path) const { return GetDirectoryByPath(path) != nullptr; }

    /// The empty path is the root. A trailing '/' gives null.
    const DirectoryEntry* GetDirectoryByPath(std::string_view path) const;

    /// -1 when there is no such file.
    std::int32_t GetFileLength(std::string_view path) const;

    /// A damaged entry raises BadData.
    std::optional<Bytes> ReadFile(std::string_view path) const;

    /// Full names, depth first. A pattern is held against a node's own name, with case: '*' stands for any text and
    /// '?' for one character or none.
    Listing GetFiles(std::string_view dir, std::string_view pattern, SearchOption option) const;
    Listing GetDirs(std::string_view dir, std::string_view pattern, SearchOption option) const;
    Listing GetFiles(std::string_view dir, SearchOption option) const { return GetFiles(dir, "*", option); }
    Listing GetDirs(std::string_view dir, SearchOption option) const { return GetDirs(dir, "*", option); }

    void Dispose();

private:
    void BuildTree();
    DirectoryEntry& RegisterDirectory(std::string_view path);
    void RegisterFile(std::string_view path, std::int64_t index);
    const FileEntry* FindFile(std::string_view path) const;

    DirectoryEntry root_{nullptr, ""};
    std::optional<engine::ZipArchive> zip_;
};

}  // namespace pyrrin
