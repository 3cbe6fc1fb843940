/*
 * Gives a test its own folder below the system's temporary one, with reading and writing by
 * relative path, and removes it when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/file.h"

namespace pyrrin::test {

/// A fresh folder that is deleted with everything in it.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "pyrrin-XXXXXX") {
        // mkdtemp replaces the X's in path_ itself, so path_ holds the real name from here on.
        if (!::mkdtemp(path_.data())) Raise(ErrorKind::Io, "cannot create {}", path_);
    }
    ~TempFolder() {
        // With an error code remove_all does not throw for file system errors; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

    /// Makes the folders on the way and returns the file's full path.
    std::string Write(std::string_view relative, ByteSpan content) const {
        std::string path = *this / relative;
        // For "a/b.txt" this is the subfolder "a"; for a bare file name it is the temporary folder
        // itself.
        CreateFolder(path.substr(0, path.rfind('/')));
        WriteFileAtomically(path, content);
        return path;
    }
    std::string Write(std::string_view relative, std::string_view text) const { return Write(relative, AsBytes(text)); }

    std::string Read(std::string_view relative) const { return std::string(AsText(ReadFile(*this / relative))); }

private:
    std::string path_;
};

}  // namespace pyrrin::test
