#pragma once

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "net/rpc/net_client.h"

namespace pyrrin {

class RpcClient;

/// Pairs responses with their requests and ends those that outlive their deadline. A lost connection ends none.
/// Main thread only.
class NetworkMgr : public Singleton<NetworkMgr> {
public:
    /// Gets the response, which may be null, or a record with "errType" and "errDesc".
    using ResponseCallback = Callback<void(const DbasePtr&)>;
    /// Success, the connection, what went wrong.
    using ConnectCallback = Callback<void(bool, const RpcConnectionPtr&, const std::optional<std::string>&)>;

    ~NetworkMgr() { Dispose(); }

    /// Starts listening to the transport and watching deadlines, with no request pending. Needs the game root.
    void Init();
    /// Stops both. Pending requests stay.
    void Dispose();

    /// Without a client or a connection the request is filed all the same, and times out. That happens in the first
    /// frame after the wall clock has passed the whole second of the deadline.
    void SendAsyn(const RpcClient* client, std::uint16_t reqID, const DbasePtr& args, ResponseCallback callback,
                  int timeout);
    static NetClientPtr Connnect(NetClientPtr client, ConnectCallback callback);

    /// 1 to 2147483647, then 1 again.
    static std::int32_t BuildCookie();
    static std::int32_t& reqCookieSeed();

    void OnUpdate();
    void RemoveTimeoutRequest();
    void RequestTimeout(std::int32_t cookie);
    void ProcessRpcRequest(const RpcConnectionPtr& connection, std::int32_t cookie, std::uint16_t msgID,
                           const DbasePtr& args) const;

    Event<const RpcConnectionPtr&, bool, const RpcConnection::Description&> OnConnectionLost;
    /// Gets the messages that the server pushes.
    Callback<void(const RpcConnectionPtr&, std::uint16_t, const DbasePtr&)> OnMsgArrival;

private:
    struct RpcRequestInfo {
        std::uint16_t RequestId = 0;
        DbasePtr RequestArgs;
        ResponseCallback callback;
        std::int64_t Deadline = 0;
    };

    /// Takes the request out of the table before it calls back.
    void Answer(std::int32_t cookie, const DbasePtr& response);

    std::optional<OrderedMap<std::int32_t, RpcRequestInfo>> requestDic_;
    /// Undoes Init.
    Action unsubscribe_;
};

}  // namespace pyrrin
