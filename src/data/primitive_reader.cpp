/*
 * Implements the parts of the primitive reader that need no inlining in the header: checking
 * windows and positions, and reading strings and buffers. ReadInPlace is the base of the latter;
 * it resolves the length and null, and the others decode or copy the span it returns.
 */
#include "data/primitive_reader.h"

#include <limits>

#include "base/unicode.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

void CheckWindow(ByteSpan bytes, std::int64_t offset, std::int64_t len) {
    if (offset < 0 || len < 0) Raise(ErrorKind::InvalidArgument, "offset && len 不能为负");
    // With negatives excluded, two int64 values cannot overflow a uint64 sum: even twice 2^63 - 1
    // is 2^64 - 2.
    if (static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(len) > bytes.size()) {
        Raise(ErrorKind::InvalidArgument, "允许访问的下标可能会超出buffer数组");
    }
}

}  // namespace

ReaderInput::ReaderInput(std::shared_ptr<const Bytes> bytes) : owner_(std::move(bytes)) {
    if (!owner_) Raise(ErrorKind::InvalidArgument, "输入流不能为空");
    bytes_ = *owner_;
}

ReaderInput ReaderInput::Window(std::int64_t offset, std::int64_t len) const {
    CheckWindow(bytes_, offset, len);
    // Copying the input keeps the shared owner, so the window keeps owned bytes alive. Positions
    // in the window count from its own start.
    ReaderInput window = *this;
    window.bytes_ = Slice(bytes_, offset, len);
    return window;
}

PrimitiveReader::PrimitiveReader(ReaderInput content, std::int64_t offset, std::int64_t len)
    : content_(std::move(content)), seek_(static_cast<std::size_t>(offset)) {
    // `seek_` was set from an unchecked offset above; a bad one raises here, before it can be
    // used.
    CheckWindow(content_.Span(), offset, len);
    // Seek and CheckCount return int, so positions and counts must fit in one.
    if (content_.Span().size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Raise(ErrorKind::InvalidArgument, "{} bytes are too many for a reader", content_.Span().size());
    }
}

void PrimitiveReader::SetSeek(std::int64_t seek) {
    CheckRange(seek, 0, content_.Span().size());
    seek_ = static_cast<std::size_t>(seek);
}

Float PrimitiveReader::ReadFixedFloat() {
    // The 64 bits go to Float::New as an integer, not reinterpreted as a double as in ReadDouble.
    return Float::New(ReadInt64());
}

std::optional<ByteSpan> PrimitiveReader::ReadInPlace(Prefix prefix) {
    const std::uint32_t length = ReadLength(prefix);
    // Only a length of 0 is followed by a marker: 0, 1 is empty and 0, 0 is null, while 5 is
    // followed directly by its five bytes.
    if (length == 0 && ReadUint8() != 1) return std::nullopt;
    return Take(length);
}

Value PrimitiveReader::ReadStringValue(Prefix prefix) {
    const std::optional<ByteSpan> bytes = ReadInPlace(prefix);
    if (!bytes) return nullptr;
    return SharedString::Decode(AsText(*bytes));
}

int PrimitiveReader::CheckCount(std::uint32_t count, std::size_t width) const {
    // The product is 64 bits wide so that a huge count cannot wrap around. For example, 3 elements
    // of width 4 need 12 bytes left.
    if (const std::uint64_t wanted = std::uint64_t{count} * width; wanted > Remaining()) RaiseEndOfData(wanted);
    return static_cast<int>(count);
}

inline std::uint32_t PrimitiveReader::ReadLength(Prefix prefix) {
    switch (prefix) {
    case Prefix::Uint8: return ReadUint8();
    case Prefix::Uint16: return ReadUint16();
    case Prefix::Uint32: return ReadUint32();
    default: return ReadVarLenUint32();
    }
}

std::optional<std::string> PrimitiveReader::ReadText(Prefix prefix) {
    const std::optional<ByteSpan> bytes = ReadInPlace(prefix);
    return bytes ? std::optional(DecodeUtf8(*bytes)) : std::nullopt;
}

std::optional<Bytes> PrimitiveReader::ReadCopy(Prefix prefix) {
    const std::optional<ByteSpan> bytes = ReadInPlace(prefix);
    return bytes ? std::optional(ToBytes(*bytes)) : std::nullopt;
}

// Take raises before it moves the cursor, so `seek_` is where the missing bytes would start. A
// length prefix read before that stays consumed.
void PrimitiveReader::RaiseEndOfData(std::uint64_t wanted) const {
    Raise(ErrorKind::IndexOutOfRange, "{} bytes are needed at {}, but only {} are left", wanted, seek_, Remaining());
}

}  // namespace pyrrin
