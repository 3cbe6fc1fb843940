/*
 * Cuts the received byte stream into packets and delivers whole messages to the listener.
 * ParseReceivedData walks the window, and ProcessPacket sorts each packet into an ordinary
 * message, a keep-alive or a piece of a split message, which multiInfo_ gathers until its last
 * chunk. Malformed input ends in Fail, whose exception leaves ParseReceivedData.
 */
#include "net/rpc/rpc_receiver.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/packet_reader.h"
#include "services/compress_util.h"

namespace pyrrin {

RpcReceiver::RpcReceiver(Listener& listener, int maxRecvPktLen)
    : listener_(listener),
      maxRecvPktLen_(RpcPacket::InitialLimit(maxRecvPktLen)),
      replacedMaxRecvPktLen_(maxRecvPktLen_),
      window_(maxRecvPktLen_) {}

void RpcReceiver::ParseReceivedData(std::size_t count) {
    seek_ += count;
    // A new limit takes effect only here, before any span into the window exists, because resizing
    // can move its storage.
    if (const int limit = replacedMaxRecvPktLen_; limit != maxRecvPktLen_) ReplaceWindowCapacity(limit);

    ByteSpan rest = ByteSpan(window_).first(seek_);
    // Fewer than 4 bytes await 4, which ends the loop. If 30 bytes hold a packet of 17 and the
    // start of one of 20, the first is processed and 13 bytes move to the front for the next call.
    for (std::size_t length = 0; (length = AwaitedLength(rest)) <= rest.size(); rest = rest.subspan(length)) {
        ProcessPacket(rest.first(length));
    }
    std::memmove(window_.data(), rest.data(), rest.size());
    seek_ = rest.size();
}

void RpcReceiver::ReplaceWindowCapacity(int limit) {
    // cmp_less compares by value, so a negative limit also counts as too small instead of turning
    // into a huge unsigned number.
    if (std::cmp_less(limit, seek_)) Raise(ErrorKind::InvalidOperation, "新窗口的大小无法装下已有数据.");
    // There is always room for a prefix, so that too small a limit shows as a length fault. No packet needs more
    // than the upper bound.
    window_.resize(std::clamp(limit, RpcPacket::LEN_STATE_1, RpcPacket::ALLOWED_MAX_PACKET_LEN));
    maxRecvPktLen_ = limit;
}

std::size_t RpcReceiver::AwaitedLength(ByteSpan bytes) const {
    if (bytes.size() < RpcPacket::LEN_STATE_1) return RpcPacket::LEN_STATE_1;
    if (bytes[0] != RpcPacket::SYN_CODE1 || bytes[1] != RpcPacket::SYN_CODE2) Fail("同步消息头'QK'失败", "数据包失序");

    // High byte first: 1 and 2 mean 258. The limit covers the prefix too, so 8192 allows a body of
    // 8188.
    const int bodyLen = bytes[2] << 8 | bytes[3];
    if (bodyLen + RpcPacket::LEN_STATE_1 > maxRecvPktLen_) {
        Fail(fmt::format("接收到的数据包长度为{}, 超过了允许接收最大长度{}", bodyLen + 2, maxRecvPktLen_),
             "数据包长度异常失序");
    }
    return bodyLen + RpcPacket::LEN_STATE_1;
}

void RpcReceiver::ProcessPacket(ByteSpan packet) {
    listener_.OnPacket(packet);
    PacketReader body(packet.subspan(RpcPacket::LEN_STATE_1));
    const RpcHeader header = RpcHeader::Read(body);
    const ByteSpan args = packet.last(body.Remaining());
    // A response reads as id 0 and so never lands here.
    if (header.msgID >= MsgID::REVERSED_MSG_ID) return ProcessReserverdMsg(header.msgID, args);

    // A lone zero byte stands for null arguments.
    const bool isNullMarker = args.size() == 1 && args[0] == 0;
    Deliver(header, isNullMarker ? ByteSpan() : args);
}

void RpcReceiver::ProcessReserverdMsg(std::uint16_t msgID, ByteSpan args) {
    switch (msgID) {
    case MsgID::CMD_PREPARE_MULTI_PACKET: return BeginSplitMessage(args);
    case MsgID::CMD_SEND_MULTI_PACKET: return AddChunk(args);
    case MsgID::CMD_KEEP_ALIVE: return listener_.OnKeepAliveRequest();
    case MsgID::MSG_KEEP_ALIVE: return listener_.OnKeepAliveReply();
    default: return listener_.LogInfo(fmt::format("预留MsgID:{}尚未注册", msgID));
    }
}

void RpcReceiver::BeginSplitMessage(ByteSpan announcement) {
    if (multiInfo_) Fail("上一次的批量包发送尚未完成");
    PacketReader reader(announcement);
    // This is the header of the whole message; the one on the packet only named the announcement.
    const RpcHeader header = RpcHeader::Read(reader);
    const std::int32_t totalTimes = reader.ReadInt32();
    const std::int32_t totalLen = reader.ReadInt32();
    if (totalLen < 0 || totalLen > RpcPacket::MAX_BODY_LEN) Fail(fmt::format("批量包的长度为:{} ，直接丢弃", totalLen));
    if (totalTimes <= 0) Fail(fmt::format("a split message announces {} chunks", totalTimes));

    multiInfo_ = MultiPacketInfo{header, totalTimes, static_cast<std::size_t>(totalLen)};
    multiInfo_->datas.reserve(multiInfo_->totalLen);
}

void RpcReceiver::AddChunk(ByteSpan chunk) {
    if (!multiInfo_) Fail("CMD_PREPARE_MULTI_PACKET尚未接收到");
    auto& [header, missingChunks, totalLen, datas] = *multiInfo_;
    // The gathered bytes never exceed totalLen, so the subtraction cannot wrap.
    if (chunk.size() > totalLen - datas.size()) {
        Fail(fmt::format("无法保存长度为:{}的数据包，抛弃数据。（当前位置:{}，总长度:{}）", chunk.size(), datas.size(),
                         totalLen));
    }
    datas.insert(datas.end(), chunk.begin(), chunk.end());
    if (--missingChunks > 0) return;

    if (datas.size() < totalLen) Fail(fmt::format("a split message ends after {} of {} bytes", datas.size(), totalLen));
    Deliver(header, datas);
    // Comes after the delivery, because header and datas refer into multiInfo_.
    multiInfo_.reset();
}

void RpcReceiver::Deliver(const RpcHeader& header, ByteSpan args) {
    // For a split message this runs on the joined chunks, as they are compressed as a whole.
    if (args.empty() || !RpcPacket::IsCompressed(header.ctrlWord)) return listener_.OnMessage(header, args);
    // No sender may send more than the largest message, so a body that would expand past it is malformed.
    listener_.OnMessage(header, CompressUtil::ArchiveGZipDecompressUpTo(args, RpcPacket::MAX_BODY_LEN));
}

// Does not return, so code after a failed check can rely on it. The log line stays in the log; the
// description becomes the connection's close reason.
void RpcReceiver::Fail(std::string_view logLine, const char* description) const {
    listener_.LogInfo(logLine);
    throw ProtocolFault(description);
}

}  // namespace pyrrin
