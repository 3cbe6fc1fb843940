/*
 * Packs and unpacks LZMA data in memory and in files, using liblzma's raw coders and a header that
 * is written and read here. Both directions fill an options struct, give it the data size through
 * SetDataSize, and let RunCoder append the result to a buffer that already holds the header or the
 * zero bytes asked for. The size must be set before the coder starts, as it is part of the coder's
 * options. The file forms wrap the byte forms through ConvertFile.
 */
#include "resources/files/lzma_tool.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "base/file.h"
#include "base/scope_exit.h"

namespace pyrrin {
namespace {

constexpr std::size_t HEADER_SIZE = LzmaTool::PropertyBytes + LzmaTool::StreamSizeBytes;

/// No match reaches further back than the data is long, so a larger dictionary would only cost memory.
void FitDictionary(lzma_options_lzma& options, std::uint64_t dataSize) {
    // For 5000 bytes this gives 8192, so a dictionary of 8 MiB shrinks to 8 KiB. A smaller one is
    // kept. Callers have checked the size against MAX_SIZE, so the power of two fits 32 bits.
    const std::uint64_t needed = std::bit_ceil(std::max<std::uint64_t>(dataSize, LZMA_DICT_SIZE_MIN));
    options.dict_size = static_cast<std::uint32_t>(std::min<std::uint64_t>(options.dict_size, needed));
}

// The LZMA1EXT filter takes the size as two 32-bit halves.
void SetDataSize(lzma_options_lzma& options, std::uint64_t dataSize) {
    options.ext_size_low = static_cast<std::uint32_t>(dataSize);
    options.ext_size_high = static_cast<std::uint32_t>(dataSize >> 32);
    FitDictionary(options, dataSize);
}

/// Appends to `output` what the coder makes of `input`.
bool RunCoder(decltype(lzma_raw_encoder) start, lzma_options_lzma& options, ByteSpan input, Bytes& output) {
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    // Frees the coder on every way out, also when growing `output` throws.
    const ScopeExit release([&] { lzma_end(&stream); });
    lzma_ret status = start(&stream, filters);
    stream.next_in = input.data();
    stream.avail_in = input.size();
    std::array<std::uint8_t, 1 << 14> chunk;
    // All input is there from the start, hence LZMA_FINISH on each call. Input that is cut short
    // cannot loop forever: liblzma answers repeated calls without progress with LZMA_BUF_ERROR.
    while (status == LZMA_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = lzma_code(&stream, LZMA_FINISH);
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
    // After a failure `output` may hold part of the data, so callers must drop it.
    return status == LZMA_STREAM_END;
}

bool ConvertFile(std::optional<Bytes> (*convert)(ByteSpan), std::string_view source, std::string_view destination) {
    try {
        const std::optional<Bytes> converted = convert(ReadFile(source));
        if (converted) WriteFileAtomically(destination, *converted);
        return converted.has_value();
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

std::optional<Bytes> LzmaTool::CompressBytes(ByteSpan bytes) {
    lzma_options_lzma options{};
    // lzma_lzma_preset returns true when it fails.
    if (bytes.size() > MAX_SIZE || lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) return std::nullopt;
    // Comes before the properties are encoded, because they record the dictionary size.
    SetDataSize(options, bytes.size());

    Bytes packed(HEADER_SIZE);
    const lzma_filter filter{LZMA_FILTER_LZMA1, &options};
    if (lzma_properties_encode(&filter, packed.data()) != LZMA_OK) return std::nullopt;
    // The size goes in with its lowest byte first: 300 becomes 0x2C, 0x01 and six zeros.
    for (std::size_t i = 0; i < StreamSizeBytes; ++i) {
        packed[PropertyBytes + i] = static_cast<std::uint8_t>(std::uint64_t{bytes.size()} >> (8 * i));
    }
    if (!RunCoder(lzma_raw_encoder, options, bytes, packed)) return std::nullopt;
    return packed;
}

std::optional<Bytes> LzmaTool::UncompressBytes(ByteSpan bytes) {
    return UncompressBytes(bytes, 0, std::ssize(bytes));
}

std::optional<Bytes> LzmaTool::UncompressBytes(ByteSpan bytes, std::int64_t offset, std::int64_t count,
                                               std::int64_t headLength) {
    // Subtracting avoids the overflow that `offset + count` could have. With 100 bytes and offset
    // 90, a count of 13 is more than the 10 left and is refused.
    if (offset < 0 || count < std::int64_t{HEADER_SIZE} || count > std::ssize(bytes) - offset) return std::nullopt;
    const ByteSpan packed = Slice(bytes, offset, count);
    std::uint64_t size = 0;
    for (std::size_t i = 0; i < StreamSizeBytes; ++i) size |= std::uint64_t{packed[PropertyBytes + i]} << (8 * i);
    // A size field of all ones, the usual mark for an unknown size, is refused here too.
    if (size > MAX_SIZE || headLength < 0 || headLength > MAX_SIZE) return std::nullopt;

    lzma_filter filter{LZMA_FILTER_LZMA1, nullptr};
    if (lzma_properties_decode(&filter, nullptr, packed.data(), PropertyBytes) != LZMA_OK) return std::nullopt;
    // liblzma allocated the options with malloc, since it was given no allocator.
    const ScopeExit release([&] { std::free(filter.options); });
    auto& options = *static_cast<lzma_options_lzma*>(filter.options);
    // Other encoders write an end marker even when the header has the size.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    SetDataSize(options, size);

    Bytes data(static_cast<std::size_t>(headLength));
    if (!RunCoder(lzma_raw_decoder, options, packed.subspan(HEADER_SIZE), data)) return std::nullopt;
    return data;
}

bool LzmaTool::CompressFile(std::string_view source, std::string_view destination) {
    return ConvertFile(CompressBytes, source, destination);
}

bool LzmaTool::UncompressFile(std::string_view source, std::string_view destination) {
    // ConvertFile's parameter type picks the overload that takes only the bytes.
    return ConvertFile(UncompressBytes, source, destination);
}

}  // namespace pyrrin
