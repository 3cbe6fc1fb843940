#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace pyrrin {

class PacketReader;
class PacketWriter;

/// The message ids that the transport keeps for itself.
struct MsgID {
    static constexpr std::uint16_t REVERSED_MSG_ID = 65435;  ///< The first of them.
    static constexpr std::uint16_t CMD_PREPARE_MULTI_PACKET = 65435;
    static constexpr std::uint16_t CMD_SEND_MULTI_PACKET = 65436;
    static constexpr std::uint16_t CMD_KEEP_ALIVE = 65437;
    static constexpr std::uint16_t MSG_KEEP_ALIVE = 65438;
};

/// What stands before the arguments, in a packet and again in the announcement of a split message.
struct RpcHeader {
    std::uint8_t ctrlWord = 0;
    std::int32_t cookie = 0;  ///< 0 is not on the wire.
    std::uint16_t msgID = 0;  ///< A response has none, and reads as 0.

    static RpcHeader Read(PacketReader& reader);
    void Write(PacketWriter& writer) const;
};

/// The framing of docs/formats/rpc.md.
struct RpcPacket {
    static constexpr std::uint8_t SYN_CODE1 = 'Q';
    static constexpr std::uint8_t SYN_CODE2 = 'K';
    /// The sync bytes and the body length.
    static constexpr int LEN_STATE_1 = 4;

    static constexpr std::uint8_t CTRL_WORD_RESPONSE_BIT = 1;
    static constexpr std::uint8_t CTRL_WORD_COMPRESS_BIT = 2;
    static constexpr std::uint8_t CTRL_NO_COOKIE_BIT = 4;

    static constexpr int DEFAULT_MAX_PACKET_LEN = 8192;
    static constexpr int ALLOWED_MAX_PACKET_LEN = 131072;
    /// The largest header takes 11 bytes, but peers size their chunks with 13.
    static constexpr int MAX_HEADER_LEN = 13;
    static constexpr int MAX_BODY_LEN = 1048576;
    static constexpr int COMPRESS_THRESHOLD = 3000;

    static void SetResponse(std::uint8_t& ctrlWord) { ctrlWord |= CTRL_WORD_RESPONSE_BIT; }
    static void SetCompress(std::uint8_t& ctrlWord) { ctrlWord |= CTRL_WORD_COMPRESS_BIT; }
    static void SetNoCookie(std::uint8_t& ctrlWord) { ctrlWord |= CTRL_NO_COOKIE_BIT; }
    static bool IsResponse(std::uint8_t ctrlWord) { return (ctrlWord & CTRL_WORD_RESPONSE_BIT) != 0; }
    static bool IsCompressed(std::uint8_t ctrlWord) { return (ctrlWord & CTRL_WORD_COMPRESS_BIT) != 0; }
    static bool IsNoCookie(std::uint8_t ctrlWord) { return (ctrlWord & CTRL_NO_COOKIE_BIT) != 0; }

    /// The limit in force for one given at a connection's creation.
    static int InitialLimit(int requested);

    /// One packet. A body beyond 65,535 bytes raises.
    static Bytes PacketMessage(const RpcHeader& header, std::optional<ByteSpan> args);
    /// The announcement of a split message, then its chunks.
    static std::vector<Bytes> SplitMessage(const RpcHeader& header, ByteSpan args, std::size_t chunkLen);

    /// Hexadecimal, sixteen bytes to a line.
    static std::string BuildPacketString(ByteSpan packet);
};

}  // namespace pyrrin
