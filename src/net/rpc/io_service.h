#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/callback.h"
#include "base/singleton.h"

// Private to the transport: it brings in Asio.

namespace pyrrin {

/// Whatever has socket operations in flight.
class SocketUser {
public:
    virtual ~SocketUser() = default;

    /// The process is shutting down: close every socket and tell nobody.
    virtual void Abort() = 0;
};

/// The thread on which all socket operations complete.
class IoService : public Singleton<IoService, ShutdownPhase::Threads> {
public:
    /// Sockets must not outlive their context, and scripts can hold them past shutdown, so each owner shares it.
    using Context = std::shared_ptr<asio::io_context>;

    IoService();
    ~IoService();

    const Context& GetContext() const { return context_; }

    /// Has `user` aborted at shutdown, if it is still there.
    void Track(std::weak_ptr<SocketUser> user);

    /// Hands a result to the Scheduler, unless the service is shutting down. An exception is logged.
    static void Report(Action action);

private:
    const Context context_ = std::make_shared<asio::io_context>();
    asio::executor_work_guard<asio::io_context::executor_type> work_{context_->get_executor()};
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::vector<std::weak_ptr<SocketUser>> users_;
    std::thread thread_;
};

struct TcpSocket {
    void Close() {
        std::error_code ignored;
        stream.close(ignored);
    }

    IoService::Context context = IoService::I().GetContext();
    asio::ip::tcp::socket stream{*context};
};

}  // namespace pyrrin
