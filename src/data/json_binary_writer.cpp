/*
 * Writes a Value tree in the binary form of JsonBinary at the current position of a PacketWriter.
 * A single value is a type tag followed by a body, and containers recurse through WriteValue,
 * while a list can give one tag up front for its elements. With string sharing on, dictionary keys
 * become numbers and the table of new keys follows the body, found through a length that is
 * patched in afterwards. Encode must therefore run setup, values and teardown in that order. When
 * the keys outgrow their number range, it rewinds and writes the value again with plain keys.
 */
#include <algorithm>

#include "data/json_binary.h"
#include "data/value_list.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

struct ShareStringOverrunException {};

// Slots start at -1, so a kind without a primitive tag can be told from one that has a tag, and
// GetTypeDesc passes it on to its switch.
constexpr std::array<int, 128> InitCode2Type() {
    constexpr std::pair<ValueKind, int> PRIMITIVES[] = {
        {ValueKind::String, JsonBinary::TYPE_STRING}, {ValueKind::Bool, JsonBinary::TYPE_BOOLEAN},
        {ValueKind::Char, JsonBinary::TYPE_CHAR},     {ValueKind::Int8, JsonBinary::TYPE_SBYTE},
        {ValueKind::Uint8, JsonBinary::TYPE_BYTE},    {ValueKind::Int16, JsonBinary::TYPE_INT16},
        {ValueKind::Uint16, JsonBinary::TYPE_UINT16}, {ValueKind::Int32, JsonBinary::TYPE_INT32},
        {ValueKind::Uint32, JsonBinary::TYPE_UINT32}, {ValueKind::Int64, JsonBinary::TYPE_INT64},
        {ValueKind::Uint64, JsonBinary::TYPE_UINT64}, {ValueKind::Single, JsonBinary::TYPE_FLOAT},
        {ValueKind::Double, JsonBinary::TYPE_DOUBLE}, {ValueKind::Decimal, JsonBinary::TYPE_DECINAL},
    };
    std::array<int, 128> tags{};
    tags.fill(-1);
    for (const auto& [kind, tag] : PRIMITIVES) tags[static_cast<std::size_t>(kind)] = tag;
    return tags;
}

}  // namespace

constinit const std::array<int, 128> JsonBinary::Code2Type = InitCode2Type();

Bytes JsonBinary::Serialize(const Value& v, bool sharestring) {
    PacketWriter& writer = PacketWriter::CurWriter();
    Serialize(writer, v, sharestring);
    return writer.ToArray().value();
}

void JsonBinary::Serialize(PacketWriter& writer, const Value& v, bool sharestring) {
    JsonBinaryWriter(writer).Encode(v, sharestring);
}

int JsonBinary::GetTypeDesc(const Value& v) {
    if (v.IsNull()) return TYPE_NULL;
    // A Float is singled out here because its kind is absent from the primitive table. Asked by
    // kind alone, the other overload answers TYPE_COMMON for it.
    return v.Is<Float>() ? TYPE_FIXED_FLOAT : GetTypeDesc(v.Kind());
}

int JsonBinary::GetTypeDesc(ValueKind t) {
    if (const int tag = Code2Type.at(static_cast<std::size_t>(t)); tag >= 0) return tag;
    switch (t) {
    case ValueKind::Record: return TYPE_DBASE;
    case ValueKind::StringDict: return TYPE_DBASE1;
    case ValueKind::IntDict: return TYPE_INT_DICT;
    case ValueKind::Array:
    case ValueKind::List: return TYPE_ARRAY;
    // For list elements TYPE_COMMON means that each one brings its own tag. For a single value it
    // leads to the default branch of WriteBody, which raises.
    default: return TYPE_COMMON;
    }
}

void JsonBinaryWriter::Encode(const Value& value, bool stringshared) {
    const int seek = writer_.Seek();
    const int length = writer_.Length();
    try {
        InitShareStringEnv(stringshared);
        WriteValue(value);
        UninitShareStringEnv();
    } catch (const ShareStringOverrunException&) {
        // Position and length both go back to where this value began, so nothing of the abandoned
        // attempt counts as output.
        writer_.SetSeek(seek);
        writer_.SetLength(length);
        // One retry is enough: with sharing off, WriteShareString does not reach NumberKey, where
        // the exception comes from.
        Encode(value, false);
    }
}

void JsonBinaryWriter::InitShareStringEnv(bool stringshared) {
    useShareString_ = stringshared;
    writer_.WriteBool(stringshared);
    if (!stringshared) return;
    shareStringDic_.Clear();
    shareStringList_.clear();
    writer_.WriteInt32(0);
    shareStringOffsetSeek_ = writer_.Seek();
}

void JsonBinaryWriter::UninitShareStringEnv() {
    if (!useShareString_) return;
    const int end = writer_.Seek();
    // Goes back to fill the slot that InitShareStringEnv reserved, then returns to the end. With
    // the slot at bytes 1 to 4 the stored seek is 5. A body that ends at 25 gives the length 20,
    // and 5 + 20 is where the key table starts.
    writer_.SetSeek(shareStringOffsetSeek_ - int{sizeof(std::int32_t)});
    writer_.WriteInt32(end - shareStringOffsetSeek_);
    writer_.SetSeek(end);
    writer_.WriteVarLenUint64(shareStringList_.size());
    // The order carries the numbering: the key at position n is the one the body calls n.
    // Pre-shared keys are not listed.
    for (const SharedString& key : shareStringList_) writer_.WriteString(key.View());
}

void JsonBinaryWriter::WriteValue(const Value& value) {
    const int tag = JsonBinary::GetTypeDesc(value);
    writer_.WriteInt8(tag);
    WriteBody(tag, value);
}

void JsonBinaryWriter::WriteBody(int tag, const Value& value) {
    switch (tag) {
    case JsonBinary::TYPE_NULL: return;
    case JsonBinary::TYPE_STRING: return writer_.WriteVarLenString(value.Text().View());
    case JsonBinary::TYPE_BOOLEAN: return writer_.WriteBool(value.As<bool>());
    case JsonBinary::TYPE_CHAR: return writer_.WriteUint16(value.As<char16_t>());
    case JsonBinary::TYPE_SBYTE: return writer_.WriteInt8(value.As<std::int8_t>());
    case JsonBinary::TYPE_BYTE: return writer_.WriteUint8(value.As<std::uint8_t>());
    // A 16-bit integer takes the variable-length form here but a fixed width in WriteElement, so a
    // reader has to know whether the number stands alone or in a typed list.
    case JsonBinary::TYPE_INT16: return writer_.WriteVarLenInt32(value.As<std::int16_t>());
    case JsonBinary::TYPE_UINT16: return writer_.WriteVarLenUint32(value.As<std::uint16_t>());
    case JsonBinary::TYPE_INT32: return writer_.WriteVarLenInt32(value.As<std::int32_t>());
    case JsonBinary::TYPE_UINT32: return writer_.WriteVarLenUint32(value.As<std::uint32_t>());
    case JsonBinary::TYPE_INT64: return writer_.WriteVarLenInt64(value.As<std::int64_t>());
    case JsonBinary::TYPE_UINT64: return writer_.WriteVarLenUint64(value.As<std::uint64_t>());
    case JsonBinary::TYPE_FLOAT: return writer_.WriteFloat(value.As<float>());
    case JsonBinary::TYPE_DOUBLE: return writer_.WriteDouble(value.As<double>());
    case JsonBinary::TYPE_FIXED_FLOAT: return writer_.WriteFixedFloat(value.As<Float>());
    case JsonBinary::TYPE_DECINAL: return writer_.WriteDecimal(value.As<Decimal>());
    case JsonBinary::TYPE_DBASE: return WriteDbase(*value.RecordRef().Data());
    case JsonBinary::TYPE_DBASE1: return WriteDbase(value.StringDictRef());
    case JsonBinary::TYPE_INT_DICT: return WriteIntDictionary(value.IntDictRef());
    case JsonBinary::TYPE_ARRAY: return WriteArray(value.ListRef());
    default: Raise(ErrorKind::NotSupported, "无法序列化类型:{}", value.TypeName());
    }
}

/// Without its tag an element looks like a value, except that integers have a fixed width and strings a 16-bit length.
void JsonBinaryWriter::WriteElement(int tag, const Value& value) {
    switch (tag) {
    case JsonBinary::TYPE_COMMON: return WriteValue(value);
    case JsonBinary::TYPE_STRING:
        return writer_.WriteString2(value.IsNull() ? PacketWriter::Text() : value.Text().View());
    case JsonBinary::TYPE_INT16: return writer_.WriteInt16(value.As<std::int16_t>());
    case JsonBinary::TYPE_UINT16: return writer_.WriteUint16(value.As<std::uint16_t>());
    case JsonBinary::TYPE_INT32: return writer_.WriteInt32(value.As<std::int32_t>());
    case JsonBinary::TYPE_UINT32: return writer_.WriteUint32(value.As<std::uint32_t>());
    case JsonBinary::TYPE_INT64: return writer_.WriteInt64(value.As<std::int64_t>());
    case JsonBinary::TYPE_UINT64: return writer_.WriteUint64(value.As<std::uint64_t>());
    case JsonBinary::TYPE_DBASE:
    case JsonBinary::TYPE_DBASE1:
    case JsonBinary::TYPE_INT_DICT:
    case JsonBinary::TYPE_ARRAY:
        // A null container has no entries to walk, so an absent buffer is written in place of its
        // body.
        return value.IsNull() ? writer_.WriteVarLenBuffer(std::nullopt) : WriteBody(tag, value);
    default: return WriteBody(tag, value);
    }
}

void JsonBinaryWriter::WriteDbase(const StringDict& entries) {
    const NestingGuard nesting(depth_);
    if (entries.Count() >= JsonBinary::MAX_COUNT)
        throw ExceptionDictionaryKeyOverrun("The length of dbase is overflow");
    WriteCount(entries.Count());
    for (const auto& [key, value] : entries) {
        WriteShareString(key);
        WriteValue(value);
    }
}

void JsonBinaryWriter::WriteIntDictionary(const IntDict& dictionary) {
    const NestingGuard nesting(depth_);
    if (dictionary.Count() >= JsonBinary::MAX_COUNT) {
        throw ExceptionDictionaryKeyOverrun("The length of dictionary is overflow");
    }
    WriteCount(dictionary.Count());
    for (const auto& [key, value] : dictionary) {
        writer_.WriteVarLenInt32(key);
        WriteValue(value);
    }
}

void JsonBinaryWriter::WriteArray(const ValueList& list) {
    const NestingGuard nesting(depth_);
    WriteCount(list.Count());
    if (list.Count() == 0) return;

    // Peers expect a list to be tagged by its first element, whatever it was declared to hold.
    const ValueKind kind = list.IsArray() ? list.ElementKind() : list[0].Kind();
    if (kind == ValueKind::Null) Raise(ErrorKind::NullValue, "a list that starts with null cannot be written");
    // The kind decides, not the value: a list headed by an Int32 gets TYPE_INT32 and bare numbers,
    // whereas one headed by a Fixed gets TYPE_COMMON and a tag on each element.
    const int tag = JsonBinary::GetTypeDesc(kind);
    writer_.WriteInt8(tag);
    for (const Value& element : list) WriteElement(tag, element);
}

void JsonBinaryWriter::WriteCount(int count) {
    writer_.WriteVarLenInt32(count);
    // The flag follows nothing but a zero count, and a reader must take it before it goes on to
    // the next value.
    if (count == 0) writer_.WriteBool(true);
}

void JsonBinaryWriter::WriteShareString(const SharedString& key) {
    if (!useShareString_) return writer_.WriteString(key.View());
    const Value* known = shareStringDic_.Find(key);
    writer_.WriteVarLenInt32(known ? known->As<int>() : NumberKey(key));
}

// Two ranges share one number line: new keys take 0 to MAX_SHARE_STRING - 1, and pre-shared ones
// start at MAX_SHARE_STRING in the order of STATIC_SHARE_STRINGS. Changing that order or that
// constant changes what the numbers in a message mean.
int JsonBinaryWriter::NumberKey(const SharedString& key) {
    const auto preShared = std::find(STATIC_SHARE_STRINGS.begin(), STATIC_SHARE_STRINGS.end(), key.View());
    int index = MAX_SHARE_STRING + static_cast<int>(preShared - STATIC_SHARE_STRINGS.begin());
    if (preShared == STATIC_SHARE_STRINGS.end()) {
        index = static_cast<int>(shareStringList_.size());
        // The next number would already be that of the first pre-shared key, so the two could not
        // be told apart.
        if (index == MAX_SHARE_STRING) throw ShareStringOverrunException();
        shareStringList_.push_back(key);
    }
    // Pre-shared keys are remembered too, which spares them the linear search when they occur
    // again.
    shareStringDic_.Set(key, index);
    return index;
}

}  // namespace pyrrin
