#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "data/dictionary.h"
#include "data/value.h"

// The little-endian tagged stream inside an FJSN document (docs/formats/fjsn.md). `Fjsn` maps values onto it.

namespace pyrrin {

enum class JSONType : std::uint8_t {
    eJT_Null,
    eJT_Enum,
    eJT_Boolean,
    eJT_SByte,
    eJT_Int16,
    eJT_Int32,
    eJT_Int64,
    eJT_Byte,
    eJT_UInt16,
    eJT_UInt32,
    eJT_UInt64,
    eJT_Single,
    eJT_Double,
    eJT_Dictionary,
    eJT_Array,
    eJT_UserObject,
    eJT_String,
    eJT_SharedString,
};

/// The enumerator's name, or the number of a tag that has none.
std::string TagName(JSONType type);

/// Every operation but WriteObject starts with its tag.
class IJsonWriter {
public:
    virtual ~IJsonWriter() = default;

    virtual void WriteNull() = 0;
    virtual void WriteBoolean(bool value) = 0;
    virtual void WriteEnum(std::int32_t value) = 0;
    virtual void WriteSByte(std::int8_t value) = 0;
    virtual void WriteInt16(std::int16_t value) = 0;
    virtual void WriteInt32(std::int32_t value) = 0;
    virtual void WriteInt64(std::int64_t value) = 0;
    virtual void WriteByte(std::uint8_t value) = 0;
    virtual void WriteUInt16(std::uint16_t value) = 0;
    virtual void WriteUInt32(std::uint32_t value) = 0;
    virtual void WriteUInt64(std::uint64_t value) = 0;
    virtual void WriteSingle(float value) = 0;
    virtual void WriteDouble(double value) = 0;
    virtual void WriteDictionary(std::int32_t count) = 0;
    /// One array element, without a tag.
    virtual void WriteObject(JSONType type, const Value& value) = 0;
    virtual void WriteArray(JSONType elemType, std::int32_t count) = 0;
    virtual void WriteUserObject(std::int32_t count) = 0;
    virtual void WriteString(std::string_view value) = 0;
    virtual void WriteSharedString(std::string_view value) = 0;
};

/// Only ReadType reads a tag.
class IJsonReader {
public:
    virtual ~IJsonReader() = default;

    virtual JSONType ReadType() = 0;
    virtual std::int64_t ReadInt64() = 0;
    virtual std::int32_t ReadInt32() = 0;
    virtual std::int16_t ReadInt16() = 0;
    virtual std::int8_t ReadSByte() = 0;
    virtual std::uint64_t ReadUInt64() = 0;
    virtual std::uint32_t ReadUInt32() = 0;
    virtual std::uint16_t ReadUInt16() = 0;
    virtual std::uint8_t ReadByte() = 0;
    virtual bool ReadBoolean() = 0;
    virtual float ReadSingle() = 0;
    virtual double ReadDouble() = 0;
    virtual SharedString ReadString() = 0;
    virtual SharedString ReadSharedString() = 0;
    /// One array element.
    virtual Value ReadObject(JSONType type) = 0;
    /// An int32 count. Raises for a negative one, and for more items than there are bytes left.
    virtual int ReadCount() = 0;
};

class BinaryJsonWriter final : public IJsonWriter {
public:
    /// A body of more than `capacity` bytes raises IndexOutOfRange. The string pool does not count.
    explicit BinaryJsonWriter(int capacity);

    void WriteNull() override { Put(JSONType::eJT_Null); }
    void WriteBoolean(bool value) override { Put(JSONType::eJT_Boolean, value); }
    void WriteEnum(std::int32_t value) override { Put(JSONType::eJT_Enum, value); }
    void WriteSByte(std::int8_t value) override { Put(JSONType::eJT_SByte, value); }
    void WriteInt16(std::int16_t value) override { Put(JSONType::eJT_Int16, value); }
    void WriteInt32(std::int32_t value) override { Put(JSONType::eJT_Int32, value); }
    void WriteInt64(std::int64_t value) override { Put(JSONType::eJT_Int64, value); }
    void WriteByte(std::uint8_t value) override { Put(JSONType::eJT_Byte, value); }
    void WriteUInt16(std::uint16_t value) override { Put(JSONType::eJT_UInt16, value); }
    void WriteUInt32(std::uint32_t value) override { Put(JSONType::eJT_UInt32, value); }
    void WriteUInt64(std::uint64_t value) override { Put(JSONType::eJT_UInt64, value); }
    void WriteSingle(float value) override { Put(JSONType::eJT_Single, value); }
    /// The format has no room for a double.
    void WriteDouble(double value) override { WriteSingle(static_cast<float>(value)); }
    void WriteDictionary(std::int32_t count) override { Put(JSONType::eJT_Dictionary, count); }
    void WriteObject(JSONType type, const Value& value) override;
    void WriteArray(JSONType elemType, std::int32_t count) override { Put(JSONType::eJT_Array, elemType, count); }
    void WriteArray(std::int32_t count, JSONType elemType) { WriteArray(elemType, count); }
    void WriteUserObject(std::int32_t count) override { Put(JSONType::eJT_UserObject, count); }
    void WriteString(std::string_view value) override;
    void WriteSharedString(std::string_view value) override { Put(JSONType::eJT_SharedString, PoolIndex(value)); }

    /// The document so far. The writer stays as it is.
    Bytes GetBytes() const;

private:
    template <class... Scalars>
    void Put(const Scalars&... scalars) {
        (Append({reinterpret_cast<const std::uint8_t*>(&scalars), sizeof scalars}), ...);
    }

    void Append(ByteSpan bytes);
    std::uint16_t PoolIndex(std::string_view text);

    std::size_t capacity_;
    Bytes stream_;
    StringDict stringPool_;
};

/// Reading past the end raises IndexOutOfRange.
class BinaryJsonReader final : public IJsonReader {
public:
    /// Reads the string pool, without looking at the magic. The buffer must outlive the reader.
    explicit BinaryJsonReader(ByteSpan buffer);

    JSONType ReadType() override { return Get<JSONType>(); }
    std::int64_t ReadInt64() override { return Get<std::int64_t>(); }
    std::int32_t ReadInt32() override { return Get<std::int32_t>(); }
    std::int16_t ReadInt16() override { return Get<std::int16_t>(); }
    std::int8_t ReadSByte() override { return Get<std::int8_t>(); }
    std::uint64_t ReadUInt64() override { return Get<std::uint64_t>(); }
    std::uint32_t ReadUInt32() override { return Get<std::uint32_t>(); }
    std::uint16_t ReadUInt16() override { return Get<std::uint16_t>(); }
    std::uint8_t ReadByte() override { return Get<std::uint8_t>(); }
    bool ReadBoolean() override { return ReadByte() != 0; }
    float ReadSingle() override { return Get<float>(); }
    double ReadDouble() override { return Get<double>(); }
    SharedString ReadString() override { return SharedString::Decode(AsText(Take(ReadInt32()))); }
    SharedString ReadSharedString() override { return stringPool_[CheckIndex(ReadUInt16(), stringPool_.size())]; }
    Value ReadObject(JSONType type) override;
    int ReadCount() override;

private:
    ByteSpan Take(std::int64_t count) {
        const ByteSpan bytes = Slice(rest_, 0, count);
        rest_ = rest_.subspan(bytes.size());
        return bytes;
    }

    template <class T>
    T Get() {
        T scalar;
        std::memcpy(&scalar, Take(sizeof scalar).data(), sizeof scalar);
        return scalar;
    }

    std::uint32_t ReadVarLen();

    ByteSpan rest_;
    std::vector<SharedString> stringPool_;
};

}  // namespace pyrrin
