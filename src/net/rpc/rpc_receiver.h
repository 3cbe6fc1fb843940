#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <string_view>

#include "net/rpc/rpc_packet.h"

namespace pyrrin {

/// The peer broke the protocol. The message is the description that the connection closes with.
class ProtocolFault : public Error {
public:
    explicit ProtocolFault(const std::string& description) : Error(ErrorKind::BadData, description) {}
};

/// Cuts a byte stream into packets and puts split messages together. It knows nothing of sockets.
class RpcReceiver {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// Each whole packet, before it is decoded.
        virtual void OnPacket(ByteSpan packet) = 0;
        /// `args` is already expanded, is empty for a message without arguments, and lasts for the call.
        virtual void OnMessage(const RpcHeader& header, ByteSpan args) = 0;
        virtual void OnKeepAliveRequest() = 0;
        virtual void OnKeepAliveReply() = 0;
        virtual void LogInfo(std::string_view msg) const = 0;
    };

    RpcReceiver(Listener& listener, int maxRecvPktLen);

    /// Any thread may call it. The limit holds from the next ParseReceivedData, for the bytes of that call too.
    void SetMaxRecvPktLen(int len) { replacedMaxRecvPktLen_ = len; }

    /// Where the next bytes of the stream go. Never empty.
    std::span<std::uint8_t> FreeSpace() { return std::span(window_).subspan(seek_); }

    /// Takes `count` bytes that were put into FreeSpace. After any exception the stream is lost.
    void ParseReceivedData(std::size_t count);

private:
    struct MultiPacketInfo {
        RpcHeader header;
        std::int32_t missingChunks = 0;
        std::size_t totalLen = 0;
        Bytes datas;
    };

    void ReplaceWindowCapacity(int limit);
    /// The length of the packet that `bytes` begins, or of its prefix while that is incomplete.
    std::size_t AwaitedLength(ByteSpan bytes) const;
    void ProcessPacket(ByteSpan packet);
    void ProcessReserverdMsg(std::uint16_t msgID, ByteSpan args);
    void BeginSplitMessage(ByteSpan announcement);
    void AddChunk(ByteSpan chunk);
    void Deliver(const RpcHeader& header, ByteSpan args);
    [[noreturn]] void Fail(std::string_view logLine, const char* description = "处理数据包异常") const;

    Listener& listener_;
    int maxRecvPktLen_;
    std::atomic<int> replacedMaxRecvPktLen_;
    Bytes window_;
    std::size_t seek_ = 0;  ///< The end of the received bytes, which start with an incomplete packet.
    std::optional<MultiPacketInfo> multiInfo_;
};

}  // namespace pyrrin
