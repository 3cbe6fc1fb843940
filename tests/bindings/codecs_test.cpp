/*
 * Checks how scripts read and write data records through JSON, packets, memory buffers, scene
 * messages and files. Values mostly make a round trip: a script writes them, takes the bytes, and
 * reads them back or compares them with a fixed text. The later tests use Kind markers, which
 * attach an exact type to a plain Lua value so that nested containers and integer widths survive
 * encoding. Taking a writer's bytes also empties it, which several steps here rely on.
 */
#include "data/json.h"
#include "support/script.h"
#include "support/temp_folder.h"

namespace pyrrin {
namespace {

TEST(GetterBindings, AreMethodsAndStaticFunctionsWithDefaults) {
    // A default replaces a missing key but not a stored null, which comes back as nil. The L
    // suffix makes n an int64, so the unchecked int32 read raises an error. QueryIntArray gives
    // access to the stored array, while the list from QueryIntList is separate: the 8 is kept and
    // the added 3 is not.
    EXPECT_TRUE(test::Script().Runs(R"(
        local db = Dbase.RestoreJson('{"n":5L,"7":"seven","null":null,"ids":[1,2],"row":{"on":true}}')
        equal(db:QueryInt("n"), 5)
        equal(DbaseExtension.QueryLong(db, "missing", 9), 9)
        equal(db:QueryFloat("missing"), 0)
        equal(db:Query(7), "seven")
        equal(db:Query("n"), 5)
        equal(db:QueryString("missing", "d"), "d")
        equal(db:QueryString("null", "d"), nil)
        equal(db:QueryDbase("row"):QueryBoolean("on"), true)
        equal(DbaseExtension.Convert2Int((1 << 32) + 3), 3)
        raises("int64 as int32", db.UncheckQueryInt, db, "n")

        db:QueryIntArray("ids")[0] = 8
        db:QueryIntList("ids"):Add(3)
        equal(JsonText.Serialize(db.ids), "[8,2]")
    )"));
}

TEST(CodecBindings, PacketsCarryBytesNullsAndRecords) {
    // The number 300 is stored seven bits at a time, low bits first, as AC 02. GetArray can be
    // longer than what was written, hence the cut to Length. ToArray hands the bytes over, so a
    // second call gives nil, and the reader has to keep them alive through the garbage collection.
    // The refused Int8 leaves no byte behind, since the reader ends exactly at Length. In the
    // memory reader, the start at 4 skips the float, and Seek = 0 goes back to it.
    EXPECT_TRUE(test::Script().Runs(R"(
        local writer = PacketWriter.new("")
        writer:WriteVarLenInt32(300)
        writer:WriteBuffer("\0\255")
        writer:WriteString(nil)
        equal(writer:GetArray():sub(1, writer.Length), "\xAC\x02\x02\0\255\0\0")
        writer:WriteDbase({hp = 7}, true)
        writer:WriteUint16(9)
        raises("Int8的有限范围为[-128,127]", writer.WriteInt8, writer, 128)

        local reader = PacketReader.new(writer:ToArray())
        collectgarbage()
        equal(writer:ToArray(), nil)
        equal(reader:ReadVarLenInt32(), 300)
        equal(reader:Read("buffer"), "\0\255")
        equal(reader:ReadString(), nil)
        equal(reader:ReadDbase().hp, 7)
        equal(reader:ReadDbase(Dbase.new(), {"n"}, {"uint16"}).n, 9)
        equal(reader.Seek, reader.Length)
        raises("输入流不能为空", PacketReader.new, nil, 0, 0)

        local memory = MemoryWriter.new()
        memory:WriteFloat(1.5)
        memory:WriteDecimal(0.1)
        memory:WriteFixedFloat(Float.New(3))
        local back = MemoryReader.new(memory:ToArray(), 4, 8)
        equal(back:ReadDecimal(), 0.1)
        equal(back:ReadFixedFloat(), Float.New(3))
        back.Seek = 0
        equal(back:ReadFloat(), 1.5)
    )"));
}

TEST(CodecBindings, SceneMessagesAndDocuments) {
    // With Record as the default, objects parsed from JSON are records, so the element below has
    // QueryInt.
    Json::SetDefaultObjectType(Json::ObjectType::Record);
    // The field y is not given and comes back as 0, and the 64-bit t prints with an L.
    // SerializeUtil writes 1.5 plainly, while JsonText adds the D suffix that marks its type.
    EXPECT_TRUE(test::Script().Runs(R"(
        local bytes = MsgDesUtils.CMD_END_MOVE_SER(PacketWriter.new(""), {x = 3, p = {5, 6}, t = 9})
        equal(tostring(MsgDesUtils.CMD_END_MOVE_DESER(PacketReader.new(bytes))), '{"x":3,"y":0,"p":[5,6],"t":9L}')
        equal(MsgDesUtils.CMD_MOVE_SER(PacketWriter.new(""), {p = {}}), "\0\0")
        equal(MsgDesUtils.CMD_START_MOVE_SER(nil, Dbase.new()), nil)

        equal(SerializeUtil.Deserialize('[{"a":1}]')[0]:QueryInt("a"), 1)
        equal(SerializeUtil.Deserialize(nil), nil)
        equal(SerializeUtil.Serialize({a = 1.5}, 1), '{\n "a": 1.5\n}')
        equal(JsonText.Serialize({a = 1.5}), '{"a":1.5D}')
    )"));
}

// Gives two upper-case digits per byte with spaces between. The cast to an unsigned byte matters
// where char is signed: without it, bytes above 127 would be formatted as negative numbers.
std::string Hex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{}{:02X}", text.empty() ? "" : " ", static_cast<std::uint8_t>(byte));
    return text;
}

TEST(MarkerBindings, NestedKindsKeepEveryLevelInEveryCodec) {
    // The tagged value behind a record field's head: length, flag 0, tag 14, one entry, the key "k".
    const std::pair<const char*, const char*> cases[] = {
        {"Kind.array(Kind.array(Kind.int32))({{1}, {2, 3}})",
         "11 02 11 01 08 00 00 00 01 02 08 00 00 00 02 00 00 00 03"},
        {"Kind.list(Kind.list(Kind.int64))({{5}})", "11 01 11 01 0A 00 00 00 00 00 00 00 05"},
        {"Kind.array(Kind.IntDict)({{[3] = true}})", "11 01 10 01 03 02 01"},
        {"Kind.array(Kind.array(Kind.bytes))({{'\\1'}})", "11 01 11 01 11 01 05 01"},
    };
    test::Script lua;
    for (const auto& [marker, tagged] : cases) {
        // Doubled braces come out of fmt::format as single ones, so the script reads {k = marker}
        // with the marker's text filled in.
        const auto field = lua.Run<std::string>(fmt::format(R"(
            local writer = PacketWriter.new("")
            writer:WriteDbase({{k = {}}}, false)
            return writer:ToArray())",
                                                            marker));
        // Skips the seven bytes in front of the tagged value.
        EXPECT_EQ(Hex(field.substr(7)), tagged) << marker;
    }

    const test::TempFolder folder;
    lua.Set("path", folder / "nested");
    // The first case's value now goes through the file codec, which has a byte layout of its own.
    EXPECT_EQ(Hex(lua.Run<std::string>(R"(
        SerializeUtil.BinarySerialize(path, {k = Kind.array(Kind.array(Kind.int32))({{1}, {2, 3}})})
        return File.ReadAllBytes(path))")),
              "46 4A 53 4E 00 00 0D 01 00 00 00 10 01 00 00 00 6B 0E 0F 02 00 00 00 0E 05 01 00 00 00 01 00 00 00 "
              "0E 05 02 00 00 00 02 00 00 00 03 00 00 00");
    // Markers built by separate calls are equal when their structure is equal. Inner containers
    // index from 0 and keep their element type, so -1 is refused both on assignment and on
    // construction.
    EXPECT_TRUE(lua.Runs(R"(
        equal(tostring(Kind.array(Kind.list(Kind.int32))), "array of list of int32")
        assert(Kind.array(Kind.array(Kind.int32)) == Kind.array(Kind.array(Kind.int32)))
        assert(Kind.array(Kind.array(Kind.int32)) ~= Kind.array(Kind.array(Kind.int64)))
        local db = Dbase.new()
        db.k = Kind.list(Kind.array(Kind.uint16))({{1}, {2}})
        db.k[1][0] = 7
        raises("expected uint16, got number -1", function() db.k[1][0] = -1 end)
        raises("expected uint16, got number -1", Kind.array(Kind.array(Kind.uint16)), {{-1}})
    )"));
}

TEST(MarkerBindings, AMarkedContainerServesWhereATableDoes) {
    // The raw string needs the lua delimiter because an error text in it contains a parenthesis
    // followed by a quote, which would end a plain one. The path starts with its count, 2, and -2
    // takes five bytes because it is encoded as an unsigned 32-bit number.
    EXPECT_TRUE(test::Script().Runs(R"lua(
        local writer = PacketWriter.new("")
        MsgDesUtils.WritePathList(writer, Kind.list(Kind.int32)({1, -2}))
        equal(writer:ToArray(), "\2\1\xFE\xFF\xFF\xFF\x0F")
        equal(Utils2.CalcDbaseValue(Kind.Dbase({a = 2, b = 3})), 5)
        equal(Utils2.SafeGetIndex(Kind.array(Kind.IntDict)({{[1] = "a"}}), 0)[1], "a")
        equal(Dbase.new(Kind.StringDict({a = 1})).a, 1)
        local dots = MultiRedPot.new(4)
        dots:SetBits(3, true)
        assert(dots:ExistBit(Kind.list(Kind.int32)({0, 3})))
        writer:WriteBuffer(Kind.bytes("\0\255"))
        equal(writer:ToArray(), "\2\0\255")
        raises("bad argument #1 (expected Dbase, got List)", Utils2.CalcDbaseValue, Kind.list(Kind.int32)({1}))
        raises("expected int32, got int64 4294967296)", Utils2.GetIntValue, 1, Kind.int64(1 << 32), 1)
    )lua"));
}

}  // namespace
}  // namespace pyrrin
