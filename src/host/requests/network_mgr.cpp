#include "host/requests/network_mgr.h"

#include "data/dbase.h"
#include "host/game_root_behaviour.h"
#include "host/requests/err_type.h"
#include "host/requests/rpc_client.h"
#include "resources/text/localize.h"
#include "services/time/tick_mgr.h"

namespace pyrrin {
namespace {

struct Cookies : Singleton<Cookies> {
    std::int32_t seed = 0;
};

}  // namespace

void NetworkMgr::Init() {
    const engine::Handle<GameRootBehaviour> root = Require(GameRootBehaviour::I(), "the game root");
    Dispose();
    requestDic_.emplace();

    const Action update = [this] { OnUpdate(); };
    const RpcConnection::LostEvent::Handler lost = [this](const auto&... report) { OnConnectionLost(report...); };
    const RpcConnection::MsgEvent::Handler pushed = [this](const RpcConnectionPtr& connection, const auto&... message) {
        if (connection->IsConnected()) ProcessRpcRequest(connection, message...);
    };
    const RpcConnection::ResponseEvent::Handler replied = [this](const RpcConnectionPtr& connection,
                                                                 std::int32_t cookie, const DbasePtr& response) {
        if (connection->IsConnected()) Answer(cookie, response);
    };
    root->OnUpdateEvents.Add(update);
    RpcConnection::OnConnectionLost().Add(lost);
    RpcConnection::OnMsgArrived().Add(pushed);
    RpcConnection::OnResponseArrived().Add(replied);
    unsubscribe_ = [=] {
        if (root) root->OnUpdateEvents.Remove(update);
        RpcConnection::OnConnectionLost().Remove(lost);
        RpcConnection::OnMsgArrived().Remove(pushed);
        RpcConnection::OnResponseArrived().Remove(replied);
    };
}

void NetworkMgr::Dispose() {
    if (const Action unsubscribe = std::exchange(unsubscribe_, nullptr)) unsubscribe();
}

void NetworkMgr::SendAsyn(const RpcClient* client, std::uint16_t reqID, const DbasePtr& args, ResponseCallback callback,
                          int timeout) {
    if (!requestDic_) Raise(ErrorKind::InvalidOperation, "NetworkMgr.Init has not been called");
    const std::int32_t cookie = BuildCookie();
    requestDic_->Set(cookie, {reqID, args, std::move(callback), std::int64_t{TickMgr::NowInSecs()} + timeout});
    if (client) client->SendMessage(cookie, reqID, args);
}

NetClientPtr NetworkMgr::Connnect(NetClientPtr client, ConnectCallback callback) {
    Require(client, "client")
        .ConnectAsyn(
            [callback = std::move(callback)](bool succ, const auto& connection, const auto& error, const Value&) {
                if (callback) callback(succ, connection, error);
            });
    return client;
}

std::int32_t& NetworkMgr::reqCookieSeed() {
    return Cookies::I().seed;
}

std::int32_t NetworkMgr::BuildCookie() {
    return reqCookieSeed() = std::max(WrapAdd(reqCookieSeed(), 1), 1);
}

void NetworkMgr::OnUpdate() {
    if (requestDic_ && !requestDic_->empty()) RemoveTimeoutRequest();
}

void NetworkMgr::RemoveTimeoutRequest() {
    const std::int64_t now = TickMgr::NowInSecs();
    std::vector<std::int32_t> late;
    for (const auto& [cookie, request] : Require(requestDic_, "the request table")) {
        if (request.Deadline < now) late.push_back(cookie);
    }
    for (const std::int32_t cookie : late) RequestTimeout(cookie);
}

void NetworkMgr::RequestTimeout(std::int32_t cookie) {
    Answer(cookie, Dbase::New({{"errType", ErrType::TIMEOUT}, {"errDesc", Localize::GetString("请求超时")}}));
}

void NetworkMgr::Answer(std::int32_t cookie, const DbasePtr& response) {
    const RpcRequestInfo* request = requestDic_ ? requestDic_->Find(cookie) : nullptr;
    if (!request) return;
    const ResponseCallback callback = request->callback;
    requestDic_->Erase(cookie);
    if (callback) callback(response);
}

void NetworkMgr::ProcessRpcRequest(const RpcConnectionPtr& connection, std::int32_t, std::uint16_t msgID,
                                   const DbasePtr& args) const {
    if (OnMsgArrival) OnMsgArrival(connection, msgID, args);
}

}  // namespace pyrrin
