/*
 * Listens on a TCP port and turns accepted sockets into connections for the server's event.
 * StartListener binds a Listener, has IoService track it and starts the first wait; from then on
 * each completed accept starts the next one, until Abort closes the acceptor. The listener holds
 * its server weakly. Its mutex_ guards the acceptor and the incoming socket, while syncRoot_
 * guards which listener is current.
 */
#include "net/rpc/net_server.h"

#include "log/log_mgr.h"
#include "net/rpc/io_service.h"

namespace pyrrin {

using asio::ip::tcp;

class NetServer::Listener final : public SocketUser, public std::enable_shared_from_this<Listener> {
public:
    // Throws when opening, binding or listening fails, which StartListener turns into false. The
    // port is read back after the bind, so that port 0 becomes the number the system chose.
    Listener(NetServer& server, int port) : server_(server.shared_from_this()) {
        if (port < 0 || port > 0xFFFF) Raise(ErrorKind::InvalidArgument, "not a port number");
        const auto address =
            server.reach_ == Reach::Loopback ? asio::ip::address_v4::loopback() : asio::ip::address_v4::any();
        acceptor_.open(tcp::v4());
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind({address, static_cast<std::uint16_t>(port)});
        acceptor_.listen(server.backLog_);
        port_ = acceptor_.local_endpoint().port();
    }

    int Port() const { return port_; }

    void AcceptNext() {
        try {
            const std::lock_guard lock(mutex_);
            if (!acceptor_.is_open()) return;
            incoming_ = std::make_unique<TcpSocket>();
            acceptor_.async_accept(incoming_->stream,
                                   [self = shared_from_this()](std::error_code error) { self->HandleAccept(error); });
        } catch (const std::exception& exception) {
            // Leaving the try block has released the lock; Abort takes the same non-recursive
            // mutex.
            Abort();
            LogMgr::I().Error("发起等待客户连接进入请求时异常:{0}", exception.what());
        }
    }

    void Abort() override {
        const std::lock_guard lock(mutex_);
        std::error_code ignored;
        acceptor_.close(ignored);
    }

private:
    void HandleAccept(std::error_code error) {
        if (const RpcConnectionPtr connection = TakeConnection(error)) {
            IoService::Report([weakServer = server_, connection] {
                const std::shared_ptr<NetServer> server = weakServer.lock();
                // The registry keeps the connection alive, so with no server left to take it, it
                // must be closed here.
                if (!server) return connection->Dispose(std::nullopt);
                server->OnNewConnection(server, connection);
            });
        }
        // Also runs after a failed accept. Once Abort has closed the acceptor, this call returns
        // at once and the chain ends.
        AcceptNext();
    }

    RpcConnectionPtr TakeConnection(std::error_code error) {
        const std::lock_guard lock(mutex_);
        // A peer can be gone again by the time it is accepted.
        if (!error) incoming_->stream.remote_endpoint(error);
        return error || !acceptor_.is_open() ? nullptr : RpcConnection::Create(std::move(incoming_));
    }

    const std::weak_ptr<NetServer> server_;
    const IoService::Context context_ = IoService::I().GetContext();
    std::mutex mutex_;
    tcp::acceptor acceptor_{*context_};
    std::unique_ptr<TcpSocket> incoming_;
    int port_ = 0;
};

bool NetServer::StartListener(int port) {
    // The old listener goes first, so that the same port can be bound again.
    DisposeListener();
    try {
        const std::lock_guard lock(syncRoot_);
        listener_ = std::make_shared<Listener>(*this, port);
        IoService::I().Track(listener_);
        listener_->AcceptNext();
    } catch (const std::exception& exception) {
        LogMgr::I().Error("Failed to bind port:{0}({1}).", port, exception.what());
        return false;
    }
    // Port locks syncRoot_ too, so it can only be called after the try block has released it.
    LogMgr::I().Info("Succ to start server on port:{0}.", Port());
    return true;
}

void NetServer::DisposeListener() {
    const std::lock_guard lock(syncRoot_);
    if (listener_) std::exchange(listener_, nullptr)->Abort();
}

int NetServer::Port() const {
    const std::lock_guard lock(syncRoot_);
    return listener_ ? listener_->Port() : 0;
}

}  // namespace pyrrin
