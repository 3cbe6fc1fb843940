#include "data/fjsn_stream.h"

#include <bit>

#include "data/fjsn.h"
#include "fixed/float.h"

namespace pyrrin {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

std::string TagName(JSONType type) {
    static constexpr std::string_view NAMES[] = {
        "Null",   "Enum",   "Boolean", "SByte",  "Int16",      "Int32", "Int64",      "Byte",   "UInt16",
        "UInt32", "UInt64", "Single",  "Double", "Dictionary", "Array", "UserObject", "String", "SharedString"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? fmt::format("eJT_{}", NAMES[index]) : std::to_string(index);
}

BinaryJsonWriter::BinaryJsonWriter(int capacity) : capacity_(static_cast<std::size_t>(capacity)) {
    if (capacity < 0) Raise(ErrorKind::InvalidArgument, "the capacity {} is negative", capacity);
}

void BinaryJsonWriter::WriteObject(JSONType type, const Value& value) {
    if (value.Is<Float>()) return Put(value.As<Float>().flt_value());
    switch (type) {
    case JSONType::eJT_Boolean: return Put(value.As<bool>());
    case JSONType::eJT_SByte: return Put(value.As<std::int8_t>());
    case JSONType::eJT_Int16: return Put(value.As<std::int16_t>());
    case JSONType::eJT_Int32: return Put(value.As<std::int32_t>());
    case JSONType::eJT_Int64: return Put(value.As<std::int64_t>());
    case JSONType::eJT_Byte: return Put(value.As<std::uint8_t>());
    case JSONType::eJT_UInt16: return Put(value.As<std::uint16_t>());
    case JSONType::eJT_UInt32: return Put(value.As<std::uint32_t>());
    case JSONType::eJT_UInt64: return Put(value.As<std::uint64_t>());
    case JSONType::eJT_Single: return Put(value.As<float>());
    case JSONType::eJT_Double: return Put(static_cast<float>(value.As<double>()));
    case JSONType::eJT_String:
    case JSONType::eJT_SharedString:
        if (value.IsNull()) Raise(ErrorKind::InvalidArgument, "a string array in an FJSN document cannot hold null");
        return Put(PoolIndex(value.Text()));
    default: Raise(ErrorKind::InvalidArgument, "[BinaryJsonWriter] Invalid type! type={}", TagName(type));
    }
}

void BinaryJsonWriter::WriteString(std::string_view value) {
    Put(JSONType::eJT_String, static_cast<std::int32_t>(value.size()));
    Append(AsBytes(value));
}

Bytes BinaryJsonWriter::GetBytes() const {
    Bytes document(Fjsn::FourCC.begin(), Fjsn::FourCC.end());
    document.push_back(static_cast<std::uint8_t>(stringPool_.Count()));
    document.push_back(static_cast<std::uint8_t>(stringPool_.Count() >> 8));
    for (const StringDict::Entry& entry : stringPool_) {
        const std::string_view text = entry.key;
        std::size_t size = text.size();
        for (; size >= 0x80; size >>= 7) document.push_back(static_cast<std::uint8_t>(size | 0x80));
        document.push_back(static_cast<std::uint8_t>(size));
        document.insert(document.end(), text.begin(), text.end());
    }
    document.insert(document.end(), stream_.begin(), stream_.end());
    return document;
}

void BinaryJsonWriter::Append(ByteSpan bytes) {
    if (bytes.size() > capacity_ - stream_.size()) {
        Raise(ErrorKind::IndexOutOfRange, "the FJSN document needs more than {} bytes", capacity_);
    }
    stream_.insert(stream_.end(), bytes.begin(), bytes.end());
}

std::uint16_t BinaryJsonWriter::PoolIndex(std::string_view text) {
    if (const Value* known = stringPool_.Find(text)) return known->As<std::uint16_t>();
    if (stringPool_.Count() == UINT16_MAX) {
        Raise(ErrorKind::Overflow,
              "[BinaryJsonWriter] Failed to write shared string, index must less than 0xffff(maxsimum short)");
    }
    const auto index = static_cast<std::uint16_t>(stringPool_.Count());
    stringPool_.Set(text, index);
    return index;
}

BinaryJsonReader::BinaryJsonReader(ByteSpan buffer) : rest_(buffer) {
    if (buffer.empty()) Raise(ErrorKind::InvalidArgument, "[BinaryJsonReader] Construct a empty buffer");
    Take(std::ssize(Fjsn::FourCC));
    const std::uint16_t count = ReadUInt16();
    CheckRange(0, count, rest_.size());
    stringPool_.reserve(count);
    while (stringPool_.size() < count) stringPool_.push_back(SharedString::Decode(AsText(Take(ReadVarLen()))));
}

Value BinaryJsonReader::ReadObject(JSONType type) {
    switch (type) {
    case JSONType::eJT_Boolean: return ReadBoolean();
    case JSONType::eJT_SByte: return ReadSByte();
    case JSONType::eJT_Int16: return ReadInt16();
    case JSONType::eJT_Int32: return ReadInt32();
    case JSONType::eJT_Int64: return ReadInt64();
    case JSONType::eJT_Byte: return ReadByte();
    case JSONType::eJT_UInt16: return ReadUInt16();
    case JSONType::eJT_UInt32: return ReadUInt32();
    case JSONType::eJT_UInt64: return ReadUInt64();
    case JSONType::eJT_Single:
    case JSONType::eJT_Double: return ReadSingle();
    case JSONType::eJT_String: return ReadSharedString();
    default: Raise(ErrorKind::BadData, "[BinaryJsonReader] Failed to ReadObject!  type={}", TagName(type));
    }
}

int BinaryJsonReader::ReadCount() {
    const std::int32_t count = ReadInt32();
    CheckRange(0, count, rest_.size());
    return count;
}

std::uint32_t BinaryJsonReader::ReadVarLen() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint32_t byte = ReadByte();
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80) return value;
    }
    Raise(ErrorKind::BadData, "[BinaryJsonReader] Failed to Read variable length int32");
}

}  // namespace pyrrin
