#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "resources/files/ro_zip_fs.h"

namespace pyrrin {

struct PathExt {
    /// Trimmed, with '/' for every backslash, and without one trailing '/'.
    static std::string CheckAndNormalizeName(std::string_view name);
    static std::string ToUnixPath(std::string_view path);
    static std::string GetDirectoryName(std::string_view name);
};

/// A read-only file tree. Paths, those in listings too, are relative to its root.
class IPackage {
public:
    virtual ~IPackage() = default;

    virtual void Dispose() {}

    /// What the package itself calls the file.
    virtual std::optional<std::string> GetPath(std::string_view path) const = 0;
    virtual std::optional<Bytes> ReadFile(std::string_view path) const = 0;
    virtual bool ExistFile(std::string_view path) const = 0;
    virtual bool ExistDir(std::string_view path) const = 0;

    /// -1 when there is no such file.
    virtual std::int32_t GetFileLength(std::string_view path) const = 0;

    Listing GetFiles(std::string_view folder, SearchOption option) const { return GetFiles(folder, "*", option); }
    Listing GetDirs(std::string_view folder, SearchOption option) const { return GetDirs(folder, "*", option); }
    Listing GetFiles(std::string_view folder, std::string_view pattern, SearchOption option) const {
        return List(Listed::Files, folder, pattern, option);
    }
    Listing GetDirs(std::string_view folder, std::string_view pattern, SearchOption option) const {
        return List(Listed::Folders, folder, pattern, option);
    }

protected:
    enum class Listed { Files, Folders };

private:
    virtual Listing List(Listed what, std::string_view folder, std::string_view pattern, SearchOption option) const = 0;
};

using PackagePtr = std::shared_ptr<IPackage>;

/// A folder on disk. A path that is absolute or has a ".." segment is logged and names nothing. Listings leave out
/// paths that contain ".svn".
class LocalPackage final : public IPackage {
public:
    explicit LocalPackage(std::string_view folder) : root_(PathExt::CheckAndNormalizeName(folder)) {}

    const std::string& Root() const { return root_; }
    std::string GetRelativePath(std::string_view path) const;

    std::optional<std::string> GetPath(std::string_view path) const override;
    std::optional<Bytes> ReadFile(std::string_view path) const override;
    bool ExistFile(std::string_view path) const override;
    bool ExistDir(std::string_view path) const override;
    std::int32_t GetFileLength(std::string_view path) const override;

private:
    Listing List(Listed what, std::string_view folder, std::string_view pattern, SearchOption option) const override;

    std::string root_;
};

/// A zip file, or one folder of it; see RoZipFS. Everything is missing after Dispose.
class ZipPackage final : public IPackage {
public:
    /// Raises Io when the file cannot be opened.
    explicit ZipPackage(std::string_view zipFile, std::string_view root = {});

    std::string GetRelativePath(std::string_view path) const;

    void Dispose() override { zip_.Dispose(); }
    std::optional<std::string> GetPath(std::string_view path) const override { return InArchive(path); }
    std::optional<Bytes> ReadFile(std::string_view path) const override { return zip_.ReadFile(InArchive(path)); }
    bool ExistFile(std::string_view path) const override { return zip_.ExistFile(InArchive(path)); }
    bool ExistDir(std::string_view path) const override { return zip_.ExistDir(InArchive(path)); }
    std::int32_t GetFileLength(std::string_view path) const override { return zip_.GetFileLength(InArchive(path)); }

private:
    Listing List(Listed what, std::string_view folder, std::string_view pattern, SearchOption option) const override;
    std::string InArchive(std::string_view path) const;

    RoZipFS zip_;
    std::string root_;
};

/// Stands for resources inside a script assembly. Assemblies carry none, so it finds nothing.
class EmbededPackage final : public IPackage, public Singleton<EmbededPackage> {
public:
    struct Info {
        std::string Root;
        std::string DLL;  ///< The assembly's name.

        /// `Root`, then the path with '.' for its separators.
        std::string GetResFullName(std::string_view resourcePath) const;
    };

    void RegisterAssembly(std::string_view /*root*/, std::string_view /*assembly*/) {}

    std::optional<std::string> GetPath(std::string_view) const override { return std::nullopt; }
    std::optional<Bytes> ReadFile(std::string_view) const override { return std::nullopt; }
    bool ExistFile(std::string_view) const override { return false; }

    /// Both raise NotSupported.
    bool ExistDir(std::string_view) const override;
    std::int32_t GetFileLength(std::string_view) const override;

private:
    Listing List(Listed, std::string_view, std::string_view, SearchOption) const override { return std::nullopt; }
};

}  // namespace pyrrin
