/*
 * Writes and reads the message header and frames messages as packets: two sync bytes, a 16-bit
 * body length, the header, then the arguments. SplitMessage builds on PacketMessage, wrapping its
 * announcement and each chunk as the arguments of a reserved message.
 */
#include "net/rpc/rpc_packet.h"

#include <algorithm>

#include "data/packet_reader.h"
#include "data/packet_writer.h"

namespace pyrrin {

RpcHeader RpcHeader::Read(PacketReader& reader) {
    RpcHeader header{.ctrlWord = static_cast<std::uint8_t>(reader.ReadUint8())};
    if (!RpcPacket::IsNoCookie(header.ctrlWord)) header.cookie = reader.ReadInt32();
    if (!RpcPacket::IsResponse(header.ctrlWord)) header.msgID = static_cast<std::uint16_t>(reader.ReadUint16());
    return header;
}

// The no-cookie bit is set on a copy of the control word. Read relies on it to know whether four
// cookie bytes follow.
void RpcHeader::Write(PacketWriter& writer) const {
    std::uint8_t control = ctrlWord;
    if (cookie == 0) RpcPacket::SetNoCookie(control);
    writer.WriteUint8(control);
    if (cookie != 0) writer.WriteInt32(cookie);
    if (!RpcPacket::IsResponse(control)) writer.WriteUint16(msgID);
}

int RpcPacket::InitialLimit(int requested) {
    // 0 gives 8192, 200000 gives 131072, and 100 stays 100.
    return requested <= 0 ? DEFAULT_MAX_PACKET_LEN : std::min(requested, ALLOWED_MAX_PACKET_LEN);
}

Bytes RpcPacket::PacketMessage(const RpcHeader& header, std::optional<ByteSpan> args) {
    PacketWriter& writer = PacketWriter::CurWriter();
    writer.SetSeek(LEN_STATE_1);
    header.Write(writer);
    writer.WritePureBuffer(args);

    // The length is known only now, so the prefix is filled in last. Ten argument bytes without a
    // cookie make a body of 13 under a message id.
    writer.SetSeek(0);
    writer.WriteUint8(SYN_CODE1);
    writer.WriteUint8(SYN_CODE2);
    writer.WriteUint16(writer.Length() - LEN_STATE_1);
    return *writer.ToArray();
}

std::vector<Bytes> RpcPacket::SplitMessage(const RpcHeader& header, ByteSpan args, std::size_t chunkLen) {
    PacketWriter& writer = PacketWriter::CurWriter();
    header.Write(writer);
    // Rounds up, so chunkLen must be above 0: 20000 bytes in chunks of 8179 make 3, the last of
    // 3642.
    writer.WriteInt32(static_cast<std::int32_t>((args.size() + chunkLen - 1) / chunkLen));
    writer.WriteInt32(static_cast<std::int32_t>(args.size()));
    const Bytes announcement = *writer.ToArray();

    std::vector<Bytes> packets;
    packets.push_back(PacketMessage({.msgID = MsgID::CMD_PREPARE_MULTI_PACKET}, announcement));
    while (!args.empty()) {
        const ByteSpan chunk = args.first(std::min(chunkLen, args.size()));
        packets.push_back(PacketMessage({.msgID = MsgID::CMD_SEND_MULTI_PACKET}, chunk));
        args = args.subspan(chunk.size());
    }
    return packets;
}

std::string RpcPacket::BuildPacketString(ByteSpan packet) {
    std::string text;
    for (std::size_t i = 0; i < packet.size(); ++i)
        text += fmt::format("{:02X}{}", packet[i], i % 16 == 15 ? '\n' : ' ');
    return text;
}

}  // namespace pyrrin
