/*
 * Reads elements whose type is chosen at run time by name, and records embedded in a message. Read
 * looks the name up in a constant table that pairs it with a value kind and a reading function; a
 * "[]" suffix puts a count in front and repeats that function. The ReadDbase that takes keys fills
 * a record through Read, while the other decodes JsonBinary.
 */
#include "data/packet_reader.h"

#include <functional>

#include "data/dbase.h"
#include "data/json_binary.h"
#include "data/value_list.h"

namespace pyrrin {
namespace {

using Prefix = PacketReader::Prefix;

struct NamedType {
    std::string_view name;
    // Given to the array before an element is read, so that even an empty array has a kind.
    ValueKind kind;
    Value (*read)(PacketReader&);
};

template <auto READ>
constexpr NamedType Scalar(std::string_view name) {
    using Result = std::invoke_result_t<decltype(READ), PacketReader&>;
    // The kind follows from the method's return type, not from the name: ReadInt8 returns int32,
    // so "int8" and "int32" share a kind.
    return {name, KIND_OF<Result>, [](PacketReader& reader) { return Value(std::invoke(READ, reader)); }};
}

template <Prefix PREFIX>
constexpr NamedType Buffer(std::string_view name) {
    return {name, ValueKind::Array, [](PacketReader& reader) {
                // Reading in place avoids an intermediate Bytes. A null buffer becomes a null
                // value, an empty one an empty list.
                const std::optional<ByteSpan> bytes = reader.ReadInPlace(PREFIX);
                return bytes ? Value(ValueList::FromBytes(*bytes)) : Value();
            }};
}

constexpr NamedType TYPES[] = {
    Scalar<&PacketReader::ReadInt8>("int8"),
    Scalar<&PacketReader::ReadUint8>("uint8"),
    Scalar<&PacketReader::ReadInt16>("int16"),
    Scalar<&PacketReader::ReadUint16>("uint16"),
    Scalar<&PacketReader::ReadInt32>("int32"),
    Scalar<&PacketReader::ReadUint32>("uint32"),
    Scalar<&PacketReader::ReadInt64>("int64"),
    Scalar<&PacketReader::ReadUint64>("uint64"),
    Scalar<&PacketReader::ReadVarLenInt32>("vint32"),
    Scalar<&PacketReader::ReadVarLenUint32>("vuint32"),
    Scalar<&PacketReader::ReadVarLenInt64>("vint64"),
    Scalar<&PacketReader::ReadVarLenUint64>("vuint64"),
    Scalar<&PacketReader::ReadBool>("bool"),
    Scalar<&PacketReader::ReadFloat>("float"),
    Scalar<&PacketReader::ReadDouble>("double"),
    Scalar<&PacketReader::ReadString>("string"),
    Scalar<&PacketReader::ReadString2>("string2"),
    Scalar<&PacketReader::ReadString4>("string4"),
    Scalar<&PacketReader::ReadVarLenString>("vstring"),
    Buffer<Prefix::Uint8>("buffer"),
    Buffer<Prefix::Uint16>("buffer2"),
    Buffer<Prefix::Uint32>("buffer4"),
    Buffer<Prefix::VarLen>("vbuffer"),
    {"dbase", ValueKind::Record, [](PacketReader& reader) { return Value(reader.ReadDbase()); }},
};

const NamedType& FindType(std::string_view name) {
    for (const NamedType& type : TYPES) {
        if (type.name == name) return type;
    }
    Raise(ErrorKind::NotSupported, "'{}' is no type that can be read", name);
}

}  // namespace

DbasePtr PacketReader::ReadDbase() {
    const std::uint32_t length = ReadUint16();
    // A length of 0 is followed by one more byte: 1 means an empty record, anything else null.
    if (length == 0) return ReadUint8() == 1 ? Dbase::New() : nullptr;
    DbasePtr record = JsonBinary::Deserialize<DbasePtr>(GetArray(), Seek(), length);
    // Deserialize gets the array and a position, not this reader, so the cursor has to be moved
    // here. It moves by the full length, however much of it the record used.
    Take(length);
    return record;
}

DbasePtr PacketReader::ReadDbase(const DbasePtr& ret, const std::vector<std::string>& keys,
                                 const std::vector<std::string>& methods) {
    Dbase& record = Require(ret, "ret");
    // `methods` may be longer than `keys`. If it is shorter, the pairs before the gap have already
    // been read and added.
    for (std::size_t i = 0; i < keys.size(); ++i) record.Add(keys[i], Read(methods[CheckIndex(i, methods.size())]));
    return ret;
}

Value PacketReader::Read(std::string_view method) {
    constexpr std::string_view ARRAY_SUFFIX = "[]";
    if (!method.ends_with(ARRAY_SUFFIX)) return FindType(method).read(*this);

    const std::uint32_t claimed = ReadVarLenUint32();
    // Only one suffix is removed, so "int8[][]" looks up "int8[]" and raises NotSupported.
    method.remove_suffix(ARRAY_SUFFIX.size());
    const NamedType& type = FindType(method);
    // The claimed count is checked against the bytes left before the array is filled: 1000
    // elements with 10 bytes left raise.
    return RecordBuilder::FillArray(type.kind, CheckCount(claimed), [&] { return type.read(*this); });
}

}  // namespace pyrrin
