/*
 * Offers the same bytes to ten message readers, catching refusals inside the loop so that one does
 * not keep the input from the rest.
 */
#include "data/msg_des_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pyrrin;
    for (const auto read :
         {MsgDesUtils::MSG_APPEAR_DESER, MsgDesUtils::MSG_APPEAR_LIST_DESER, MsgDesUtils::MSG_DISAPPEAR_LIST_DESER,
          MsgDesUtils::MSG_MOVE_DESER, MsgDesUtils::MSG_REFRESH_CHANGESET_DESER, MsgDesUtils::MSG_ENTER_ROOM_DESER,
          MsgDesUtils::MSG_LEAVE_ROOM_DESER, MsgDesUtils::MSG_ROOM_TALK, MsgDesUtils::CMD_MOVE_DESER,
          MsgDesUtils::CMD_END_MOVE_DESER}) {
        try {
            // A new reader starts at the first byte, wherever the previous one stopped.
            PacketReader reader(ByteSpan(data, size));
            read(reader);
        } catch (const Error&) {
            // Refusing the input is no fault.
        }
    }
    return 0;
}
