#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace pyrrin::engine {

/// A zip file, open for reading. One thread at a time. Errors name the archive: Io when it cannot be opened, BadData
/// when it is damaged.
class ZipArchive {
public:
    static constexpr std::uint64_t MAX_ENTRY_SIZE = 256 << 20;

    struct Entry {
        std::string name;  ///< UTF-8, as stored; a folder's ends in '/'.
        std::uint64_t size;

        bool IsFolder() const { return name.ends_with('/'); }
    };

    static ZipArchive FromFile(std::string_view path);

    /// `name` is for error messages.
    static ZipArchive FromBytes(Bytes content, std::string_view name);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    /// In the archive's order.
    const std::vector<Entry>& Entries() const;

    /// The index of the entry with exactly this name, or -1.
    std::int64_t IndexOf(std::string_view name) const;

    /// Checks size and checksum. Memory grows with the bytes that really come, up to MAX_ENTRY_SIZE.
    Bytes Read(std::int64_t index) const;

private:
    struct State;

    explicit ZipArchive(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace pyrrin::engine
