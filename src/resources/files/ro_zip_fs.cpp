#include "resources/files/ro_zip_fs.h"

#include <algorithm>

#include "base/file.h"
#include "base/format.h"
#include "base/text.h"
#include "base/unicode.h"
#include "platform/console.h"

namespace pyrrin {
namespace {

bool Matches(std::u32string_view pattern, std::string_view name) {
    if (pattern == U"*") return true;
    const std::u32string text = ToUtf32(name);
    // Which prefixes of the name the pattern so far can stand for. Unlike backtracking, this is never exponential.
    std::vector<bool> reached(text.size() + 1);
    reached[0] = true;
    for (const char32_t symbol : pattern) {
        if (symbol == U'*') {
            std::fill(std::find(reached.begin(), reached.end(), true), reached.end(), true);
            continue;
        }
        const bool optional = symbol == U'?';
        for (std::size_t i = text.size(); i > 0; --i) {
            reached[i] = optional ? reached[i] || reached[i - 1] : reached[i - 1] && text[i - 1] == symbol;
        }
        reached[0] = reached[0] && optional;
    }
    return reached.back();
}

struct Search {
    bool directories;
    std::u32string pattern;
    SearchOption option;

    Listing In(const DirectoryEntry* directory) const {
        if (!directory) return std::nullopt;
        std::vector<std::string> found;
        Collect(*directory, found);
        return found;
    }

    void Collect(const DirectoryEntry& directory, std::vector<std::string>& found) const {
        for (const auto& [key, child] : directory) {
            if (child->IsDirectory() == directories && Matches(pattern, child->name))
                found.push_back(child->FullName());
            if (child->IsDirectory() && option == SearchOption::AllDirectories) {
                Collect(static_cast<const DirectoryEntry&>(*child), found);
            }
        }
    }
};

}  // namespace

IEntry::IEntry(const DirectoryEntry* parentEntry, std::string_view entryName) : parent(parentEntry), name(entryName) {
    if (name.find('\\') == std::string::npos) return;
    Console::Log("XXXXXXXXXXXXXXXXXXXXXX:" + name);
    Raise(ErrorKind::BadData, "XXXXXXXXXXX");
}

std::string IEntry::FullName() const {
    std::string above = parent ? parent->FullName() : "";
    return above.empty() ? name : std::move(above) + "/" + name;
}

const IEntry* DirectoryEntry::operator[](std::string_view childName) const {
    const auto* child = entries_.Find(ToUpper(childName));
    return child ? child->get() : nullptr;
}

std::shared_ptr<RoZipFS> RoZipFS::Create(std::string_view file) {
    return FileExists(file) ? std::make_shared<RoZipFS>(file) : nullptr;
}

RoZipFS::RoZipFS(std::string_view file) : zip_(engine::ZipArchive::FromFile(file)) {
    BuildTree();
}

void RoZipFS::BuildTree() {
    std::int64_t index = -1;
    for (const engine::ZipArchive::Entry& entry : zip_->Entries()) {
        ++index;
        if (EscapesRoot(entry.name)) continue;
        const bool isFolder = entry.IsFolder();
        if (entry.name.find('\\') != std::string::npos) {
            Console::Log(
                Format("{0}:{1}:f:{2}:d:{3}", isFolder ? "Directory" : "File", entry.name, !isFolder, isFolder));
        }
        if (isFolder) {
            RegisterDirectory(entry.name);
        } else {
            RegisterFile(entry.name, index);
        }
    }
}

DirectoryEntry& RoZipFS::RegisterDirectory(std::string_view path) {
    if (path.empty()) return root_;
    if (path.ends_with('/')) path.remove_suffix(1);
    const std::vector<std::string_view> segments = Split(path, "/");
    if (segments.size() > MAX_NESTING) Raise(ErrorKind::BadData, "folders nested deeper than {} levels", MAX_NESTING);

    DirectoryEntry* directory = &root_;
    for (const std::string_view segment : segments) {
        std::unique_ptr<IEntry>& child = directory->entries_[ToUpper(segment)];
        if (!child) child = std::make_unique<DirectoryEntry>(directory, segment);
        if (child->IsFile()) Raise(ErrorKind::BadData, "duplicated {} with file", segment);
        directory = static_cast<DirectoryEntry*>(child.get());
    }
    return *directory;
}

void RoZipFS::RegisterFile(std::string_view path, std::int64_t index) {
    DirectoryEntry& directory = RegisterDirectory(AssetPath::GetDirectoryName(path));
    const auto name = AssetPath::GetFileName(path);
    std::unique_ptr<IEntry>& child = directory.entries_[ToUpper(name)];
    if (!child) child = std::make_unique<FileEntry>(directory, name, index);
    if (child->IsDirectory()) Raise(ErrorKind::BadData, "duplicated {} with directory", name);
}

const DirectoryEntry* RoZipFS::GetDirectoryByPath(std::string_view path) const {
    const DirectoryEntry* directory = &root_;
    if (path.empty()) return directory;
    for (const std::string_view segment : Split(path, "/")) {
        directory = dynamic_cast<const DirectoryEntry*>((*directory)[segment]);
        if (!directory) break;
    }
    return directory;
}

const FileEntry* RoZipFS::FindFile(std::string_view path) const {
    const DirectoryEntry* directory = GetDirectoryByPath(AssetPath::GetDirectoryName(path));
    return directory ? dynamic_cast<const FileEntry*>((*directory)[AssetPath::GetFileName(path)]) : nullptr;
}

std::int32_t RoZipFS::GetFileLength(std::string_view path) const {
    const FileEntry* file = FindFile(path);
    if (!file) return -1;
    const std::uint64_t size = zip_->Entries()[static_cast<std::size_t>(file->Entry)].size;
    return static_cast<std::int32_t>(std::min<std::uint64_t>(size, INT32_MAX));
}

std::optional<Bytes> RoZipFS::ReadFile(std::string_view path) const {
    const FileEntry* file = FindFile(path);
    if (!file) return std::nullopt;
    return zip_->Read(file->Entry);
}

Listing RoZipFS::GetFiles(std::string_view dir, std::string_view pattern, SearchOption option) const {
    return Search{.directories = false, .pattern = ToUtf32(pattern), .option = option}.In(GetDirectoryByPath(dir));
}

Listing RoZipFS::GetDirs(std::string_view dir, std::string_view pattern, SearchOption option) const {
    return Search{.directories = true, .pattern = ToUtf32(pattern), .option = option}.In(GetDirectoryByPath(dir));
}

void RoZipFS::Dispose() {
    root_.entries_.Clear();
    zip_.reset();
}

}  // namespace pyrrin
