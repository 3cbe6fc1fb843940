#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "base/bytes.h"
#include "data/value.h"

namespace pyrrin {

/// Writes the big-endian elements of docs/formats/primitives.md; the common part of PacketWriter and MemoryWriter.
/// A value or a length that does not fit its element raises, and nothing is written.
class PrimitiveWriter {
public:
    using Text = std::optional<std::string_view>;
    using Buffer = std::optional<ByteSpan>;

    /// A writer refuses to grow beyond this.
    static constexpr std::size_t MAX_CAPACITY = std::size_t{1} << 30;

    PrimitiveWriter(const PrimitiveWriter&) = delete;
    PrimitiveWriter& operator=(const PrimitiveWriter&) = delete;

    void WriteInt8(std::int32_t value) { WriteChecked<std::int8_t>(value, "Int8"); }
    void WriteUint8(std::uint32_t value) { WriteChecked<std::uint8_t>(value, "Uint8"); }
    void WriteInt16(std::int32_t value) { WriteChecked<std::int16_t>(value, "int16"); }
    void WriteUint16(std::uint32_t value) { WriteChecked<std::uint16_t>(value, "Uint16"); }
    void WriteInt32(std::int32_t value) { WriteBigEndian(value); }
    void WriteUint32(std::uint32_t value) { WriteBigEndian(value); }
    void WriteInt64(std::int64_t value) { WriteBigEndian(value); }
    void WriteUint64(std::uint64_t value) { WriteBigEndian(value); }
    void WriteBool(bool value) { WriteBigEndian<std::uint8_t>(value); }
    void WriteFloat(float value) { WriteUint32(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { WriteUint64(std::bit_cast<std::uint64_t>(value)); }
    void WriteDecimal(Decimal value) { WriteDouble(value.ToDouble()); }
    void WriteFixedFloat(Float value);

    void WriteVarLenInt32(std::int32_t value) { WriteVarLenUint32(static_cast<std::uint32_t>(value)); }
    void WriteVarLenUint32(std::uint32_t value) { WriteVarLenUint64(value); }
    void WriteVarLenInt64(std::int64_t value) { WriteVarLenUint64(static_cast<std::uint64_t>(value)); }
    void WriteVarLenUint64(std::uint64_t value) {
        std::uint8_t* next = Claim((std::bit_width(value | 1) + 6) / 7);
        for (; value >= 0x80; value >>= 7) *next++ = static_cast<std::uint8_t>(value | 0x80);
        *next = static_cast<std::uint8_t>(value);
    }

    void WriteString(Text text) { WriteBuffer(BytesOf(text)); }
    void WriteString2(Text text) { WriteBuffer2(BytesOf(text)); }
    void WriteString4(Text text) { WriteBuffer4(BytesOf(text)); }
    void WriteVarLenString(Text text) { WriteVarLenBuffer(BytesOf(text)); }

    /// `bs` must not lie in this writer's own buffer, which may move.
    void WriteBuffer(Buffer bs);
    void WriteBuffer2(Buffer bs);
    void WriteBuffer2(Buffer bs, int offset, int count);
    void WriteBuffer4(Buffer bs);
    void WriteVarLenBuffer(Buffer bs);

protected:
    explicit PrimitiveWriter(Bytes&& buffer) : owned_(std::move(buffer)), buffer_(owned_) {}
    explicit PrimitiveWriter(std::span<std::uint8_t> buffer) : buffer_(buffer) {}

    void Reserve(std::size_t count) {
        if (count > buffer_.size() - seek_) Grow(count);
    }

    template <class T>
    void WriteBigEndian(T value) {
        std::uint8_t* bytes = Claim(sizeof(T));
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<std::uint8_t>(value >> 8 * (sizeof(T) - 1 - i));
    }

    void WriteRaw(ByteSpan bytes);
    /// The bytes, or the marker that tells empty from null.
    void WriteContent(Buffer bs);

    Bytes owned_;
    std::span<std::uint8_t> buffer_;  ///< `owned_`, or the caller's array until it is outgrown.
    std::size_t seek_ = 0;
    std::size_t length_ = 0;

private:
    static Buffer BytesOf(Text text) { return text ? Buffer(AsBytes(*text)) : std::nullopt; }

    template <class T>
    void WriteChecked(std::int64_t value, std::string_view name) {
        if (value != static_cast<T>(value)) {
            RaiseOutOfRange(name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        }
        WriteBigEndian(static_cast<T>(value));
    }

    /// Steps over the next `count` bytes, which the caller must fill.
    std::uint8_t* Claim(std::size_t count) {
        Reserve(count);
        seek_ += count;
        length_ = std::max(length_, seek_);
        return buffer_.data() + seek_ - count;
    }

    void Grow(std::size_t count);
    [[noreturn]] static void RaiseOutOfRange(std::string_view name, int low, int high);
};

}  // namespace pyrrin
