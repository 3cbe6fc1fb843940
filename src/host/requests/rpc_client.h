#pragma once

#include "host/requests/network_mgr.h"

namespace pyrrin {

using RpcClientPtr = std::shared_ptr<RpcClient>;

/// The scripts' line to one game server. Its times are milliseconds of the engine's real time. Main thread only.
class RpcClient : public std::enable_shared_from_this<RpcClient> {
public:
    using Description = RpcConnection::Description;

    static constexpr std::uint16_t PING_MSG_ID = 1300;

    /// The NetworkMgr keeps the client alive until it is disposed.
    static RpcClientPtr Create(int pingDuration, int deadConnectionDetectTime);

    /// Closes the present connection first. Of overlapping attempts only the one that ends first is reported.
    void TryToConnect(std::string host, int port, NetworkMgr::ConnectCallback callback);
    const RpcConnectionPtr& Conn() const { return conn_; }
    bool IsConnected() const { return conn_ && conn_->IsConnected(); }

    void SendAsyn(std::uint16_t reqID, const DbasePtr& args, NetworkMgr::ResponseCallback callback, int timeout) const;
    /// Does nothing without a connection.
    void SendMessage(std::int32_t cookie, std::uint16_t reqID, const DbasePtr& args) const;
    /// Raises without a connection.
    void Post(std::uint16_t reqID, const DbasePtr& args) const;

    /// For the present connection only.
    void SetMaxSendPktLen(int len) const;
    void SetMaxRecvPktLen(int len) const;

    void Dispose(const Description& desc) { Dispose(true, desc); }
    /// Without `disposing` it only stops listening for losses.
    void Dispose(bool disposing, const Description& desc);

    /// Sends a ping when one is due, and tells whether it did: PING_DURATION after the last one, or after creation.
    bool CheckSendKeepAliveMsg();
    /// For the scripts to hand a ping's reply to. One that took under five seconds sets the server clock.
    void OnMsgPing(std::uint16_t msgId, const DbasePtr& args);

    void EnableKeepAlive(bool enable);
    /// False when that is enabled and replies have stayed away too long. It closes nothing.
    bool CheckAlivedConnection() const;
    void ResetLastReceiveKeepAliveTick() { lastRecvKeepAliveTick_ = GetNow(); }
    static std::int64_t GetNow();

    const int PING_DURATION;
    const int DEAD_CONNECTION_DETECT_TIME;
    /// Raised when the peer or a fault closed the connection.
    Event<const RpcClientPtr&> OnConectionLost;
    Description LastDisposeDesc;

private:
    using LossHandler = decltype(NetworkMgr::OnConnectionLost)::Handler;

    RpcClient(int pingDuration, int deadConnectionDetectTime)
        : PING_DURATION(pingDuration), DEAD_CONNECTION_DETECT_TIME(deadConnectionDetectTime) {}

    void OnClientConnectionLost(const RpcConnection& connection, bool passive);

    RpcConnectionPtr conn_;
    /// Outlasts conn_, since the report of a connection that was replaced comes later.
    int lastConnId_ = RpcConnection::INVALID_CONNECTION_ID;
    NetClientPtr netClient_;
    std::weak_ptr<LossHandler::Target> lossHandler_;
    std::int64_t lastSendKeepAliveTick_ = GetNow();
    std::int64_t lastRecvKeepAliveTick_ = 0;
    bool isKeepAliveEnabled_ = false;
};

}  // namespace pyrrin
