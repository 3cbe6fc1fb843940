#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/primitive_reader.h"

namespace pyrrin {

/// A cursor over the bytes of one message.
class PacketReader : public PrimitiveReader {
public:
    /// For a reader that can neither read nor seek outside a message, pass `input.Window(offset, len)`.
    explicit PacketReader(const ReaderInput& bs) : PacketReader(bs, 0, std::ssize(bs.Span())) {}

    /// Starts at `offset`. `len` becomes Length, but only the end of the array limits the reading.
    PacketReader(ReaderInput bs, std::int64_t offset, std::int64_t len)
        : PrimitiveReader(std::move(bs), offset, len), length_(static_cast<int>(len)) {}

    int Length() const { return length_; }
    ByteSpan GetArray() const { return Content().Span(); }

    /// A record in JsonBinary behind a 16-bit length, beyond which it cannot reach.
    DbasePtr ReadDbase();

    /// Stores `Read(methods[i])` under `keys[i]` for each key, and gives `ret` back.
    DbasePtr ReadDbase(const DbasePtr& ret, const std::vector<std::string>& keys,
                       const std::vector<std::string>& methods);

    /// The element of that type name, such as "vint32" or "string2[]". An unknown name raises NotSupported.
    Value Read(std::string_view method);

private:
    int length_;
};

using PacketReaderPtr = std::shared_ptr<PacketReader>;

}  // namespace pyrrin
