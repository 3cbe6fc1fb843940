#pragma once

#include <optional>

#include "data/packet_reader.h"
#include "data/packet_writer.h"

namespace pyrrin {

/// The fixed layouts of scene and room messages (docs/formats/scene_messages.md). Scripts register these with the
/// network layer under message ids of their own choosing.
struct MsgDesUtils {
    /// Every message reader gives null for an empty body.
    static DbasePtr MSG_APPEAR_DESER(PacketReader& reader);
    static DbasePtr MSG_APPEAR_LIST_DESER(PacketReader& reader);
    static DbasePtr MSG_DISAPPEAR_DESER(PacketReader& reader);
    /// Unlike the appear list it gives null for a count of 0.
    static DbasePtr MSG_DISAPPEAR_LIST_DESER(PacketReader& reader);
    static DbasePtr MSG_MOVE_DESER(PacketReader& reader);
    static DbasePtr MSG_START_MOVE_DESER(PacketReader& reader) { return MSG_MOVE_DESER(reader); }
    static DbasePtr MSG_END_MOVE_DESER(PacketReader& reader) { return MSG_MOVE_DESER(reader); }
    static DbasePtr MSG_RELOCATE_DESER(PacketReader& reader) { return MSG_MOVE_DESER(reader); }
    static DbasePtr MSG_REFRESH_CHANGESET_DESER(PacketReader& reader);
    static DbasePtr MSG_ENTER_ROOM_DESER(PacketReader& reader);
    static DbasePtr MSG_LEAVE_ROOM_DESER(PacketReader& reader);
    static DbasePtr MSG_ROOM_TALK(PacketReader& reader);

    static DbasePtr CMD_MOVE_DESER(PacketReader& reader);
    static DbasePtr CMD_START_MOVE_DESER(PacketReader& reader);
    static DbasePtr CMD_END_MOVE_DESER(PacketReader& reader);
    static DbasePtr CMD_CHANGE_MOVE_DESER(PacketReader& reader) { return CMD_END_MOVE_DESER(reader); }

    /// Each takes everything out of the writer, so pass an empty one. Without a writer CMD_MOVE_SER raises and the
    /// others give null.
    static std::optional<Bytes> CMD_MOVE_SER(PacketWriter* writer, const Dbase& args);
    static std::optional<Bytes> CMD_START_MOVE_SER(PacketWriter* writer, const Dbase& args);
    static std::optional<Bytes> CMD_END_MOVE_SER(PacketWriter* writer, const Dbase& args);
    static std::optional<Bytes> CMD_CHANGE_MOVE_SER(PacketWriter* writer, const Dbase& args) {
        return CMD_END_MOVE_SER(writer, args);
    }

    /// Up to 127 int32 steps can be written, but a path of more than 100 is skipped and read as null.
    static void WritePathList(PacketWriter& writer, const ValueList& path);
    static ValueListPtr ReadPathList(PacketReader& reader);

    static DbasePtr ReadMsgAppearData(PacketReader& reader);
    static DbasePtr ReadDisappearData(PacketReader& reader);
};

}  // namespace pyrrin
