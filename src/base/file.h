#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"

// Failures raise Io with the path and the system's reason. A path with a NUL in it names no file.

namespace pyrrin {

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);

Bytes ReadFile(std::string_view path);

/// Also makes the missing folders above it.
void CreateFolder(std::string_view path);

/// False when there was no such file.
bool RemoveFile(std::string_view path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes a temporary file beside `path`, flushes it and renames it, so that a crash or a failure at any point
/// leaves the old content or the new. The folder must exist.
void WriteFileAtomically(std::string_view path, ByteSpan content, FileAccess access = FileAccess::Everyone);

/// A file that grows at its end, made when it is missing.
class AppendingFile {
public:
    explicit AppendingFile(std::string_view path);
    ~AppendingFile();

    std::int64_t Size() const;
    void Append(ByteSpan content);
    /// Empties it.
    void Truncate();
    void Flush();

private:
    const std::string path_;
    const std::unique_ptr<class FileDescriptor> file_;
};

/// True for what an interrupted WriteFileAtomically leaves behind; listings should skip it.
bool IsTemporaryFile(std::string_view path);

/// True when a path has a ".." segment (between slashes or backslashes) or a NUL, so that it could lead out of
/// the folder it is appended to.
bool EscapesRoot(std::string_view path);

}  // namespace pyrrin
