/*
 * Registers the binary readers and writers, the JSON and serialisation helpers and the scene
 * message codecs with the script binder. PrimitiveReader and PrimitiveWriter hold the calls shared
 * by the packet and memory variants, which are bound as their subclasses. Script strings serve as
 * byte buffers, and the helpers here turn them into input that a reader can own. The scene message
 * functions take such a reader or writer as their first argument, so a script creates one of those
 * before calling them.
 */
#include "data/json_text.h"
#include "data/memory_codec.h"
#include "data/msg_des_utils.h"
#include "data/serialize_util.h"
#include "fixed/float.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using script::Binder;
using script::Pick;
using Buffer = PrimitiveWriter::Buffer;
using Names = std::vector<std::string>;

/// A reader may outlive the script's string, so it gets a copy.
ReaderInput InputOf(std::optional<Bytes> bs) {
    // A missing string gives a null input, while an empty string gives a valid buffer of length
    // zero, so the reader can tell them apart. Moving the bytes into the shared block avoids
    // copying them again.
    return bs ? std::make_shared<const Bytes>(std::move(*bs)) : nullptr;
}

// Shared by both reader classes for their range constructors. The offset and length are passed on
// as given, with no check at this level.
template <class Reader>
std::shared_ptr<Reader> NewReader(std::optional<Bytes> bs, int offset, int len) {
    return std::make_shared<Reader>(InputOf(std::move(bs)), offset, len);
}

// clang-format off
void BindReaders(Binder& lua) {
    using Reader = PrimitiveReader;
    // No constructor is bound, so scripts obtain these calls through PacketReader or MemoryReader.
    lua.Class<Reader>("PrimitiveReader")
        .Method<&Reader::ReadInt8>("ReadInt8")
        .Method<&Reader::ReadUint8>("ReadUint8")
        .Method<&Reader::ReadInt16>("ReadInt16")
        .Method<&Reader::ReadUint16>("ReadUint16")
        .Method<&Reader::ReadInt32>("ReadInt32")
        .Method<&Reader::ReadUint32>("ReadUint32")
        .Method<&Reader::ReadInt64>("ReadInt64")
        .Method<&Reader::ReadUint64>("ReadUint64")
        .Method<&Reader::ReadBool>("ReadBool")
        .Method<&Reader::ReadDouble>("ReadDouble")
        .Method<&Reader::ReadVarLenInt32>("ReadVarLenInt32")
        .Method<&Reader::ReadVarLenUint32>("ReadVarLenUint32")
        .Method<&Reader::ReadVarLenInt64>("ReadVarLenInt64")
        .Method<&Reader::ReadVarLenUint64>("ReadVarLenUint64")
        .Method<&Reader::ReadString>("ReadString")
        .Method<&Reader::ReadString2>("ReadString2")
        .Method<&Reader::ReadString4>("ReadString4")
        .Method<&Reader::ReadVarLenString>("ReadVarLenString")
        .Method<&Reader::ReadBuffer>("ReadBuffer")
        .Method<&Reader::ReadBuffer2>("ReadBuffer2")
        .Method<&Reader::ReadBuffer4>("ReadBuffer4")
        .Method<&Reader::ReadVarLenBuffer>("ReadVarLenBuffer");

    // A packet reader covers the whole string or a range of it. Seek has only a getter, so scripts
    // can ask for the position but not set it, unlike on MemoryReader. ReadDbase also has two
    // forms: without arguments it returns an object, and with three it works on one that the
    // script supplies.
    lua.Class<PacketReader, Reader>("PacketReader")
        .Constructor([](std::optional<Bytes> bs) { return std::make_shared<PacketReader>(InputOf(std::move(bs))); })
        .Args("bs")
        .Constructor(&NewReader<PacketReader>).Args("bs, offset, len")
        .Property<&PacketReader::Length>("Length")
        .Property<&PacketReader::Seek>("Seek")
        .Method<&PacketReader::GetArray>("GetArray")
        .Method<&PacketReader::Read>("Read").Args("method")
        .Method("ReadDbase", Pick<DbasePtr()>(&PacketReader::ReadDbase))
        .Method("ReadDbase",
                [](PacketReader& self, const script::InPlace<DbasePtr>& ret, const Names& keys, const Names& methods) {
                    // `ret` wraps the caller's own object. The keys and methods arrive as lists of
                    // strings and are only borrowed for this call.
                    return self.ReadDbase(ret, keys, methods);
                })
        .Args("ret, keys, methods");

    // Only the range constructor is bound, so the offset and length must be given. ReadDecimal
    // hands scripts a double, which cannot hold each decimal exactly: 9007199254740993, one above
    // 2 to the power 53, has no exact double.
    lua.Class<MemoryReader, Reader>("MemoryReader")
        .Constructor(&NewReader<MemoryReader>).Args("bs, offset, len")
        .Property<&MemoryReader::Seek, &MemoryReader::SetSeek>("Seek")
        .Method<&MemoryReader::ReadFloat>("ReadFloat")
        .Method("ReadDecimal", [](MemoryReader& self) { return self.ReadDecimal().ToDouble(); })
        .Method<&MemoryReader::ReadFixedFloat>("ReadFixedFloat");
}

void BindWriters(Binder& lua) {
    using Writer = PrimitiveWriter;
    // This base has no constructor either; scripts write through PacketWriter or MemoryWriter.
    // WriteBuffer2 needs Pick because it has two forms, one for the whole buffer and one for
    // `count` bytes from `offset`.
    lua.Class<Writer>("PrimitiveWriter")
        .Method<&Writer::WriteInt8>("WriteInt8").Args("value")
        .Method<&Writer::WriteUint8>("WriteUint8").Args("value")
        .Method<&Writer::WriteInt16>("WriteInt16").Args("value")
        .Method<&Writer::WriteUint16>("WriteUint16").Args("value")
        .Method<&Writer::WriteInt32>("WriteInt32").Args("value")
        .Method<&Writer::WriteUint32>("WriteUint32").Args("value")
        .Method<&Writer::WriteInt64>("WriteInt64").Args("value")
        .Method<&Writer::WriteUint64>("WriteUint64").Args("value")
        .Method<&Writer::WriteBool>("WriteBool").Args("value")
        .Method<&Writer::WriteDouble>("WriteDouble").Args("value")
        .Method<&Writer::WriteVarLenInt32>("WriteVarLenInt32").Args("value")
        .Method<&Writer::WriteVarLenUint32>("WriteVarLenUint32").Args("value")
        .Method<&Writer::WriteVarLenInt64>("WriteVarLenInt64").Args("value")
        .Method<&Writer::WriteVarLenUint64>("WriteVarLenUint64").Args("value")
        .Method<&Writer::WriteString>("WriteString").Args("text")
        .Method<&Writer::WriteString2>("WriteString2").Args("text")
        .Method<&Writer::WriteString4>("WriteString4").Args("text")
        .Method<&Writer::WriteVarLenString>("WriteVarLenString").Args("text")
        .Method<&Writer::WriteBuffer>("WriteBuffer").Args("bs")
        .Method("WriteBuffer2", Pick<void(Buffer)>(&Writer::WriteBuffer2)).Args("bs")
        .Method("WriteBuffer2", Pick<void(Buffer, int, int)>(&Writer::WriteBuffer2)).Args("bs, offset, count")
        .Method<&Writer::WriteBuffer4>("WriteBuffer4").Args("bs")
        .Method<&Writer::WriteVarLenBuffer>("WriteVarLenBuffer").Args("bs");

    // Length and Seek have getters only, so scripts cannot move the write position by assigning to
    // it.
    lua.Class<PacketWriter, Writer>("PacketWriter")
        .Constructor<Bytes>().Args("pktBuffer").Note("Writes over a copy of the string, which grows as needed.")
        .Property<&PacketWriter::Length>("Length")
        .Property<&PacketWriter::Seek>("Seek")
        .Method<&PacketWriter::GetArray>("GetArray")
        .Method<&PacketWriter::ReInit>("ReInit")
        .Method<&PacketWriter::ToArray>("ToArray")
        .Method<&PacketWriter::WriteDbase>("WriteDbase").Args("db, shareString");

    // WriteDecimal mirrors ReadDecimal: the script's double is converted to a Decimal before
    // writing. A decimal that a script reads and writes back has passed through a double twice and
    // may lose its last digits. WriteFixedFloat is bound directly, without that conversion.
    lua.Class<MemoryWriter, Writer>("MemoryWriter")
        .Constructor<>()
        .Method<&MemoryWriter::WriteFloat>("WriteFloat").Args("value")
        .Method("WriteDecimal", [](MemoryWriter& self, double value) { self.WriteDecimal(Decimal::FromDouble(value)); })
        .Args("value")
        .Method<&MemoryWriter::WriteFixedFloat>("WriteFixedFloat").Args("value")
        .Method<&MemoryWriter::ToArray>("ToArray");
}

void BindDocuments(Binder& lua) {
    using Text = std::optional<std::string_view>;
    // CopiesTables marks the calls that take an arbitrary script value, here and below. The two
    // deserialising calls take text or bytes and do without it.
    lua.Static("JsonText").Function<&JsonText::Serialize>("Serialize").CopiesTables().Args("v");

    // The text, path and byte arguments are optional, so nil from a script becomes an empty string
    // or an empty span before the C++ call. Serialize has three forms, and the type of `indent`,
    // integer or string, picks between the last two.
    lua.Static("SerializeUtil")
        .Function("Deserialize", [](Text txt) { return SerializeUtil::Deserialize(txt.value_or("")); }).Args("txt")
        .Function("BinaryDeserialize", [](Buffer raw) { return SerializeUtil::BinaryDeserialize(raw.value_or(ByteSpan())); })
        .Args("rawBytes")
        .Function("BinarySerialize", [](Text path, Value raw) { SerializeUtil::BinarySerialize(path.value_or(""), raw); })
        .CopiesTables().Args("filepath, rawOb")
        .Function("Serialize", Pick<std::string(const Value&)>(&SerializeUtil::Serialize)).CopiesTables().Args("o")
        .Function("Serialize", Pick<std::string(const Value&, int)>(&SerializeUtil::Serialize))
        .CopiesTables().Args("o, indent")
        .Function("Serialize", Pick<std::string(const Value&, std::string_view)>(&SerializeUtil::Serialize))
        .CopiesTables().Args("o, indent");
}

// The argument shape follows the direction: decoders take a reader, while the SER functions take a
// writer and the arguments to write. The four CMD messages have both directions; the MSG ones are
// only decoded, including MSG_ROOM_TALK, whose name lacks the DESER suffix. WritePathList and
// ReadPathList form another pair, so a change to the layout of one has to be made in the other.
void BindSceneMessages(Binder& lua) {
    using Msg = MsgDesUtils;
    lua.Static("MsgDesUtils")
        .Function<&Msg::MSG_APPEAR_DESER>("MSG_APPEAR_DESER").Args("reader")
        .Function<&Msg::MSG_APPEAR_LIST_DESER>("MSG_APPEAR_LIST_DESER").Args("reader")
        .Function<&Msg::MSG_DISAPPEAR_DESER>("MSG_DISAPPEAR_DESER").Args("reader")
        .Function<&Msg::MSG_DISAPPEAR_LIST_DESER>("MSG_DISAPPEAR_LIST_DESER").Args("reader")
        .Function<&Msg::MSG_MOVE_DESER>("MSG_MOVE_DESER").Args("reader")
        .Function<&Msg::MSG_START_MOVE_DESER>("MSG_START_MOVE_DESER").Args("reader")
        .Function<&Msg::MSG_END_MOVE_DESER>("MSG_END_MOVE_DESER").Args("reader")
        .Function<&Msg::MSG_RELOCATE_DESER>("MSG_RELOCATE_DESER").Args("reader")
        .Function<&Msg::MSG_REFRESH_CHANGESET_DESER>("MSG_REFRESH_CHANGESET_DESER").Args("reader")
        .Function<&Msg::MSG_ENTER_ROOM_DESER>("MSG_ENTER_ROOM_DESER").Args("reader")
        .Function<&Msg::MSG_LEAVE_ROOM_DESER>("MSG_LEAVE_ROOM_DESER").Args("reader")
        .Function<&Msg::MSG_ROOM_TALK>("MSG_ROOM_TALK").Args("reader")
        .Function<&Msg::CMD_MOVE_DESER>("CMD_MOVE_DESER").Args("reader")
        .Function<&Msg::CMD_START_MOVE_DESER>("CMD_START_MOVE_DESER").Args("reader")
        .Function<&Msg::CMD_END_MOVE_DESER>("CMD_END_MOVE_DESER").Args("reader")
        .Function<&Msg::CMD_CHANGE_MOVE_DESER>("CMD_CHANGE_MOVE_DESER").Args("reader")
        .Function<&Msg::CMD_MOVE_SER>("CMD_MOVE_SER").Args("writer, args")
        .Function<&Msg::CMD_START_MOVE_SER>("CMD_START_MOVE_SER").Args("writer, args")
        .Function<&Msg::CMD_END_MOVE_SER>("CMD_END_MOVE_SER").Args("writer, args")
        .Function<&Msg::CMD_CHANGE_MOVE_SER>("CMD_CHANGE_MOVE_SER").Args("writer, args")
        .Function<&Msg::WritePathList>("WritePathList").Args("writer, path")
        .Function<&Msg::ReadPathList>("ReadPathList").Args("reader")
        .Function<&Msg::ReadMsgAppearData>("ReadMsgAppearData").Args("reader")
        .Function<&Msg::ReadDisappearData>("ReadDisappearData").Args("reader");
}
// clang-format on

}  // namespace

// Readers and writers are registered ahead of the message functions that take them as arguments.
void BindCodecs(script::Binder& lua) {
    BindReaders(lua);
    BindWriters(lua);
    BindDocuments(lua);
    BindSceneMessages(lua);
}

}  // namespace pyrrin
