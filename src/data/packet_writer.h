#pragma once

#include <memory>

#include "data/primitive_writer.h"

namespace pyrrin {

class PacketWriter;
using PacketWriterPtr = std::shared_ptr<PacketWriter>;

/// Builds a message in a buffer that doubles when it is full. It writes at Seek, and Length is the furthest it got.
class PacketWriter : public PrimitiveWriter, public std::enable_shared_from_this<PacketWriter> {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 128 * 1024;

    PacketWriter() : PrimitiveWriter(Bytes(DEFAULT_CAPACITY)) {}
    /// Writes over the caller's array from its start, until that is outgrown. A temporary array is taken over.
    explicit PacketWriter(std::span<std::uint8_t> pktBuffer) : PrimitiveWriter(pktBuffer) {}
    explicit PacketWriter(Bytes&& pktBuffer) : PrimitiveWriter(std::move(pktBuffer)) {}

    /// The calling thread's writer, emptied by every call: take its bytes before anything else can ask for it.
    /// It is held by a shared pointer, so a script may be handed `shared_from_this()`.
    static PacketWriter& CurWriter();

    /// Writes a few elements, reads them back, and logs each mismatch at debug level.
    static void Test();

    /// Either can be set to anywhere within the buffer.
    int Seek() const { return static_cast<int>(seek_); }
    void SetSeek(std::int64_t seek);
    int Length() const { return static_cast<int>(length_); }
    void SetLength(std::int64_t length);

    /// Makes room for `n` more bytes at Seek.
    void CheckCapacity(int n);
    void ReInit() { seek_ = length_ = 0; }

    /// The whole buffer, of which Length bytes count. Valid until the next write.
    ByteSpan GetArray() const { return buffer_; }
    /// Takes the bytes out and leaves the writer empty. Null when there are none.
    std::optional<Bytes> ToArray();

    /// Without any range check.
    void Write(std::uint8_t value) { WriteBigEndian(value); }
    void Write(std::int16_t value) { WriteBigEndian(value); }
    void Write(std::int32_t value) { WriteBigEndian(value); }

    /// The bytes without a length. Null is written as the byte 0 and an empty array as the byte 1, whatever `count` is.
    void WritePureBuffer(Buffer bs) { WriteContent(bs); }
    void WritePureBuffer(Buffer bs, int offset, int count);

    /// A record in JsonBinary behind a 16-bit length. A failure puts Seek and Length back.
    void WriteDbase(const DbasePtr& db, bool shareString);
};

}  // namespace pyrrin
