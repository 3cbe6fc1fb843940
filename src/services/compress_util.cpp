/*
 * Compresses and expands whole buffers with zlib through two shared routines, to which the public
 * functions pass a format and, for expanding, a limit. Compressing sets aside the largest size the
 * result can have and finishes in one call. Expanding cannot know the size beforehand, so it
 * enlarges its output between calls until the stream ends.
 */
#include "services/compress_util.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>

#include "base/scope_exit.h"

namespace pyrrin {
namespace {

// zlib takes the wrapper as part of the window size.
constexpr int RAW = -MAX_WBITS;
constexpr int GZIP = MAX_WBITS + 16;

constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t FIRST_OUTPUT_SIZE = 1024;
constexpr std::string_view GZIP_MAGIC = "\x1F\x8B";

// The stream only borrows the data. It is returned before zlib is initialized on it, because
// zlib's state keeps a pointer to the stream it was made for.
z_stream StreamOver(ByteSpan data) {
    if (data.size() > INT32_MAX) Raise(ErrorKind::InvalidArgument, "{} bytes are too many for one call", data.size());
    z_stream stream{};
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    return stream;
}

Bytes Compress(ByteSpan data, int format) {
    z_stream stream = StreamOver(data);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, format, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit close([&] { deflateEnd(&stream); });
    Bytes output(deflateBound(&stream, stream.avail_in));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) Raise(ErrorKind::General, "compression failed");
    output.resize(stream.total_out);
    return output;
}

Bytes Expand(ByteSpan data, int format, std::size_t limit = CompressUtil::MAX_EXPANDED_SIZE) {
    z_stream stream = StreamOver(data);
    if (inflateInit2(&stream, format) != Z_OK) throw std::bad_alloc();
    const ScopeExit close([&] { inflateEnd(&stream); });

    Bytes output;
    std::size_t filled = 0;
    while (true) {
        if (filled == output.size()) {
            // One byte more than the limit tells a stream that ends exactly there from one that goes on.
            const std::size_t wanted = std::max({FIRST_OUTPUT_SIZE, data.size() * 2, filled * 2});
            // With 100 bytes of input and a limit of 3000, the output has 1024, then 2048, then
            // 3001 bytes.
            output.resize(wanted < limit ? wanted : limit + 1);
        }
        stream.next_out = output.data() + filled;
        stream.avail_out = static_cast<uInt>(output.size() - filled);
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Counted from the space left rather than from total_out, which inflateReset sets back to
        // zero for each gzip member.
        filled = output.size() - stream.avail_out;
        if (filled > limit) Raise(ErrorKind::BadData, "compressed data expands to more than {} bytes", limit);
        if (status == Z_STREAM_END) {
            // Input left over after a gzip member is expanded too if it starts like another one.
            // The reset keeps the place in the input, and the output goes on where it was.
            if (format != GZIP || !AsText(data.last(stream.avail_in)).starts_with(GZIP_MAGIC)) break;
            inflateReset(&stream);
        } else if (status != Z_OK) {
            // Input that is cut short leaves inflate unable to go on, which it reports without a
            // message; hence the second text.
            Raise(ErrorKind::BadData, "compressed data is damaged: {}", stream.msg ? stream.msg : "it ends too early");
        }
    }
    output.resize(filled);
    return output;
}

}  // namespace

Bytes CompressUtil::DeflateCompress(ByteSpan data) {
    return Compress(data, RAW);
}

Bytes CompressUtil::DeflateDecompress(ByteSpan data) {
    return Expand(data, RAW);
}

Bytes CompressUtil::GZipCompress(ByteSpan data) {
    return Compress(data, GZIP);
}

Bytes CompressUtil::GZipDecompress(ByteSpan data) {
    return Expand(data, GZIP);
}

Bytes CompressUtil::ArchiveGZipDecompressUpTo(ByteSpan data, std::size_t limit) {
    return Expand(data, GZIP, std::min(limit, MAX_EXPANDED_SIZE));
}

}  // namespace pyrrin
