/*
 * Writes a fixed sequence of elements, reads it back and logs what differs. The format has no
 * tags, so the reads must keep the order and types of the writes. A mismatch does not stop the
 * run, though a read that raises does.
 */
#include <numeric>

#include "data/packet_reader.h"
#include "data/packet_writer.h"
#include "log/log_mgr.h"

namespace pyrrin {

void PacketWriter::Test() {
    const auto check = [](bool matches, std::string_view line) {
        if (!matches) LogMgr::I().Debug(line);
    };
    LogMgr::I().Debug("PacketTest.");

    Bytes arr(100);
    // The bytes run from 0 to 99, all different, so a shifted buffer shows up as well as a damaged
    // one.
    std::iota(arr.begin(), arr.end(), std::uint8_t{0});
    // One byte of room makes the first WriteInt32 outgrow the buffer, which exercises growth too.
    PacketWriter writer(Bytes(1));
    writer.WriteInt32(1000000);
    writer.WriteInt32(-1000000);
    writer.WriteBool(true);
    writer.WriteBool(false);
    writer.WriteBuffer(arr);
    writer.WriteBuffer2(arr);
    writer.WriteBuffer4(arr);
    writer.WriteString("End");

    const auto checkBuffer = [&](const std::optional<Bytes>& read, std::string_view line) {
        // Logs once per wrong byte, so a null buffer gives 100 lines.
        for (std::size_t i = 0; i < arr.size(); ++i) check(read && i < read->size() && (*read)[i] == arr[i], line);
    };
    PacketReader reader(writer.ToArray().value());
    check(reader.ReadInt32() == 1000000, "writer.WriteInt32(1000000)");
    check(reader.ReadInt32() == -1000000, "writer.WriteInt32(-1000000)");
    check(reader.ReadBool(), "writer.WriteBool(true)");
    check(!reader.ReadBool(), "writer.WriteBool(false)");
    checkBuffer(reader.ReadBuffer(), "writer.WriteBuffer(arr)");
    checkBuffer(reader.ReadBuffer2(), "writer.WriteBuffer2(arr)");
    checkBuffer(reader.ReadBuffer4(), "writer.WriteBuffer4(arr)");
    check(reader.ReadString() == "End", "writer.WriteString(\"End\")");
}

}  // namespace pyrrin
