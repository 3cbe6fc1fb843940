#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/rpc/rpc_connection.h"

namespace pyrrin {

/// Makes one connection, to a literal address or to a name's first IPv4 address. The attempt goes on when this object
/// is destroyed.
class NetClient {
public:
    /// Success, the connection, what went wrong, the caller's state.
    using ConnectCallback =
        Callback<void(bool, const RpcConnectionPtr&, const std::optional<std::string>&, const Value&)>;

    NetClient(std::string host, int port) : host_(std::move(host)), port_(port) {}
    virtual ~NetClient() = default;

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }

    /// The callback is called once, through the Scheduler. A second call raises.
    virtual void ConnectAsyn(ConnectCallback callback, Value state = {});
    /// Closes the socket: an attempt under way reports a failure, and a connection that was made is closed.
    void Dispose();

private:
    class Attempt;

    const std::string host_;
    const int port_;
    std::mutex syncRoot_;
    std::shared_ptr<Attempt> attempt_;
};

using NetClientPtr = std::shared_ptr<NetClient>;

}  // namespace pyrrin
