/*
 * Connects to a host and port in the background and reports the outcome through the Scheduler.
 * ConnectAsyn creates an Attempt, which goes from Resolve through Connect and OnConnected to
 * Complete, or straight to Complete on an early error. Each pending handler holds the Attempt, so
 * it outlives the NetClient if need be. `mutex_` guards what Abort shares with these steps: the
 * flag, the socket and the connection.
 */
#include "net/rpc/net_client.h"

#include <asio/post.hpp>

#include "net/rpc/io_service.h"

namespace pyrrin {

using asio::ip::tcp;

// All steps run on the I/O thread; only Abort comes from elsewhere.
class NetClient::Attempt final : public SocketUser, public std::enable_shared_from_this<Attempt> {
public:
    Attempt(const NetClient& client, ConnectCallback callback, Value state)
        : host_(client.Host()), port_(client.Port()), callback_(std::move(callback)), state_(std::move(state)) {}

    // shared_from_this() works only once a shared_ptr owns the object, so this cannot be done in
    // the constructor.
    void Start() {
        asio::post(*context_, [self = shared_from_this()] { self->Resolve(); });
    }

    // Closing the socket makes a pending connect complete with an error. A lookup in progress is
    // not interrupted; Connect sees the flag afterwards. Dispose is called without the lock, so it
    // cannot deadlock on `mutex_`.
    void Abort() override {
        std::unique_lock lock(mutex_);
        aborted_ = true;
        if (socket_) socket_->Close();
        const RpcConnectionPtr connection = connection_.lock();
        lock.unlock();
        if (connection) connection->Dispose(std::nullopt);
    }

private:
    void Resolve() {
        // Checked before the cast in Connect, where 70000 would wrap round to 4464.
        if (port_ < 0 || port_ > 0xFFFF) return Complete(nullptr, fmt::format("{} is not a port number", port_));
        if (host_.empty() || host_.find('\0') != std::string::npos) return FailToResolve();
        std::error_code notLiteral;
        const asio::ip::address literal = asio::ip::make_address(host_, notLiteral);
        if (!notLiteral) return Connect(literal);

        // Only addresses are wanted, so the service is a dummy "0" and Connect adds the real port.
        resolver_.async_resolve(
            host_, "0", tcp::resolver::numeric_service,
            [self = shared_from_this()](std::error_code error, const tcp::resolver::results_type& found) {
                self->OnResolved(error, found);
            });
    }

    void OnResolved(std::error_code error, const tcp::resolver::results_type& found) {
        if (error) return Complete(nullptr, error.message());
        // Takes the first IPv4 address. A name that has only IPv6 addresses fails, though an IPv6
        // literal goes straight from Resolve to Connect.
        for (const auto& entry : found) {
            if (entry.endpoint().address().is_v4()) return Connect(entry.endpoint().address());
        }
        FailToResolve();
    }

    void FailToResolve() { Complete(nullptr, fmt::format("Can't resolve {}.", host_)); }

    // Flag and socket are handled under one lock: either this sees the abort, or Abort finds the
    // socket to close. The lock is released before OnConnected, which takes it again.
    void Connect(const asio::ip::address& address) {
        std::unique_lock lock(mutex_);
        if (aborted_) {
            lock.unlock();
            return OnConnected(asio::error::operation_aborted);
        }
        socket_ = std::make_unique<TcpSocket>();
        socket_->stream.async_connect({address, static_cast<std::uint16_t>(port_)},
                                      [self = shared_from_this()](std::error_code error) { self->OnConnected(error); });
    }

    void OnConnected(std::error_code error) {
        std::unique_lock lock(mutex_);
        // An abort can come after the connect succeeded but before this handler ran, and it must
        // still win.
        if (aborted_) error = asio::error::operation_aborted;
        const RpcConnectionPtr connection = error ? nullptr : RpcConnection::Create(std::move(socket_));
        socket_.reset();
        connection_ = connection;
        lock.unlock();

        if (connection) return Complete(connection, std::nullopt);
        Complete(nullptr, error ? error.message() : "can't create rpcconnection for client.");
    }

    // The report takes the callback and the state with it, so that they are released where they are used.
    void Complete(const RpcConnectionPtr& connection, const std::optional<std::string>& error) {
        IoService::Report([callback = std::move(callback_), state = std::move(state_), connection, error] {
            callback(connection != nullptr, connection, error, state);
        });
    }

    const std::string host_;
    const int port_;
    ConnectCallback callback_;
    Value state_;
    const IoService::Context context_ = IoService::I().GetContext();
    tcp::resolver resolver_{*context_};
    std::mutex mutex_;
    bool aborted_ = false;
    std::unique_ptr<TcpSocket> socket_;
    // Weak, so that the attempt does not keep the connection alive; Abort disposes of it only if
    // it still exists.
    std::weak_ptr<RpcConnection> connection_;
};

void NetClient::ConnectAsyn(ConnectCallback callback, Value state) {
    if (!callback) Raise(ErrorKind::InvalidArgument, "_callback != null.");
    const std::lock_guard lock(syncRoot_);
    if (attempt_) Raise(ErrorKind::InvalidOperation, "不允许同时发起多次连接请求");
    attempt_ = std::make_shared<Attempt>(*this, std::move(callback), std::move(state));
    // Tracked before it starts, so that shutdown can reach it from its first step.
    IoService::I().Track(attempt_);
    attempt_->Start();
}

// The lock covers only the copy of the pointer, so Abort runs without it. Before ConnectAsyn there
// is nothing to do.
void NetClient::Dispose() {
    std::unique_lock lock(syncRoot_);
    const std::shared_ptr<Attempt> attempt = attempt_;
    lock.unlock();
    if (attempt) attempt->Abort();
}

}  // namespace pyrrin
