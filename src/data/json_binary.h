#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "data/packet_reader.h"
#include "data/packet_writer.h"
#include "data/record_builder.h"
#include "data/value.h"

namespace pyrrin {

/// A record or a dictionary has JsonBinary::MAX_COUNT entries or more.
class ExceptionDictionaryKeyOverrun : public Error {
public:
    explicit ExceptionDictionaryKeyOverrun(const std::string& message) : Error(ErrorKind::BadData, message) {}
};

/// The tagged encoding of one value, used for message bodies and saves (docs/formats/json_binary.md).
/// Lists come back as arrays, and string-keyed dictionaries as records.
struct JsonBinary {
    static constexpr int TYPE_NULL = 0;
    static constexpr int TYPE_STRING = 1;
    static constexpr int TYPE_BOOLEAN = 2;
    static constexpr int TYPE_CHAR = 3;
    static constexpr int TYPE_SBYTE = 4;
    static constexpr int TYPE_BYTE = 5;
    static constexpr int TYPE_INT16 = 6;
    static constexpr int TYPE_UINT16 = 7;
    static constexpr int TYPE_INT32 = 8;
    static constexpr int TYPE_UINT32 = 9;
    static constexpr int TYPE_INT64 = 10;
    static constexpr int TYPE_UINT64 = 11;
    static constexpr int TYPE_FLOAT = 12;
    static constexpr int TYPE_DOUBLE = 13;
    static constexpr int TYPE_DBASE = 14;
    static constexpr int TYPE_DBASE1 = 15;
    static constexpr int TYPE_INT_DICT = 16;
    static constexpr int TYPE_ARRAY = 17;
    static constexpr int TYPE_COMMON = 18;
    static constexpr int TYPE_FIXED_FLOAT = 19;
    static constexpr int TYPE_DECINAL = 20;
    /// Read as an int32, never written.
    static constexpr int TYPE_RESERVED = 21;

    static constexpr int MAX_COUNT = 10000;

    /// The tags of the primitive kinds, indexed by ValueKind; -1 for the others.
    static const std::array<int, 128> Code2Type;

    /// Uses up the calling thread's PacketWriter::CurWriter.
    static Bytes Serialize(const Value& v, bool sharestring);
    /// After a failure the writer holds a part of the payload.
    static void Serialize(PacketWriter& writer, const Value& v, bool sharestring);

    /// For a T other than Value a null root gives T's empty value, and another kind raises. The reader ends up behind
    /// the root value, in front of any key table.
    template <class T = Value>
    static T Deserialize(PacketReader& reader);

    /// Cannot reach outside the range.
    template <class T = Value>
    static T Deserialize(ByteSpan bs, std::int64_t offset, std::int64_t count) {
        PacketReader reader(ReaderInput(bs).Window(offset, count));
        return Deserialize<T>(reader);
    }

    template <class T = Value>
    static T Deserialize(ByteSpan bs) {
        return Deserialize<T>(bs, 0, std::ssize(bs));
    }

    /// The tag of a value; TYPE_COMMON for one that cannot be written.
    static int GetTypeDesc(const Value& v);
    /// The tag of array elements of that kind; TYPE_COMMON where each carries its own, as a `Float` does.
    static int GetTypeDesc(ValueKind t);
};

/// Appends one payload.
class JsonBinaryWriter {
public:
    /// A payload numbers its own keys below this. The keys that every reader knows follow from here on.
    static constexpr int MAX_SHARE_STRING = 10000;
    static constexpr std::array<std::string_view, 13> STATIC_SHARE_STRINGS{
        "level", "name", "classId", "spirit", "iid",    "msut",   "officer",
        "lsut",  "expt", "expv",    "owner",  "amount", "talentv"};

    explicit JsonBinaryWriter(PacketWriter& writer) : writer_(writer) {}

    /// A value with more keys than can be numbered is written without sharing.
    void Encode(const Value& value, bool stringshared);

private:
    void InitShareStringEnv(bool stringshared);
    void UninitShareStringEnv();
    void WriteValue(const Value& value);
    void WriteBody(int tag, const Value& value);
    void WriteElement(int tag, const Value& value);
    void WriteDbase(const StringDict& entries);
    void WriteIntDictionary(const IntDict& dictionary);
    void WriteArray(const ValueList& list);
    void WriteCount(int count);
    void WriteShareString(const SharedString& key);
    int NumberKey(const SharedString& key);

    PacketWriter& writer_;
    StringDict shareStringDic_;
    std::vector<SharedString> shareStringList_;
    bool useShareString_ = false;
    int shareStringOffsetSeek_ = 0;
    int depth_ = 0;
};

/// Reads one payload.
class JsonBinaryReader {
public:
    explicit JsonBinaryReader(PacketReader& reader) : reader_(reader) {}

    Value Decode();

private:
    void InitShareStringEnv();
    Value ReadValue();
    Value ReadBody(int tag);
    Value ReadElement(int tag);
    DbasePtr ReadDbase();
    IntDictPtr ReadIntDictionary();
    ValueListPtr ReadArray();
    int ReadEntryCount();
    SharedString ReadShareString();
    SharedString ReadPlainKey();
    /// A text value, or null.
    Value ReadText(PacketReader::Prefix prefix);

    PacketReader& reader_;
    /// The keys that every reader knows, then the payload's own, which may be null.
    std::vector<std::optional<SharedString>> shareStringList_;
    bool useShareString_ = false;
    int depth_ = 0;
    RecordBuilder records_;
};

template <class T>
T JsonBinary::Deserialize(PacketReader& reader) {
    return JsonBinaryReader(reader).Decode().AsOr<T>();
}

}  // namespace pyrrin
