#pragma once

#include "data/primitive_reader.h"
#include "data/primitive_writer.h"

namespace pyrrin {

/// Reads the elements that PacketReader reads, records aside.
class MemoryReader : public PrimitiveReader {
public:
    /// Starts at `offset`. `len` is only checked against the array, and does not limit the reading.
    MemoryReader(ReaderInput bs, std::int64_t offset, std::int64_t len) : PrimitiveReader(std::move(bs), offset, len) {}
};

/// Writes the elements that PacketWriter writes, records aside, and only ever appends.
class MemoryWriter : public PrimitiveWriter {
public:
    MemoryWriter() : PrimitiveWriter(Bytes()) {}

    /// A copy of all that was written. The writer keeps its content.
    Bytes ToArray() const { return ToBytes(buffer_.first(length_)); }
};

}  // namespace pyrrin
