#include "data/primitive_writer.h"

#include "fixed/float.h"

namespace pyrrin {
namespace {

std::uint32_t LengthOf(PrimitiveWriter::Buffer bs) {
    if (bs && bs->size() > PrimitiveWriter::MAX_CAPACITY) {
        Raise(ErrorKind::Overflow, "{} bytes are too many to write", bs->size());
    }
    return bs ? static_cast<std::uint32_t>(bs->size()) : 0;
}

}  // namespace

void PrimitiveWriter::WriteFixedFloat(Float value) {
    WriteInt64(value.internal_value);
}

void PrimitiveWriter::WriteBuffer(Buffer bs) {
    if (LengthOf(bs) > UINT8_MAX) Raise(ErrorKind::InvalidArgument, "发送字符串失败（字符串长度超过255个字节）");
    WriteUint8(LengthOf(bs));
    WriteContent(bs);
}

void PrimitiveWriter::WriteBuffer2(Buffer bs) {
    if (LengthOf(bs) > UINT16_MAX) Raise(ErrorKind::InvalidArgument, "发送字符串失败（字符串长度超过65535个字节）");
    WriteUint16(LengthOf(bs));
    WriteContent(bs);
}

void PrimitiveWriter::WriteBuffer2(Buffer bs, int offset, int count) {
    if (bs && count < 0) RaiseOutOfRange("Uint16", 0, UINT16_MAX);
    WriteBuffer2(bs ? Buffer(Slice(*bs, offset, count)) : std::nullopt);
}

void PrimitiveWriter::WriteBuffer4(Buffer bs) {
    WriteUint32(LengthOf(bs));
    WriteContent(bs);
}

void PrimitiveWriter::WriteVarLenBuffer(Buffer bs) {
    WriteVarLenUint32(LengthOf(bs));
    WriteContent(bs);
}

void PrimitiveWriter::WriteRaw(ByteSpan bytes) {
    std::copy(bytes.begin(), bytes.end(), Claim(bytes.size()));
}

void PrimitiveWriter::WriteContent(Buffer bs) {
    if (bs && !bs->empty()) {
        WriteRaw(*bs);
    } else {
        WriteBool(bs.has_value());
    }
}

void PrimitiveWriter::Grow(std::size_t count) {
    const std::uint64_t needed = std::uint64_t{seek_} + count;
    if (needed > MAX_CAPACITY) Raise(ErrorKind::Overflow, "a writer cannot grow to {} bytes", needed);
    std::size_t capacity = std::max<std::size_t>(buffer_.size(), 1);
    while (capacity < needed) capacity *= 2;

    Bytes larger(std::min(capacity, MAX_CAPACITY));
    std::copy_n(buffer_.begin(), length_, larger.begin());
    owned_ = std::move(larger);
    buffer_ = owned_;
}

void PrimitiveWriter::RaiseOutOfRange(std::string_view name, int low, int high) {
    Raise(ErrorKind::InvalidArgument, "{}的有限范围为[{},{}]", name, low, high);
}

}  // namespace pyrrin
