#pragma once

#include <memory>
#include <mutex>

#include "net/rpc/rpc_connection.h"

namespace pyrrin {

/// Accepts connections on a port. It must be owned by a shared pointer, and stops listening when it is destroyed.
class NetServer : public std::enable_shared_from_this<NetServer> {
public:
    using NewConnectionEvent = LockedEvent<const std::shared_ptr<NetServer>&, const RpcConnectionPtr&>;
    using NewConnectionCallback = NewConnectionEvent::Handler;

    enum class Reach { EveryAddress, Loopback };

    /// A backlog of 0 or less is 100.
    explicit NetServer(int backLog, Reach reach = Reach::EveryAddress)
        : backLog_(backLog > 0 ? backLog : 100), reach_(reach) {}
    virtual ~NetServer() { NetServer::DisposeListener(); }

    /// Stops listening where it did before. A failure is logged. Port 0 takes any free one.
    virtual bool StartListener(int port);
    virtual void DisposeListener();

    /// 0 while it is not listening.
    int Port() const;

    /// Raised through the Scheduler. A handler that wants the connection's messages calls SetCanReceive.
    NewConnectionEvent OnNewConnection;

private:
    class Listener;

    const int backLog_;
    const Reach reach_;
    mutable std::mutex syncRoot_;
    std::shared_ptr<Listener> listener_;
};

}  // namespace pyrrin
