/*
 * Fixes the byte layout shared by the packet and memory codecs, and the limits of PacketWriter and
 * PacketReader. One list of writes and one list of reads run against both implementations, so
 * neither can drift from the other or from the literal bytes. The remaining tests cover what the
 * layout alone does not show: refused values, growth of the buffer, the writer of each thread, the
 * bounds of a reader, and reading by type name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "data/memory_codec.h"
#include "data/packet_reader.h"
#include "data/packet_writer.h"
#include "fixed/float.h"
#include "log/log_mgr.h"
#include "support/allocations.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

TEST(PrimitiveCodec, BothWritersGiveTheWireBytesAndBothReadersTakeThem) {
    // Fixed-width numbers have the high byte first. The decimal 0.1 travels as an eight-byte
    // double and the Float as its raw 0x100000. Variable-length numbers carry seven bits a byte,
    // low bits first, with the top bit set while more follow: 300 is 0x2C with that bit, AC, and
    // then 300 >> 7, which is 2.
    const Bytes wire =
        Hex("80 FF FF FE 12 34 FF FF FF FE 01 02 03 04 05 06 07 08 01 3F C0 00 00 3F B9 99 99 99 99 99 9A "
            "00 00 00 00 00 10 00 00 AC 02 FF FF FF FF 0F FF FF FF FF FF FF FF FF FF 01 "
            "00 01 00 00 00 00 01 00 00 00 00 00 02 C3 A9 00 01 08");
    const auto write = [](PrimitiveWriter& writer) {
        writer.WriteInt8(-128);
        writer.WriteUint8(255);
        writer.WriteInt16(-2);
        writer.WriteUint16(0x1234);
        writer.WriteInt32(-2);
        writer.WriteUint64(0x0102030405060708);
        writer.WriteBool(true);
        writer.WriteFloat(1.5f);
        writer.WriteDecimal(Decimal(1, 1));
        writer.WriteFixedFloat(Float::New(1));
        writer.WriteVarLenUint32(300);
        writer.WriteVarLenInt32(-1);
        writer.WriteVarLenUint64(UINT64_MAX);
        // Empty and null both have length zero, so one more byte tells them apart, 01 for empty
        // and 00 for null. WriteString2 and WriteString4 do the same behind their wider lengths.
        writer.WriteString("");
        writer.WriteString(std::nullopt);
        writer.WriteString2("");
        writer.WriteString4(std::nullopt);
        writer.WriteVarLenString("é");
        writer.WriteBuffer2(Hex("07 08 09"), 1, 1);
    };
    // The packet writer starts with an array of no size, so it has to grow from the very first
    // byte.
    PacketWriter packet{Bytes()};
    MemoryWriter memory;
    write(packet);
    write(memory);
    EXPECT_EQ(packet.ToArray(), wire);
    // Taking the array empties a packet writer, and a second call finds nothing. The memory writer
    // gives the same bytes again.
    EXPECT_EQ(packet.ToArray(), std::nullopt);
    EXPECT_EQ(memory.ToArray(), wire);
    EXPECT_EQ(memory.ToArray(), wire);

    const auto read = [](PrimitiveReader&& reader) {
        // The braces matter: they make the reads run from left to right, which parentheses would
        // not promise, and each read depends on where the one before it stopped.
        return std::tuple{
            reader.ReadInt8(),         reader.ReadUint8(),        reader.ReadInt16(),        reader.ReadUint16(),
            reader.ReadInt32(),        reader.ReadUint64(),       reader.ReadBool(),         reader.ReadFloat(),
            reader.ReadDecimal(),      reader.ReadFixedFloat(),   reader.ReadVarLenUint32(), reader.ReadVarLenInt32(),
            reader.ReadVarLenUint64(), reader.ReadString(),       reader.ReadString(),       reader.ReadString2(),
            reader.ReadString4(),      reader.ReadVarLenString(), reader.ReadBuffer2()};
    };
    const decltype(read(PacketReader(wire))) expected(-128, 255, -2, 0x1234, -2, 0x0102030405060708, true, 1.5f,
                                                      Decimal(1, 1), Float::New(1), 300, -1, UINT64_MAX, "",
                                                      std::nullopt, "", std::nullopt, "é", Hex("08"));
    EXPECT_EQ(read(PacketReader(wire)), expected);
    // The length of 1 does not stop the reader, which goes on to the end of the array.
    EXPECT_EQ(read(MemoryReader(wire, 0, 1)), expected);
}

TEST(PacketWriter, ARefusedValueWritesNothing) {
    PacketWriter writer;
    // The writer is shared by all rows, so a single byte left by one refused value would fail the
    // rows after it as well. The last row checks this for a text that is too long inside a record.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { writer.WriteInt8(128); }, "Int8的有限范围为[-128,127]"},
        {[&] { writer.WriteUint8(256); }, "Uint8的有限范围为[0,255]"},
        {[&] { writer.WriteInt16(-32769); }, "int16的有限范围为[-32768,32767]"},
        {[&] { writer.WriteUint16(65536); }, "Uint16的有限范围为[0,65535]"},
        {[&] { writer.WriteString(std::string(256, 'x')); }, "发送字符串失败（字符串长度超过255个字节）"},
        {[&] { writer.WriteBuffer2(Bytes(65536)); }, "65535"},
        {[&] { writer.WriteBuffer2(Bytes(1), 0, -1); }, "Uint16的有限范围为[0,65535]"},
        {[&] {
             writer.WriteDbase(Dbase::New({{"a", std::string(65536, 'x')}}), true);
         },
         "Uint16的有限范围为[0,65535]"},
    };
    for (const auto& [write, message] : cases) {
        EXPECT_TRUE(Raises(write, ErrorKind::InvalidArgument, message));
        EXPECT_EQ(writer.Seek() + writer.Length(), 0) << message;
    }
    EXPECT_RAISES(writer.SetSeek(-1), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(writer.SetLength(INT32_MAX), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(writer.CheckCapacity(INT32_MAX), ErrorKind::Overflow);
}

TEST(PacketWriter, WritesInPlaceUntilItOutgrowsTheCallersArray) {
    Bytes array(3);
    PacketWriter writer(array);
    writer.WritePureBuffer(std::nullopt);
    writer.WritePureBuffer(Bytes());
    writer.WritePureBuffer(Hex("09"), 0, 0);
    // The three calls before this give two bytes between them, 00 and 01. Two more do not fit into
    // three, so the writer moves to an array of six before it stores them, which is why the
    // caller's third byte stays 00. The 04 written later reaches the new array alone.
    writer.WritePureBuffer(Hex("05 06 07"), 1, 2);
    // Going back moves the place of writing but not the length, so ToArray still gives four bytes.
    writer.SetSeek(0);
    writer.WriteUint8(4);
    EXPECT_EQ(array, Hex("00 01 00"));
    EXPECT_EQ(writer.GetArray().size(), 6u);
    EXPECT_EQ(writer.ToArray(), Hex("04 01 06 07"));
}

TEST(PacketWriter, EachThreadHasItsOwnWriterWhichEveryAccessEmpties) {
    PacketWriter& writer = PacketWriter::CurWriter();
    writer.WriteInt32(1);
    std::thread([] { PacketWriter::CurWriter().WriteBool(true); }).join();
    // The length has to be read before CurWriter is called again, since that call empties the very
    // writer that the reference names.
    EXPECT_EQ(writer.Length(), 4);
    EXPECT_EQ(PacketWriter::CurWriter().Length(), 0);
}

TEST(PacketWriter, TheSelfCheckLogsItsTitleAndNoMismatch) {
    LogMgr::I().GSetting()->SetLevel(LogLevel::DEBUG);
    PacketWriter::Test();
    const std::vector<std::string> lines = TakeMessages(Severity::Info);
    // One line is the whole expected output at this severity, so a mismatch reported here as well
    // would break the count.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PacketTest."), std::string::npos);
}

TEST(PacketReader, IsBoundByTheArrayUnlessGivenAWindow) {
    const Bytes bytes = Hex("00 00 01 02 03 04");
    // The length 3 is just what Length reports: four bytes can be read from index 2, up to the end
    // of the array. A window of the same size is a real bound and refuses the fourth byte.
    PacketReader loose(bytes, 2, 3);
    EXPECT_EQ(loose.ReadInt32(), 0x01020304);
    EXPECT_EQ(loose.Length(), 3);
    EXPECT_RAISES(loose.ReadBool(), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(PacketReader(ReaderInput(bytes).Window(2, 3)).ReadInt32(), ErrorKind::IndexOutOfRange);

    EXPECT_RAISES(PacketReader(std::shared_ptr<const Bytes>()), ErrorKind::InvalidArgument, "输入流不能为空");
    EXPECT_RAISES(PacketReader(bytes, -1, 1), ErrorKind::InvalidArgument, "offset && len 不能为负");
    // The sum of these two does not fit 32 bits and must still be recognized as too large.
    EXPECT_RAISES(PacketReader(bytes, INT32_MAX, INT32_MAX), ErrorKind::InvalidArgument,
                  "允许访问的下标可能会超出buffer数组");
}

TEST(PacketReader, ReadsByTypeName) {
    // An array starts with a variable-length count. In 80 80 80 80 10 the one set bit is bit 4 of
    // the fifth byte, so it would be bit 32 of the result and is lost, leaving 0. A zero length
    // followed by something other than 01 is null, as with 00 02. A uint16 comes back as a uint32.
    const std::array<const char*, 3> cases[] = {
        {"vint32[]", "02 05 7F", "int32[]{int32:5 int32:127}"},
        {"uint16", "FF FF", "uint32:65535"},
        {"vuint32", "80 80 80 80 10", "uint32:0"},
        {"string", "00 02", "null"},
        {"string2[]", "02 00 02 FF 61 00 00 01", "string[]{'\uFFFDa' ''}"},
        {"buffer[]", "02 01 07 00 00", "array[]{uint8[]{uint8:7} null}"},
        {"dbase[]", "03 00 04 00 0E 00 01 00 00 01 00 00 00", "Dbase[]{Dbase{} Dbase{} null}"},
    };
    for (const auto& [method, hex, expected] : cases) EXPECT_EQ(Dump(PacketReader(Hex(hex)).Read(method)), expected);

    PacketReader reader(Hex("FF 01"));
    // Names and types are matched by position, and each type decides how many bytes its field
    // takes.
    EXPECT_EQ(Dump(reader.ReadDbase(Dbase::New(), {"a", "b"}, {"int8", "bool"})), "Dbase{a=int32:-1 b=bool:True}");
}

TEST(PacketReader, RefusesBadInputBeforeAllocating) {
    // A uint32 may take five bytes and a uint64 ten; one more is an error even if it adds nothing.
    // The buffer and array rows claim far more elements than the bytes behind them could hold.
    // Type names are case-sensitive, so Int32 is unknown.
    const std::tuple<const char*, const char*, ErrorKind, const char*> cases[] = {
        {"vuint32", "80 80 80 80 80 00", ErrorKind::BadData, "读取Uint32出错"},
        {"vint64", "80 80 80 80 80 80 80 80 80 80 00", ErrorKind::BadData, "读取Uint64出错"},
        {"buffer4", "7F FF FF FF 00", ErrorKind::IndexOutOfRange, ""},
        {"int64[]", "FF FF FF FF 0F 00", ErrorKind::IndexOutOfRange, ""},
        {"dbase", "00 02 00 0E 00 01", ErrorKind::IndexOutOfRange, ""},
        {"dbase", "00 03 00 08 05", ErrorKind::InvalidCast, ""},
        {"Int32", "00 00 00 00", ErrorKind::NotSupported, ""},
    };
    for (const auto& row : cases) {
        const auto read = [&] { PacketReader(Hex(std::get<1>(row))).Read(std::get<0>(row)); };
        const auto refuse = [&] { EXPECT_TRUE(Raises(read, std::get<2>(row), std::get<3>(row))) << std::get<1>(row); };
        // The measured part includes raising and checking the error, so the bound leaves room for
        // messages but not for a buffer of the claimed size.
        EXPECT_LT(AllocationsOf(refuse).bytes, 4096u);
    }
}

TEST(PacketCodec, ARecordFieldEndsBehindItsKeyTable) {
    PacketWriter writer;
    writer.WriteDbase(nullptr, false);
    writer.WriteDbase(Dbase::New(), false);
    // The first three bytes are the null record, a zero length and 00; the other six are the empty
    // record, a length of 4 and its content.
    EXPECT_EQ(writer.ToArray(), Hex("00 00 00 00 04 00 0E 00 01"));

    writer.WriteDbase(Dbase::New({{"hp", 1}}), true);
    writer.WriteInt32(77);
    PacketReader reader(writer.ToArray().value());
    EXPECT_EQ(Dump(reader.ReadDbase()), "Dbase{hp=int32:1}");
    // The number behind the record comes out right only if ReadDbase stops exactly at the record's
    // end.
    EXPECT_EQ(reader.ReadInt32(), 77);
}

}  // namespace
}  // namespace pyrrin
