#include "base/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/text.h"

namespace pyrrin {

class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags, mode_t mode = 0)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~FileDescriptor() {
        if (IsOpen()) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }

private:
    int fd_;
};

namespace {

constexpr std::string_view TEMPORARY_SUFFIX = ".pyrrin-tmp";

bool HasNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

[[noreturn]] void Fail(std::string_view verb, std::string_view path, int code = errno) {
    Raise(ErrorKind::Io, "cannot {} {}: {}", verb, path, std::generic_category().message(code));
}

// The system would stop reading at a NUL and act on another file than the one that was checked.
std::string SystemPath(std::string_view path) {
    if (HasNul(path)) Raise(ErrorKind::Io, "a path contains a NUL character");
    return std::string(path);
}

bool HasType(std::string_view path, mode_t type) {
    struct stat status {};
    return !HasNul(path) && ::stat(std::string(path).c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

bool WriteAll(const FileDescriptor& file, ByteSpan content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

FileDescriptor OpenFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    return {folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY};
}

}  // namespace

bool FileExists(std::string_view path) {
    return HasType(path, S_IFREG);
}

bool FolderExists(std::string_view path) {
    return HasType(path, S_IFDIR);
}

Bytes ReadFile(std::string_view path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const FileDescriptor file(SystemPath(path), O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Raise(ErrorKind::Io, "cannot read {}: not a regular file", path);

    Bytes content(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    return content;
}

void CreateFolder(std::string_view path) {
    std::error_code error;
    std::filesystem::create_directories(SystemPath(path), error);
    if (error) Fail("create", path, error.value());
}

bool RemoveFile(std::string_view path) {
    if (::unlink(SystemPath(path).c_str()) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) Fail("delete", path);
    return false;
}

void WriteFileAtomically(std::string_view path, ByteSpan content, FileAccess access) {
    const std::string target = SystemPath(path);
    // One fixed name per target, so that crashes cannot pile up leftovers. Writers therefore take turns, or one could
    // move another's half-written file into place.
    const FileDescriptor folder = OpenFolderOf(target);
    while (::flock(folder.Get(), LOCK_EX) != 0 && errno == EINTR) continue;
    const std::string temporary = target + std::string(TEMPORARY_SUFFIX);
    ::unlink(temporary.c_str());

    const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (!file.IsOpen()) Fail("write", path);
    if (!WriteAll(file, content) || ::fsync(file.Get()) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, code);
    }
    // Makes the rename survive a power cut. The new content is in place either way, so a failure is not reported.
    ::fsync(folder.Get());
}

AppendingFile::AppendingFile(std::string_view path)
    : path_(SystemPath(path)), file_(std::make_unique<FileDescriptor>(path_, O_WRONLY | O_CREAT | O_APPEND, 0666)) {
    if (!file_->IsOpen()) Fail("write", path_);
}

AppendingFile::~AppendingFile() = default;

std::int64_t AppendingFile::Size() const {
    return ::lseek(file_->Get(), 0, SEEK_END);
}

void AppendingFile::Append(ByteSpan content) {
    if (!WriteAll(*file_, content)) Fail("write", path_);
}

void AppendingFile::Truncate() {
    if (::ftruncate(file_->Get(), 0) != 0) Fail("empty", path_);
}

void AppendingFile::Flush() {
    if (::fsync(file_->Get()) != 0) Fail("flush", path_);
}

bool IsTemporaryFile(std::string_view path) {
    return path.ends_with(TEMPORARY_SUFFIX);
}

bool EscapesRoot(std::string_view path) {
    const auto segments = Split(path, "/\\");
    return HasNul(path) || std::find(segments.begin(), segments.end(), "..") != segments.end();
}

}  // namespace pyrrin
