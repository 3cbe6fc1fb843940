#include <algorithm>

#include "data/json_binary.h"
#include "data/value_list.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

using Prefix = PacketReader::Prefix;

constexpr const auto& STATIC_KEYS = JsonBinaryWriter::STATIC_SHARE_STRINGS;

struct ElementType {
    ValueKind kind;
    std::size_t leastBytes;
};

/// Indexed by element tag.
constexpr ElementType ELEMENT_TYPES[] = {
    {ValueKind::Null, 0},    {ValueKind::String, 3}, {ValueKind::Bool, 1},   {ValueKind::Char, 2},
    {ValueKind::Int8, 1},    {ValueKind::Uint8, 1},  {ValueKind::Int16, 2},  {ValueKind::Uint16, 2},
    {ValueKind::Int32, 4},   {ValueKind::Uint32, 4}, {ValueKind::Int64, 8},  {ValueKind::Uint64, 8},
    {ValueKind::Single, 4},  {ValueKind::Double, 8}, {ValueKind::Record, 2}, {ValueKind::Record, 2},
    {ValueKind::IntDict, 2}, {ValueKind::Any, 2},    {ValueKind::Any, 1},    {ValueKind::Fixed, 8},
    {ValueKind::Decimal, 8}, {ValueKind::Int32, 4},
};
static_assert(std::size(ELEMENT_TYPES) == JsonBinary::TYPE_RESERVED + 1);

[[noreturn]] void RaiseUnknownTag(int tag) {
    Raise(ErrorKind::BadData, "Failed to parse type:{}", tag);
}

[[noreturn]] void RaiseNullKey() {
    Raise(ErrorKind::InvalidArgument, "a record key is null");
}

}  // namespace

Value JsonBinaryReader::Decode() {
    InitShareStringEnv();
    return ReadValue();
}

void JsonBinaryReader::InitShareStringEnv() {
    useShareString_ = reader_.ReadBool();
    if (!useShareString_) return;

    const std::int64_t rootLength = reader_.ReadUint32();
    const int root = reader_.Seek();
    reader_.SetSeek(root + rootLength);
    const int count = reader_.CheckCount(reader_.ReadVarLenUint32(), 2);
    shareStringList_.assign(STATIC_KEYS.begin(), STATIC_KEYS.end());
    for (int i = 0; i < count; ++i) {
        const Value key = reader_.ReadStringValue(Prefix::Uint8);
        if (i < JsonBinaryWriter::MAX_SHARE_STRING) shareStringList_.push_back(key.TryAs<SharedString>());
    }
    reader_.SetSeek(root);
}

Value JsonBinaryReader::ReadValue() {
    return ReadBody(reader_.ReadInt8());
}

Value JsonBinaryReader::ReadBody(int tag) {
    switch (tag) {
    case JsonBinary::TYPE_NULL: return nullptr;
    case JsonBinary::TYPE_STRING: return ReadText(Prefix::VarLen);
    case JsonBinary::TYPE_BOOLEAN: return reader_.ReadBool();
    case JsonBinary::TYPE_CHAR: return static_cast<char16_t>(reader_.ReadUint16());
    case JsonBinary::TYPE_SBYTE: return static_cast<std::int8_t>(reader_.ReadInt8());
    case JsonBinary::TYPE_BYTE: return static_cast<std::uint8_t>(reader_.ReadUint8());
    case JsonBinary::TYPE_INT16: return static_cast<std::int16_t>(reader_.ReadVarLenInt32());
    case JsonBinary::TYPE_UINT16: return static_cast<std::uint16_t>(reader_.ReadVarLenUint32());
    case JsonBinary::TYPE_RESERVED:
    case JsonBinary::TYPE_INT32: return reader_.ReadVarLenInt32();
    case JsonBinary::TYPE_UINT32: return reader_.ReadVarLenUint32();
    case JsonBinary::TYPE_INT64: return reader_.ReadVarLenInt64();
    case JsonBinary::TYPE_UINT64: return reader_.ReadVarLenUint64();
    case JsonBinary::TYPE_FLOAT: return reader_.ReadFloat();
    case JsonBinary::TYPE_DOUBLE: return reader_.ReadDouble();
    case JsonBinary::TYPE_FIXED_FLOAT: return reader_.ReadFixedFloat();
    case JsonBinary::TYPE_DECINAL: return reader_.ReadDecimal();
    case JsonBinary::TYPE_DBASE:
    case JsonBinary::TYPE_DBASE1: return ReadDbase();
    case JsonBinary::TYPE_INT_DICT: return ReadIntDictionary();
    case JsonBinary::TYPE_ARRAY: return ReadArray();
    default: RaiseUnknownTag(tag);
    }
}

Value JsonBinaryReader::ReadElement(int tag) {
    switch (tag) {
    case JsonBinary::TYPE_COMMON: return ReadValue();
    case JsonBinary::TYPE_STRING: return ReadText(Prefix::Uint16);
    case JsonBinary::TYPE_INT16: return static_cast<std::int16_t>(reader_.ReadInt16());
    case JsonBinary::TYPE_UINT16: return static_cast<std::uint16_t>(reader_.ReadUint16());
    case JsonBinary::TYPE_RESERVED:
    case JsonBinary::TYPE_INT32: return reader_.ReadInt32();
    case JsonBinary::TYPE_UINT32: return reader_.ReadUint32();
    case JsonBinary::TYPE_INT64: return reader_.ReadInt64();
    case JsonBinary::TYPE_UINT64: return reader_.ReadUint64();
    default: return ReadBody(tag);
    }
}

DbasePtr JsonBinaryReader::ReadDbase() {
    const int count = ReadEntryCount();
    if (count == 0 && !reader_.ReadBool()) return nullptr;

    const NestingGuard nesting(depth_);
    DbasePtr record = RecordBuilder::NewRecord(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        SharedString key = useShareString_ ? ReadShareString() : ReadPlainKey();
        record->Data()->Set(std::move(key), ReadValue());
    }
    return record;
}

IntDictPtr JsonBinaryReader::ReadIntDictionary() {
    const int count = ReadEntryCount();
    if (count == 0 && !reader_.ReadBool()) return nullptr;

    const NestingGuard nesting(depth_);
    auto dictionary = std::make_shared<IntDict>();
    for (int i = 0; i < count; ++i) {
        const std::int32_t key = reader_.ReadVarLenInt32();
        dictionary->Add(key, ReadValue());
    }
    return dictionary;
}

ValueListPtr JsonBinaryReader::ReadArray() {
    const std::uint32_t claimed = reader_.ReadVarLenUint32();
    const int tag = reader_.ReadInt8();
    if (claimed == 0 && tag == 0) return nullptr;

    const NestingGuard nesting(depth_);
    if (claimed == 0) return ValueList::NewArray(ValueKind::Any, 0);
    if (tag <= JsonBinary::TYPE_NULL || tag > JsonBinary::TYPE_RESERVED) RaiseUnknownTag(tag);
    const ElementType type = ELEMENT_TYPES[tag];
    const int count = reader_.CheckCount(claimed, type.leastBytes);
    return RecordBuilder::FillArray(
        type.kind, count, [&] { return ReadElement(tag); }, records_.Reservation(count));
}

int JsonBinaryReader::ReadEntryCount() {
    const std::uint32_t count = reader_.ReadVarLenUint32();
    if (count >= JsonBinary::MAX_COUNT) throw ExceptionDictionaryKeyOverrun("The length of dictionary is overflow");
    return reader_.CheckCount(count, 2);
}

inline SharedString JsonBinaryReader::ReadShareString() {
    constexpr std::uint32_t FIRST_STATIC = JsonBinaryWriter::MAX_SHARE_STRING;
    const std::uint32_t index = reader_.ReadVarLenUint32();
    const std::size_t position =
        index >= FIRST_STATIC ? CheckIndex(index - FIRST_STATIC, STATIC_KEYS.size())
                              : STATIC_KEYS.size() + CheckIndex(index, shareStringList_.size() - STATIC_KEYS.size());
    if (!shareStringList_[position]) RaiseNullKey();
    return *shareStringList_[position];
}

Value JsonBinaryReader::ReadText(Prefix prefix) {
    const std::optional<ByteSpan> bytes = reader_.ReadInPlace(prefix);
    if (!bytes) return nullptr;
    return records_.Text(AsText(*bytes));
}

SharedString JsonBinaryReader::ReadPlainKey() {
    const std::optional<ByteSpan> bytes = reader_.ReadInPlace(Prefix::Uint8);
    if (!bytes) RaiseNullKey();
    return records_.Key(AsText(*bytes));
}

}  // namespace pyrrin
