#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace pyrrin {

/// LZMA files with the 13-byte header (docs/formats/packages.md). Every failure gives null or false and logs nothing.
struct LzmaTool {
    static constexpr int PropertyBytes = 5;
    static constexpr int StreamSizeBytes = 8;

    /// The most that is packed or unpacked. Memory grows with the bytes that really come, not with the header's claim.
    static constexpr std::int64_t MAX_SIZE = 1 << 30;

    static std::optional<Bytes> CompressBytes(ByteSpan bytes);
    static std::optional<Bytes> UncompressBytes(ByteSpan bytes);

    /// The result starts with `headLength` zero bytes.
    static std::optional<Bytes> UncompressBytes(ByteSpan bytes, std::int64_t offset, std::int64_t count,
                                                std::int64_t headLength = 0);

    /// The destination is replaced only by a complete file.
    static bool CompressFile(std::string_view source, std::string_view destination);
    static bool UncompressFile(std::string_view source, std::string_view destination);

    /// The plain forms already write through a temporary file.
    static bool SafeCompressFile(std::string_view source, std::string_view destination) {
        return CompressFile(source, destination);
    }
    static bool SafeUncompressFile(std::string_view source, std::string_view destination) {
        return UncompressFile(source, destination);
    }
};

}  // namespace pyrrin
