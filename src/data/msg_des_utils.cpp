/*
 * Turns the bodies of scene and room messages into records, and converts move commands in both
 * directions. Most readers hand a table of keys and element readers to ReadMessage, which walks it
 * in order, so the order of the entries is the byte order. Nothing in the bytes names a field: one
 * entry too many or too few shifts whatever is read after it. Where a layout varies, a flag or
 * type read earlier decides what follows. The writers for commands must put out fields in the
 * order their readers take them.
 */
#include "data/msg_des_utils.h"

#include <functional>
#include <initializer_list>

#include "data/dbase_extension.h"
#include "data/record_builder.h"

namespace pyrrin {
namespace {

constexpr int MAX_PATH_STEPS = 100;

using Element = Value (*)(PacketReader&);

// READ is either a PacketReader method or a static function that takes the reader. `std::invoke`
// calls both alike, which gives them the one signature that Element needs.
template <auto READ>
Value ReadElement(PacketReader& reader) {
    return std::invoke(READ, reader);
}

constexpr Element BOOL = ReadElement<&PacketReader::ReadBool>;
// ReadInt8 and ReadInt16 already return int32, so INT8, INT16 and INT32 differ in the bytes they
// consume, not in the type handed to Value.
constexpr Element INT8 = ReadElement<&PacketReader::ReadInt8>;
constexpr Element INT16 = ReadElement<&PacketReader::ReadInt16>;
constexpr Element INT32 = ReadElement<&PacketReader::ReadInt32>;
constexpr Element VINT32 = ReadElement<&PacketReader::ReadVarLenInt32>;
constexpr Element VINT64 = ReadElement<&PacketReader::ReadVarLenInt64>;
constexpr Element STRING = ReadElement<&PacketReader::ReadString>;
constexpr Element STRING2 = ReadElement<&PacketReader::ReadString2>;
constexpr Element PATH = ReadElement<&MsgDesUtils::ReadPathList>;
// A lambda, because ReadDbase is overloaded and its bare address could not be deduced as a
// template argument.
constexpr Element RECORD = [](PacketReader& reader) { return Value(reader.ReadDbase()); };

// The key is only borrowed, so a layout has to name string literals or other text that outlives
// the call.
struct Field {
    std::string_view key;
    Element read;
};

using Layout = std::initializer_list<Field>;

// If an element raises, the fields before it are already in `record`.
void ReadFields(PacketReader& reader, Dbase& record, Layout layout) {
    for (const Field& field : layout) record.Set(field.key, field.read(reader));
}

DbasePtr ReadRecord(PacketReader& reader, Layout layout) {
    DbasePtr record = RecordBuilder::NewRecord(layout.size());
    ReadFields(reader, *record, layout);
    return record;
}

// Length is the size given when the reader was made, not what is left. The test therefore suits
// the start of a body, and not a record inside a list.
DbasePtr ReadMessage(PacketReader& reader, Layout layout) {
    return reader.Length() == 0 ? nullptr : ReadRecord(reader, layout);
}

// CheckCount runs before the array is built: a count of 200 with 50 bytes left raises at once,
// since each record takes at least one byte.
DbasePtr ReadList(PacketReader& reader, std::uint32_t count, DbasePtr (*readRecord)(PacketReader&)) {
    const auto readElement = [&] { return Value(readRecord(reader)); };
    return Dbase::New({{"list", RecordBuilder::FillArray(ValueKind::Record, reader.CheckCount(count), readElement)}});
}

// Reads the part of an appear record that depends on its type. The type is taken from `record`, so
// the caller must have stored it first. A type without a case, such as 10, adds no fields and
// consumes no bytes.
void ReadAppearDetails(PacketReader& reader, Dbase& record) {
    const auto read = [&](Layout layout) { ReadFields(reader, record, layout); };
    const auto readCharacter = [&] {
        read({{"name", STRING}, {"gender", INT8}, {"level", INT16}, {"title", INT16}, {"title_name", STRING}});
    };
    switch (DbaseExtension::QueryInt(record, "type")) {
    case 1:
        readCharacter();
        read({{"followPet", BOOL}});
        // The pet fields are in the bytes only when the flag just stored is true.
        if (!DbaseExtension::QueryBoolean(record, "followPet")) return;
        return read({{"petName", STRING},
                     {"petIcon", STRING},
                     {"petLevel", INT32},
                     {"petQuality", INT32},
                     {"petGrade", INT32}});
    case 2: return read({{"name", STRING}, {"owner", STRING}, {"title", INT8}, {"icon", STRING}});
    case 3: return read({{"name", STRING}, {"owner", STRING}, {"floor", INT16}, {"no", INT8}});
    case 4: return read({{"name", STRING}, {"title", INT8}, {"level", INT16}, {"char", INT8}});
    case 5: return read({{"name", STRING}, {"owner", STRING}, {"classId", INT32}});
    case 6: return read({{"classId", INT32}, {"name", STRING}});
    case 7:
        read({{"protect", STRING}});
        // A null string ends the record here, while an empty one does not: the bytes 0, 1 are an
        // empty string and reading goes on with the level.
        if (record["protect"].IsNull()) return;
        return read({{"level", VINT32},
                     {"start_time", VINT64},
                     {"snatch_value", VINT64},
                     {"last_snatch_time", VINT64},
                     {"snatch_times", VINT32}});
    case 8: return read({{"level", VINT32}, {"appear_time", VINT64}, {"state", VINT32}, {"name", STRING}});
    case 9: return read({{"level", VINT32}, {"appearTime", VINT64}});
    case 13: readCharacter(); return read({{"shadow", STRING}});
    default: return;
    }
}

void WritePosition(PacketWriter& writer, const Dbase& args) {
    writer.WriteVarLenInt32(DbaseExtension::QueryInt(args, "x"));
    writer.WriteVarLenInt32(DbaseExtension::QueryInt(args, "y"));
}

// The counterpart of the PATH and VINT64 pair in the command readers: the steps first, then the
// time.
void WriteTimedPath(PacketWriter& writer, const ValueList& path, const Dbase& args) {
    MsgDesUtils::WritePathList(writer, path);
    writer.WriteVarLenInt64(DbaseExtension::QueryLong(args, "t"));
}

}  // namespace

DbasePtr MsgDesUtils::MSG_APPEAR_DESER(PacketReader& reader) {
    return reader.Length() == 0 ? nullptr : ReadMsgAppearData(reader);
}

DbasePtr MsgDesUtils::MSG_APPEAR_LIST_DESER(PacketReader& reader) {
    return reader.Length() == 0 ? nullptr : ReadList(reader, reader.ReadUint8(), ReadMsgAppearData);
}

DbasePtr MsgDesUtils::MSG_DISAPPEAR_DESER(PacketReader& reader) {
    return reader.Length() == 0 ? nullptr : ReadDisappearData(reader);
}

// The count byte is read only when there is a body, because reading it from an empty one would
// raise.
DbasePtr MsgDesUtils::MSG_DISAPPEAR_LIST_DESER(PacketReader& reader) {
    const std::uint32_t count = reader.Length() == 0 ? 0 : reader.ReadUint8();
    return count == 0 ? nullptr : ReadList(reader, count, ReadDisappearData);
}

DbasePtr MsgDesUtils::MSG_MOVE_DESER(PacketReader& reader) {
    return ReadMessage(reader, {{"guid", STRING}, {"x", VINT32}, {"y", VINT32}});
}

DbasePtr MsgDesUtils::MSG_REFRESH_CHANGESET_DESER(PacketReader& reader) {
    return ReadMessage(reader, {{"guid", STRING}, {"data", RECORD}});
}

DbasePtr MsgDesUtils::MSG_ENTER_ROOM_DESER(PacketReader& reader) {
    return ReadMessage(reader,
                       {{"classId", VINT32}, {"index", STRING}, {"x", VINT32}, {"y", VINT32}, {"extraData", RECORD}});
}

DbasePtr MsgDesUtils::MSG_LEAVE_ROOM_DESER(PacketReader& reader) {
    return ReadMessage(reader, {{"classId", VINT32}, {"index", STRING}});
}

DbasePtr MsgDesUtils::MSG_ROOM_TALK(PacketReader& reader) {
    return ReadMessage(reader, {{"guid", STRING}, {"content", STRING2}});
}

DbasePtr MsgDesUtils::CMD_MOVE_DESER(PacketReader& reader) {
    return ReadMessage(reader, {{"p", PATH}, {"t", VINT64}});
}

DbasePtr MsgDesUtils::CMD_START_MOVE_DESER(PacketReader& reader) {
    return ReadMessage(reader, {{"x", VINT32}, {"y", VINT32}});
}

// The flag byte is required after the position, so a body that stops behind `y` raises. With a
// flag of 0 the record has neither `p` nor `t`.
DbasePtr MsgDesUtils::CMD_END_MOVE_DESER(PacketReader& reader) {
    DbasePtr record = CMD_START_MOVE_DESER(reader);
    if (record && reader.ReadBool()) ReadFields(reader, *record, {{"p", PATH}, {"t", VINT64}});
    return record;
}

std::optional<Bytes> MsgDesUtils::CMD_MOVE_SER(PacketWriter* writer, const Dbase& args) {
    const ValueListPtr path = DbaseExtension::QueryIntList(args, "p");
    // Both Require calls are evaluated before WriteTimedPath starts, so a missing path raises with
    // nothing written.
    WriteTimedPath(Require(writer, "writer"), Require(path, "p"), args);
    return writer->ToArray();
}

std::optional<Bytes> MsgDesUtils::CMD_START_MOVE_SER(PacketWriter* writer, const Dbase& args) {
    if (!writer) return std::nullopt;
    WritePosition(*writer, args);
    return writer->ToArray();
}

std::optional<Bytes> MsgDesUtils::CMD_END_MOVE_SER(PacketWriter* writer, const Dbase& args) {
    if (!writer) return std::nullopt;
    WritePosition(*writer, args);
    const ValueListPtr path = DbaseExtension::QueryIntList(args, "p");
    // The flag stands for the presence of a path, so a missing path is valid here, unlike in
    // CMD_MOVE_SER. `t` is then left out as well.
    writer->WriteBool(path != nullptr);
    if (path) WriteTimedPath(*writer, *path, args);
    return writer->ToArray();
}

void MsgDesUtils::WritePathList(PacketWriter& writer, const ValueList& path) {
    writer.WriteInt8(path.Count());
    for (const Value& step : path) writer.WriteVarLenInt32(step.As<std::int32_t>());
}

ValueListPtr MsgDesUtils::ReadPathList(PacketReader& reader) {
    const int count = reader.ReadInt8();
    // The count is signed: a byte of 0xFF is -1 and means a null path, with no steps behind it.
    if (count < 0) return nullptr;
    ValueListPtr path = ValueList::NewList(ValueKind::Int32);
    // The steps are read even when there are too many, so that the cursor ends up behind them.
    // With a count of 120 all 120 are consumed and null is returned; returning earlier would make
    // the first step pass for the `t` that follows.
    for (int i = 0; i < count; ++i) path->Add(reader.ReadVarLenInt32());
    return count <= MAX_PATH_STEPS ? path : nullptr;
}

// Also called once per element of the appear list, so it must consume exactly one record's bytes.
// `tx` and `ty` are absent, not 0, when the flag is false.
DbasePtr MsgDesUtils::ReadMsgAppearData(PacketReader& reader) {
    DbasePtr record = ReadRecord(reader, {{"guid", STRING}, {"type", INT8}, {"x", VINT32}, {"y", VINT32}});
    if (reader.ReadBool()) ReadFields(reader, *record, {{"tx", VINT32}, {"ty", VINT32}});
    ReadAppearDetails(reader, *record);
    return record;
}

// Leaves the test for an empty body to its callers, as it also reads list elements.
DbasePtr MsgDesUtils::ReadDisappearData(PacketReader& reader) {
    return ReadRecord(reader, {{"guid", STRING}});
}

}  // namespace pyrrin
