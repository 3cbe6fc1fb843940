#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "data/value.h"

namespace pyrrin {

/// The bytes that a reader works on. Spans and lvalues are borrowed and must outlive the reader; a shared pointer or
/// a temporary array is kept alive by it.
class ReaderInput {
public:
    ReaderInput(ByteSpan bytes) : bytes_(bytes) {}
    ReaderInput(const Bytes& bytes) : bytes_(bytes) {}
    ReaderInput(Bytes&& bytes) : ReaderInput(std::make_shared<const Bytes>(std::move(bytes))) {}
    /// Raises for null.
    ReaderInput(std::shared_ptr<const Bytes> bytes);

    ByteSpan Span() const { return bytes_; }

    /// Only the `len` bytes from `offset`. Raises unless they are all there.
    ReaderInput Window(std::int64_t offset, std::int64_t len) const;

private:
    ByteSpan bytes_;
    std::shared_ptr<const Bytes> owner_;
};

/// Reads the big-endian elements of docs/formats/primitives.md; the common part of PacketReader and MemoryReader.
/// Reading past the end of the bytes raises IndexOutOfRange.
class PrimitiveReader {
public:
    /// The width of the length in front of a string or a buffer.
    enum class Prefix { Uint8, Uint16, Uint32, VarLen };

    /// The index of the next byte. It can be set to anywhere from the start of the bytes to their end.
    int Seek() const { return static_cast<int>(seek_); }
    void SetSeek(std::int64_t seek);
    std::size_t Remaining() const { return content_.Span().size() - seek_; }

    std::int32_t ReadInt8() { return static_cast<std::int8_t>(ReadUint8()); }
    std::uint32_t ReadUint8() { return Take(1)[0]; }
    std::int32_t ReadInt16() { return static_cast<std::int16_t>(ReadUint16()); }
    std::uint32_t ReadUint16() { return ReadBigEndian<std::uint16_t>(); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUint32()); }
    std::uint32_t ReadUint32() { return ReadBigEndian<std::uint32_t>(); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUint64()); }
    std::uint64_t ReadUint64() { return ReadBigEndian<std::uint64_t>(); }
    bool ReadBool() { return ReadUint8() != 0; }
    float ReadFloat() { return std::bit_cast<float>(ReadUint32()); }
    double ReadDouble() { return std::bit_cast<double>(ReadUint64()); }
    Decimal ReadDecimal() { return Decimal::FromDouble(ReadDouble()); }
    Float ReadFixedFloat();

    std::int32_t ReadVarLenInt32() { return static_cast<std::int32_t>(ReadVarLenUint32()); }
    std::uint32_t ReadVarLenUint32() { return ReadVarLen<std::uint32_t>(); }
    std::int64_t ReadVarLenInt64() { return static_cast<std::int64_t>(ReadVarLenUint64()); }
    std::uint64_t ReadVarLenUint64() { return ReadVarLen<std::uint64_t>(); }

    /// Malformed UTF-8 becomes U+FFFD.
    std::optional<std::string> ReadString() { return ReadText(Prefix::Uint8); }
    std::optional<std::string> ReadString2() { return ReadText(Prefix::Uint16); }
    std::optional<std::string> ReadString4() { return ReadText(Prefix::Uint32); }
    std::optional<std::string> ReadVarLenString() { return ReadText(Prefix::VarLen); }

    std::optional<Bytes> ReadBuffer() { return ReadCopy(Prefix::Uint8); }
    std::optional<Bytes> ReadBuffer2() { return ReadCopy(Prefix::Uint16); }
    std::optional<Bytes> ReadBuffer4() { return ReadCopy(Prefix::Uint32); }
    std::optional<Bytes> ReadVarLenBuffer() { return ReadCopy(Prefix::VarLen); }

    /// The bytes of a string or a buffer where they lie.
    std::optional<ByteSpan> ReadInPlace(Prefix prefix);
    /// A string, or null, without the detour through std::string.
    Value ReadStringValue(Prefix prefix);

    /// Raises unless the bytes that are left could hold `count` elements of at least `width` bytes each.
    int CheckCount(std::uint32_t count, std::size_t width = 1) const;

protected:
    PrimitiveReader(ReaderInput content, std::int64_t offset, std::int64_t len);

    const ReaderInput& Content() const { return content_; }

    ByteSpan Take(std::size_t count) {
        if (count > Remaining()) RaiseEndOfData(count);
        seek_ += count;
        return {content_.Span().data() + seek_ - count, count};
    }

private:
    template <class T>
    T ReadBigEndian() {
        const ByteSpan bytes = Take(sizeof(T));
        T value = 0;
#pragma GCC unroll 8
        for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value << 8 | bytes[i]);
        return value;
    }

    template <class T>
    T ReadVarLen() {
        constexpr int BITS = sizeof(T) * 8;
        T value = ReadUint8();
        if (value < 0x80) return value;
        value &= 0x7F;
        for (int shift = 7; shift < BITS; shift += 7) {
            const T byte = ReadUint8();
            value |= (byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
        Raise(ErrorKind::BadData, "读取Uint{}出错", BITS);
    }

    std::uint32_t ReadLength(Prefix prefix);
    std::optional<std::string> ReadText(Prefix prefix);
    std::optional<Bytes> ReadCopy(Prefix prefix);
    [[noreturn]] void RaiseEndOfData(std::uint64_t wanted) const;

    ReaderInput content_;
    std::size_t seek_;
};

}  // namespace pyrrin
