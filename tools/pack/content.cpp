/*
 * Turns a folder of source files into the files of a package and writes them out. ReadSource loads
 * the tree and BuildPackage hands each file to a PackageBuilder, which sorts it by its first
 * folder: bundle, atlas, script or plain file. Atlases and script stages need all their files, so
 * they are only gathered at first and built in Finish, which then zips the bundles. WritePackage
 * stores the result as a folder or a single archive.
 */
#include "pack/content.h"

#include <filesystem>

#include "base/file.h"
#include "base/text.h"
#include "base/unicode.h"
#include "data/fjsn.h"
#include "data/json.h"
#include "engine/assets/zip_archive.h"
#include "pack/atlas.h"
#include "script/chunk.h"

namespace pyrrin::pack {
namespace {

using engine::FileTree;
using Groups = std::map<std::string, FileTree>;

struct Stage {
    std::string_view folder;
    std::string_view bundle;
};

constexpr Stage STAGES[] = {{"launcher", "cfg1"}, {"game", "cfg2"}};

// Runs the work and puts the path in front of an error, keeping its kind. With the name added by
// the atlas code a message reads "atlases/ui: hero.png: ...".
template <class Function>
void About(std::string_view path, const Function& work) {
    try {
        work();
    } catch (const Error& error) {
        Raise(error.Kind(), "{}: {}", path, error.what());
    }
}

// Shortens the path only on a match, so AddFile can try one prefix after another on the same view.
bool StripPrefix(std::string_view& path, std::string_view prefix) {
    if (!path.starts_with(prefix)) return false;
    path.remove_prefix(prefix.size());
    return true;
}

bool StripSuffix(std::string_view& path, std::string_view suffix) {
    if (!path.ends_with(suffix)) return false;
    path.remove_suffix(suffix.size());
    return true;
}

// Drops the slash itself. The caller chooses which one: with the last, "ui/icons/hero" gives
// "ui/icons" and "hero"; with the first, "game/ui/a.lua" gives "game" and "ui/a.lua".
std::pair<std::string, std::string> SplitAt(std::string_view path, std::size_t slash) {
    if (slash == std::string_view::npos) Raise(ErrorKind::BadData, "this file belongs in a folder of its own");
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

// Different sources can lead to one path, as bundles/UI/a and bundles/ui/a do once the name is in
// lower case. That is an error, never a silent overwrite.
void Put(FileTree& files, const std::string& path, Bytes content) {
    if (content.size() > engine::ZipArchive::MAX_ENTRY_SIZE) Raise(ErrorKind::BadData, "{} is too large", path);
    if (!files.emplace(path, std::move(content)).second) Raise(ErrorKind::BadData, "{} would be made twice", path);
}

// A typing mistake should stop the build rather than the game.
void PutChecked(FileTree& files, const std::string& path, const Bytes& content) {
    // The parsed value is dropped, and the file is stored byte for byte as it was.
    if (path.ends_with(".json") || path.ends_with(".template") || path.ends_with(".sprite"))
        Json::Parse(AsText(content));
    Put(files, path, content);
}

Bytes EncodeTable(const Bytes& json) {
    const Value rows = Json::Parse(AsText(json), Json::ObjectType::Record);
    if (!rows.IsArrayOrList() && !rows.IsRecord()) Raise(ErrorKind::BadData, "a table is an array or an object");
    return *Fjsn::BinarySerialize(rows, false, engine::ZipArchive::MAX_ENTRY_SIZE);
}

// Used once: AddFile for each source file, then Finish, which moves the package out and so can be
// called only on an rvalue.
class PackageBuilder {
public:
    void AddFile(std::string_view path, const Bytes& content) {
        if (StripPrefix(path, "bundles/")) {
            AddToBundle(path, content);
        } else if (StripPrefix(path, "atlases/")) {
            if (!StripSuffix(path, ".png")) Raise(ErrorKind::BadData, "an atlas is made of .png files");
            const auto [folder, sprite] = SplitAt(path, path.rfind('/'));
            atlases_[folder][sprite] = content;
        } else if (StripPrefix(path, "scripts/")) {
            const auto [stage, module] = SplitAt(path, path.find('/'));
            // Other files below scripts/ are skipped without an error, though they too must lie in
            // a stage folder.
            if (module.ends_with(".lua")) stages_[stage].push_back({module, std::string(AsText(content))});
        } else {
            PutChecked(package_, std::string(path), content);
        }
    }

    FileTree Finish(const Signer& sign) && {
        for (const auto& atlas : atlases_)
            About("atlases/" + atlas.first, [&] { AddAtlas(atlas.first, atlas.second); });
        for (const auto& stage : stages_) {
            About("scripts/" + stage.first, [&] { AddStage(stage.first, stage.second, sign); });
        }
        // Comes last because atlases and stages have just added files to these bundles.
        for (const auto& [name, files] : bundles_) Put(package_, "abs/" + name + ".ab", engine::WriteZip(files));
        return std::move(package_);
    }

private:
    void AddToBundle(std::string_view path, const Bytes& content) {
        const auto [name, entry] = SplitAt(path, path.find('/'));
        FileTree& bundle = bundles_[ToLower(name)];
        // Stripping works on a copy of the view, so the entry keeps its full name for the other
        // branch. A table items.xlsx.json becomes items.xlsx.bytes.
        if (std::string_view table = entry; StripSuffix(table, ".xlsx.json")) {
            Put(bundle, std::string(table) + ".xlsx.bytes", EncodeTable(content));
        } else {
            PutChecked(bundle, entry, content);
        }
    }

    void AddAtlas(std::string_view folder, const FileTree& images) {
        // The folder "ui/icons" fills the bundle "ui_icons" with an atlas called "icons". Without
        // a slash rfind gives npos, and npos + 1 is 0, so the whole name is used.
        FileTree& bundle = bundles_[ToLower(ReplaceAll(folder, "/", "_"))];
        for (auto& [entry, content] : BuildAtlas(folder.substr(folder.rfind('/') + 1), images)) {
            Put(bundle, entry, std::move(content));
        }
    }

    void AddStage(std::string_view folder, std::span<const script::Module> modules, const Signer& sign) {
        for (const Stage& stage : STAGES) {
            if (stage.folder != folder) continue;
            const std::string bundle(stage.bundle);
            // The modules are joined in the order they were added and signed as one chunk.
            // Returning here leaves the error below for folders that match no stage.
            return Put(bundles_[bundle], bundle + ".bytes", sign(AsBytes(script::JoinModules(modules))));
        }
        Raise(ErrorKind::BadData, "the stages are 'launcher' and 'game'");
    }

    FileTree package_;
    Groups bundles_;
    Groups atlases_;
    std::map<std::string, std::vector<script::Module>> stages_;
};

void WriteWithFolders(const std::filesystem::path& path, ByteSpan content) {
    if (path.has_parent_path()) CreateFolder(path.parent_path().string());
    WriteFileAtomically(path.string(), content);
}

}  // namespace

FileTree ReadSource(std::string_view folder) {
    if (!FolderExists(folder)) Raise(ErrorKind::Io, "there is no folder {}", folder);
    FileTree files;
    for (std::filesystem::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.')) {
            // Keeps the walk out of a folder whose name starts with a dot; without it the files
            // inside would still be read.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            // Forward slashes on every platform, as AddFile compares prefixes such as "bundles/".
            files[entry->path().lexically_relative(folder).generic_string()] = ReadFile(entry->path().string());
        }
    }
    return files;
}

FileTree BuildPackage(const FileTree& source, const Signer& sign) {
    PackageBuilder builder;
    for (const auto& file : source) About(file.first, [&] { builder.AddFile(file.first, file.second); });
    return std::move(builder).Finish(sign);
}

void WritePackage(const FileTree& package, std::string_view target) {
    if (!target.ends_with(".zip")) {
        // Files already in the target folder that are not part of the package stay there.
        for (const auto& [path, content] : package) WriteWithFolders(std::filesystem::path(target) / path, content);
        return;
    }
    FileTree archive;
    for (const auto& [path, content] : package) archive["assets/" + path] = content;
    WriteWithFolders(target, engine::WriteZip(archive));
}

}  // namespace pyrrin::pack
