/*
 * Checks the scene message readers and the move command writers against literal packet bytes. A
 * body given as hex goes through a PacketReader into one of the MsgDesUtils functions, and the
 * resulting record is compared as JSON text, which also fixes the order of its fields. The writers
 * are checked the other way round, from a record to bytes, and the last test joins both
 * directions.
 */
#include "data/msg_des_utils.h"

#include <gtest/gtest.h>

#include "support/errors.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

using Msg = MsgDesUtils;
using Reader = DbasePtr (*)(PacketReader&);

std::string ReadAll(Reader read, const Bytes& body) {
    PacketReader reader(body);
    std::string json = Dbase::SaveJson(read(reader));
    // A reader that stops early or misjudges a field's width could still give plausible JSON, so
    // the body must also be used up. The JSON is printed to show where reading stopped.
    EXPECT_EQ(reader.Remaining(), 0u) << json;
    return json;
}

TEST(SceneMessages, AnAppearRecordGoesOnByItsType) {
    // A text has its length in front, and a length of zero is followed by one more byte: 00 01 is
    // an empty text and 00 00 is null. So in the first row FF FF is the title, 00 01 the empty
    // title_name and the last 00 followPet. For type 7 a null protect ends the record, while an
    // empty one lets the remaining fields follow. Types 10 and -1 add nothing to the common head.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "01 6E 01 00 02 FF FF 00 01 00",
         R"(,"name":"n","gender":1,"level":2,"title":-1,"title_name":"","followPet":false)"},
        {1, "01 6E 01 00 02 00 03 00 00 01 01 70 01 69 00 00 00 04 00 00 00 05 00 00 00 06",
         R"(,"name":"n","gender":1,"level":2,"title":3,"title_name":null,"followPet":true,)"
         R"("petName":"p","petIcon":"i","petLevel":4,"petQuality":5,"petGrade":6)"},
        {2, "01 6E 01 6F 03 01 69", R"(,"name":"n","owner":"o","title":3,"icon":"i")"},
        {3, "01 6E 01 6F 01 00 04", R"(,"name":"n","owner":"o","floor":256,"no":4)"},
        {4, "01 6E 01 00 02 03", R"(,"name":"n","title":1,"level":2,"char":3)"},
        {5, "01 6E 01 6F 00 00 00 07", R"(,"name":"n","owner":"o","classId":7)"},
        {6, "00 00 00 07 01 6E", R"(,"classId":7,"name":"n")"},
        {7, "00 00", R"(,"protect":null)"},
        {7, "00 01 01 02 03 04 05",
         R"(,"protect":"","level":1,"start_time":2L,"snatch_value":3L,"last_snatch_time":4L,"snatch_times":5)"},
        {8, "01 02 03 01 6E", R"(,"level":1,"appear_time":2L,"state":3,"name":"n")"},
        {9, "01 02", R"(,"level":1,"appearTime":2L)"},
        {13, "01 6E 01 00 02 00 03 01 74 01 73",
         R"(,"name":"n","gender":1,"level":2,"title":3,"title_name":"t","shadow":"s")"},
        {10, "", ""},
        {-1, "", ""},
    };
    for (const auto& [type, hex, rest] : cases) {
        // The mask turns -1 into the single byte FF, which the reader has to take as signed to
        // give -1 back.
        EXPECT_EQ(ReadAll(Msg::MSG_APPEAR_DESER, Hex(fmt::format("01 67 {:02X} 01 02 00 {}", type & 0xFF, hex))),
                  fmt::format(R"({{"guid":"g","type":{},"x":1,"y":2{}}})", type, rest));
    }
}

TEST(SceneMessages, EachReaderTakesItsLayoutAndGivesNullForAnEmptyBody) {
    // A flag byte says whether the optional tail follows: 01 03 04 after the position gives tx and
    // ty, and 00 ends the record. An empty appear list stays a list, but an empty disappear list
    // becomes null. A path count of FF stands for a null path, and t still follows it.
    const std::tuple<Reader, const char*, const char*> cases[] = {
        {Msg::MSG_APPEAR_DESER, "01 67 00 01 02 01 03 04", R"({"guid":"g","type":0,"x":1,"y":2,"tx":3,"ty":4})"},
        {Msg::MSG_APPEAR_LIST_DESER, "01 01 67 00 01 02 00", R"({"list":[{"guid":"g","type":0,"x":1,"y":2}]})"},
        {Msg::MSG_APPEAR_LIST_DESER, "00", R"({"list":[]})"},
        {Msg::MSG_DISAPPEAR_DESER, "01 67", R"({"guid":"g"})"},
        {Msg::MSG_DISAPPEAR_LIST_DESER, "02 01 67 01 68", R"({"list":[{"guid":"g"},{"guid":"h"}]})"},
        {Msg::MSG_DISAPPEAR_LIST_DESER, "00", "null"},
        {Msg::MSG_RELOCATE_DESER, "01 67 AC 02 01", R"({"guid":"g","x":300,"y":1})"},
        {Msg::MSG_REFRESH_CHANGESET_DESER, "01 67 00 04 00 0E 00 01", R"({"guid":"g","data":{}})"},
        {Msg::MSG_ENTER_ROOM_DESER, "07 01 69 01 02 00 00 00",
         R"({"classId":7,"index":"i","x":1,"y":2,"extraData":null})"},
        {Msg::MSG_LEAVE_ROOM_DESER, "07 01 69", R"({"classId":7,"index":"i"})"},
        {Msg::MSG_ROOM_TALK, "01 67 00 02 68 69", R"({"guid":"g","content":"hi"})"},
        {Msg::CMD_MOVE_DESER, "02 05 06 09", R"({"p":[5,6],"t":9L})"},
        {Msg::CMD_MOVE_DESER, "FF 09", R"({"p":null,"t":9L})"},
        {Msg::CMD_CHANGE_MOVE_DESER, "01 02 00", R"({"x":1,"y":2})"},
        {Msg::CMD_END_MOVE_DESER, "01 02 01 00 09", R"({"x":1,"y":2,"p":[],"t":9L})"},
    };
    for (const auto& [read, hex, json] : cases) {
        EXPECT_EQ(ReadAll(read, Hex(hex)), json);
        EXPECT_EQ(ReadAll(read, {}), "null");
    }
}

TEST(SceneMessages, WritesMoveCommands) {
    PacketWriter writer;
    // One writer serves all these calls, so each result must hold just the bytes of its own
    // command. Absent coordinates are written as 0. A y of -1 takes five bytes, FF FF FF FF 0F,
    // and the 00 behind it says that no path follows.
    EXPECT_EQ(Msg::CMD_START_MOVE_SER(&writer, Dbase()), Hex("00 00"));
    EXPECT_EQ(Msg::CMD_END_MOVE_SER(&writer, *Dbase::New({{"x", 3}, {"y", -1}})), Hex("03 FF FF FF FF 0F 00"));
    EXPECT_EQ(Msg::CMD_CHANGE_MOVE_SER(&writer, *Dbase::RestoreJson(R"({"p":[5],"t":9})")), Hex("00 00 01 01 05 09"));
    EXPECT_EQ(Msg::CMD_END_MOVE_SER(nullptr, Dbase()), std::nullopt);
    EXPECT_RAISES(Msg::CMD_MOVE_SER(&writer, Dbase()), ErrorKind::NullValue);
}

TEST(SceneMessages, AnOverlongPathIsSkippedAsAWhole) {
    const auto command = [](int steps) {
        const DbasePtr args = Dbase::New({{"p", ValueList::ListOf(std::vector<int>(steps, 300))}, {"t", 9}});
        return Msg::CMD_MOVE_SER(&PacketWriter::CurWriter(), *args).value();
    };
    // The value 300 takes two bytes, AC 02, so skipping one byte per step would land inside the
    // path and give a wrong t. At 101 steps the path is dropped but its bytes are still passed
    // over. At 128 the count no longer fits a signed byte, and writing fails.
    EXPECT_TRUE(ReadAll(Msg::CMD_MOVE_DESER, command(100)).ends_with(R"(300],"t":9L})"));
    EXPECT_EQ(ReadAll(Msg::CMD_MOVE_DESER, command(101)), R"({"p":null,"t":9L})");
    EXPECT_RAISES(command(128), ErrorKind::InvalidArgument);
}

}  // namespace
}  // namespace pyrrin
