/*
 * Manages the cursor, the length and the reuse of a message buffer, and writes records with a
 * length in front.
 */
#include "data/packet_writer.h"

#include <utility>

#include "data/json_binary.h"

namespace pyrrin {

PacketWriter& PacketWriter::CurWriter() {
    thread_local const PacketWriterPtr curWriter = std::make_shared<PacketWriter>();
    curWriter->ReInit();
    return *curWriter;
}

void PacketWriter::SetSeek(std::int64_t seek) {
    CheckRange(seek, 0, buffer_.size());
    seek_ = static_cast<std::size_t>(seek);
}

// Does not move Seek or clear anything: raising Length makes ToArray include whatever the buffer
// holds there.
void PacketWriter::SetLength(std::int64_t length) {
    CheckRange(0, length, buffer_.size());
    length_ = static_cast<std::size_t>(length);
}

void PacketWriter::CheckCapacity(int n) {
    if (n > 0) Reserve(static_cast<std::size_t>(n));
}

std::optional<Bytes> PacketWriter::ToArray() {
    if (length_ == 0) return std::nullopt;
    Bytes bytes = ToBytes(buffer_.first(length_));
    ReInit();
    return bytes;
}

void PacketWriter::WritePureBuffer(Buffer bs, int offset, int count) {
    if (bs && !bs->empty()) {
        WriteRaw(Slice(*bs, offset, count));
    } else {
        WriteContent(bs);
    }
}

void PacketWriter::WriteDbase(const DbasePtr& db, bool shareString) {
    if (!db) return WriteBuffer2(std::nullopt);

    const std::size_t start = seek_;
    const std::size_t oldLength = length_;
    try {
        // Holds the place of the length, which is known only after the record is written. For a
        // record of 300 bytes at 10, `end` is 312, and 312 - 10 - 2 = 300 is written back at 10
        // before Seek returns to 312.
        WriteUint16(0);
        JsonBinary::Serialize(*this, db, shareString);
        const std::size_t end = std::exchange(seek_, start);
        WriteUint16(static_cast<std::uint32_t>(end - start - sizeof(std::uint16_t)));
        seek_ = end;
    } catch (...) {
        seek_ = start;
        length_ = oldLength;
        throw;
    }
}

}  // namespace pyrrin
