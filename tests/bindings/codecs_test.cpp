#include "data/json.h"
#include "support/script.h"

namespace pyrrin {
namespace {

TEST(GetterBindings, AreMethodsAndStaticFunctionsWithDefaults) {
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
    Json::SetDefaultObjectType(Json::ObjectType::Record);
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

}  // namespace
}  // namespace pyrrin
