#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "base/locked_event.h"
#include "data/value.h"
#include "net/rpc/rpc_receiver.h"

namespace pyrrin {

class RpcConnection;
class SocketChannel;
struct TcpSocket;

using RpcConnectionPtr = std::shared_ptr<RpcConnection>;

/// One live TCP connection. Any thread may send on it or close it. It stays registered, and so alive, until it is
/// closed; what it has to report goes through the Scheduler to the three class-wide events.
class RpcConnection final : public std::enable_shared_from_this<RpcConnection>, private RpcReceiver::Listener {
public:
    using Args = std::optional<ByteSpan>;
    using Description = std::optional<std::string>;

    static constexpr int INVALID_CONNECTION_ID = -1;
    static constexpr int MAX_CONNECTION = 100;
    static constexpr int ATTRIB_KEEP_ALIVE = 1;
    static constexpr int ATTRIB_DEBUG_CLIENT = 2;   ///< Logs every packet, whatever it holds, at debug level.
    static constexpr int KEEP_ALIVE_INTERVAL = 10;  ///< Seconds.
    static constexpr int NETWORK_DEAD_TIME = 180;   ///< Seconds.

    /// Connection, whether the peer or a fault closed it, description.
    using LostEvent = LockedEvent<const RpcConnectionPtr&, bool, const Description&>;
    /// Connection, cookie, message id, arguments.
    using MsgEvent = LockedEvent<const RpcConnectionPtr&, std::int32_t, std::uint16_t, const DbasePtr&>;
    /// Connection, cookie, arguments.
    using ResponseEvent = LockedEvent<const RpcConnectionPtr&, std::int32_t, const DbasePtr&>;

    static LostEvent& OnConnectionLost();
    static MsgEvent& OnMsgArrived();
    static ResponseEvent& OnResponseArrived();

    /// Wraps a connected socket. Limits of 0 or less are the default. Null, with a log line, when the registry is
    /// full or the socket is no longer connected. The connection receives nothing until SetCanReceive.
    static RpcConnectionPtr Create(std::unique_ptr<TcpSocket> socket, int maxSendPktLen = 0, int maxRecvPktLen = 0);
    static RpcConnectionPtr GetRpcConnection(int id);
    static void RemoveConn(const RpcConnection* connection);

    ~RpcConnection() override;

    int ConnID() const { return connId_; }
    /// "address:port".
    const std::string& LocalAddr() const { return localAddr_; }
    const std::string& RemoteAddr() const { return remoteAddr_; }
    bool IsConnected() const;

    int Attrib() const { return attrib_; }
    void SetAttrib(int attrib) { attrib_ = attrib; }

    bool CanReceive() const;
    void SetCanReceive(bool canReceive);
    /// Neither is clamped. Under a send limit of 13 or less, sending arguments raises.
    void SetMaxRecvPktLen(int len) { receiver_.SetMaxRecvPktLen(len); }
    void SetMaxSendPktLen(int len) { maxSendPktLen_ = len; }

    void Dispose(const Description& desc) { DoDispose(false, desc); }
    /// Closes and reports, once.
    void DoDispose(bool passive, const Description& desc) { Close(passive, desc, desc.value_or("")); }
    std::string GetLastDisposeDesc() const;

    /// These do nothing on a closed connection. Arguments beyond 1 MiB are dropped with a log line.
    void SendMessage(std::int32_t cookie, std::uint16_t msgID, Args args, bool compress);
    void SendMessage(std::int32_t cookie, std::uint16_t msgID, const DbasePtr& args, bool compress);
    void SendMessage(std::uint16_t msgID, Args args, bool compress) { SendMessage(0, msgID, args, compress); }
    void SendMessage(std::uint16_t msgID, const DbasePtr& args, bool compress) {
        SendMessage(0, msgID, args, compress);
    }
    /// `msgId` only picks the serializer. The cookie must be above 0.
    void SendResponse(std::uint16_t msgId, std::int32_t cookie, Args response, bool compress);
    void SendResponse(std::uint16_t msgId, std::int32_t cookie, const DbasePtr& response, bool compress);

    static std::optional<Bytes> SerializeArgs(std::uint16_t msgId, const DbasePtr& args);
    static DbasePtr DeserializeArgs(std::uint16_t msgID, ByteSpan bytes);

    /// Starts or pauses the thread that calls DoScan. Requests of the peer are answered either way.
    static void SetKeepAlive(bool enabled);
    /// Can switch scanning on, but never off.
    static void SetKeepAliveMixed(bool enabled);
    static bool IsKeepAliveEnabled();
    /// One pass: asks every connection that takes part for a sign of life, and closes the dead ones.
    static void DoScan();

    /// Whether this connection takes part, as every new one does.
    bool HasKeepAliveAttrib() const { return (attrib_ & ATTRIB_KEEP_ALIVE) != 0; }
    void SetKeepAliveAttrib(bool enable);
    /// This connection's step of a pass. False when it is dead.
    bool KeepAlive();
    std::int64_t LastSendKeepAliveTick() const { return lastSendKeepAliveTick_; }
    std::int64_t LastRecvKeepAliveRespTick() const { return lastRecvKeepAliveRespTick_; }
    /// The wall clock in whole seconds.
    static std::int64_t GetTickCount();

    /// Both log at debug level, after the two addresses.
    void LogDebug(std::string_view msg) const;
    void LogInfo(std::string_view msg) const override { LogDebug(msg); }

private:
    friend class SocketChannel;

    RpcConnection(std::unique_ptr<TcpSocket> socket, int maxSendPktLen, int maxRecvPktLen);

    void Close(bool passive, const Description& desc, const std::string& keptDesc);
    void CloseOnFailure(const std::exception& exception);
    void OnSocketError(std::error_code error);
    void OnReceived(std::size_t count);
    /// Logs only for a debug client.
    void Trace(std::string_view msg) const;
    void TracePacket(std::string_view direction, ByteSpan packet) const;

    void OnPacket(ByteSpan packet) override { TracePacket("Receive:", packet); }
    void OnMessage(const RpcHeader& header, ByteSpan args) override;
    void OnKeepAliveRequest() override { SendMessage(MsgID::MSG_KEEP_ALIVE, std::nullopt, false); }
    void OnKeepAliveReply() override { lastRecvKeepAliveRespTick_ = GetTickCount(); }
    void Announce(const RpcHeader& header, const DbasePtr& args);

    void PreprocessAndSend(RpcHeader header, Args args, bool compress);
    void Send(std::span<Bytes> packets);

    const int connId_;
    const std::string localAddr_;
    const std::string remoteAddr_;
    const std::unique_ptr<SocketChannel> channel_;
    RpcReceiver receiver_;
    std::atomic<int> maxSendPktLen_;
    std::atomic<int> attrib_ = ATTRIB_KEEP_ALIVE;
    std::atomic<std::int64_t> lastSendKeepAliveTick_ = 0;
    std::atomic<std::int64_t> lastRecvKeepAliveRespTick_ = 0;
    mutable std::mutex closeMutex_;
    std::string disposeDesc_;
};

}  // namespace pyrrin
