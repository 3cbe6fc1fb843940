#pragma once

#include "base/bytes.h"

namespace pyrrin {

/// Raw DEFLATE and gzip, in memory, from any thread. Expanding raises BadData for input that is damaged, cut short,
/// or larger than MAX_EXPANDED_SIZE once expanded. Bytes after the end of the stream are ignored, unless they begin
/// another gzip member. Use Slice to work on a part of an array.
struct CompressUtil {
    static constexpr std::size_t MAX_EXPANDED_SIZE = 64 << 20;

    static Bytes DeflateCompress(ByteSpan data);
    static Bytes DeflateDecompress(ByteSpan data);

    static Bytes GZipCompress(ByteSpan data);
    static Bytes GZipDecompress(ByteSpan data);

    /// The pair that packets go through; the format is plain gzip.
    static Bytes ArchiveGZipCompress(ByteSpan data) { return GZipCompress(data); }
    static Bytes ArchiveGZipDecompress(ByteSpan data) { return GZipDecompress(data); }
    /// Stops, and raises BadData, as soon as the output passes `limit` (or MAX_EXPANDED_SIZE, if that is smaller).
    static Bytes ArchiveGZipDecompressUpTo(ByteSpan data, std::size_t limit);
};

}  // namespace pyrrin
