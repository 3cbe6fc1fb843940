#include "host/requests/rpc_client.h"

#include "base/numeric.h"
#include "data/dbase_extension.h"
#include "engine/scene/time.h"
#include "services/time/date_mgr.h"
#include "services/time/time_mgr.h"

namespace pyrrin {
namespace {

constexpr std::int64_t MAX_FRESH_PING_AGE = 5000;

}  // namespace

RpcClientPtr RpcClient::Create(int pingDuration, int deadConnectionDetectTime) {
    RpcClientPtr client(new RpcClient(pingDuration, deadConnectionDetectTime));
    const LossHandler handler = [client](const RpcConnectionPtr& connection, bool passive, const Description&) {
        client->OnClientConnectionLost(Require(connection, "connection"), passive);
    };
    client->lossHandler_ = handler.GetTarget();
    NetworkMgr::I().OnConnectionLost.Add(handler);
    return client;
}

void RpcClient::TryToConnect(std::string host, int port, NetworkMgr::ConnectCallback callback) {
    if (conn_) std::exchange(conn_, nullptr)->Dispose(std::nullopt);
    netClient_ = std::make_shared<NetClient>(std::move(host), port);
    NetworkMgr::Connnect(netClient_, [self = shared_from_this(), callback = std::move(callback)](
                                         bool succ, const RpcConnectionPtr& connection, const auto& error) {
        if (!std::exchange(self->netClient_, nullptr)) {
            if (connection) connection->Dispose(std::nullopt);
            return;
        }
        if (succ) {
            self->conn_ = connection;
            self->lastConnId_ = connection->ConnID();
            connection->SetCanReceive(true);
        }
        if (callback) callback(succ, connection, error);
    });
}

void RpcClient::SendAsyn(std::uint16_t reqID, const DbasePtr& args, NetworkMgr::ResponseCallback callback,
                         int timeout) const {
    NetworkMgr::I().SendAsyn(this, reqID, args, std::move(callback), timeout);
}

void RpcClient::SendMessage(std::int32_t cookie, std::uint16_t reqID, const DbasePtr& args) const {
    // A script's serializer may dispose this client.
    if (const RpcConnectionPtr connection = conn_) connection->SendMessage(cookie, reqID, args, true);
}

void RpcClient::Post(std::uint16_t reqID, const DbasePtr& args) const {
    Require(conn_, "the connection");
    SendMessage(0, reqID, args);
}

void RpcClient::SetMaxSendPktLen(int len) const {
    if (conn_) conn_->SetMaxSendPktLen(len);
}

void RpcClient::SetMaxRecvPktLen(int len) const {
    if (conn_) conn_->SetMaxRecvPktLen(len);
}

void RpcClient::Dispose(bool disposing, const Description& desc) {
    const RpcClientPtr self = shared_from_this();
    NetworkMgr::I().OnConnectionLost.Remove(LossHandler(lossHandler_.lock()));
    if (!disposing) return;
    if (const RpcConnectionPtr connection = std::exchange(conn_, nullptr)) {
        connection->Dispose(desc);
        LastDisposeDesc = connection->GetLastDisposeDesc();
    }
    if (netClient_) std::exchange(netClient_, nullptr)->Dispose();
}

void RpcClient::OnClientConnectionLost(const RpcConnection& connection, bool passive) {
    if (connection.ConnID() != lastConnId_) return;
    LastDisposeDesc = connection.GetLastDisposeDesc();
    if (passive) OnConectionLost(shared_from_this());
}

bool RpcClient::CheckSendKeepAliveMsg() {
    const std::int64_t now = GetNow();
    const std::int64_t elapsed = now - lastSendKeepAliveTick_;
    // A clock that went back is taken as a new start. One that has not moved since the last ping sends none, or a
    // caller that checks more than once a millisecond would flood the server.
    if (!IsConnected() || (elapsed >= 0 && elapsed < PING_DURATION)) return false;
    Post(PING_MSG_ID, Dbase::New({{"t", DateMgr::GameClockNow()}}));
    lastSendKeepAliveTick_ = now;
    return true;
}

void RpcClient::OnMsgPing(std::uint16_t, const DbasePtr& args) {
    if (!IsConnected()) return;
    ResetLastReceiveKeepAliveTick();
    // A reply without a time still shows that the server answers.
    if (!args || args->Query("server_time").IsNull()) return;
    const std::int64_t age = WrapSub(DateMgr::GameClockNow(), DbaseExtension::QueryLong(*args, "client_time"));
    if (age > -MAX_FRESH_PING_AGE && age < MAX_FRESH_PING_AGE)
        TimeMgr::I().SetServerTimeInfo(DbaseExtension::QueryLong(*args, "server_time"));
}

void RpcClient::EnableKeepAlive(bool enable) {
    isKeepAliveEnabled_ = enable;
    if (enable) ResetLastReceiveKeepAliveTick();
}

bool RpcClient::CheckAlivedConnection() const {
    return !isKeepAliveEnabled_ || GetNow() - lastRecvKeepAliveTick_ <= DEAD_CONNECTION_DETECT_TIME;
}

std::int64_t RpcClient::GetNow() {
    return engine::Time::RealMilliseconds();
}

}  // namespace pyrrin
