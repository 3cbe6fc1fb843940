#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "net/rpc/io_service.h"
#include "net/rpc/sending_queue.h"

namespace pyrrin {

class RpcConnection;

/// The socket of an RpcConnection, with at most one receive and one gather send in flight. Any thread may use it.
/// It calls the connection with no lock held, and keeps it alive until the socket is closed and quiet.
class SocketChannel final : public SocketUser {
public:
    SocketChannel(RpcConnection& connection, std::unique_ptr<TcpSocket> socket)
        : connection_(connection), socket_(std::move(socket)) {}

    bool IsOpen() const { return open_; }
    /// True for the one call that closed it.
    bool Close();
    void Abort() override { Close(); }

    bool CanReceive() const { return canReceive_; }
    void SetCanReceive(bool canReceive);

    /// The packets go out in order, with no others between them.
    void Send(std::span<Bytes> packets);

private:
    // These two need the lock.
    void Receive();
    void SendToSocket();

    void OnReceived(std::error_code error, std::size_t count);
    void OnSent(std::error_code error, std::size_t count);

    RpcConnection& connection_;
    std::mutex syncRoot_;
    const std::unique_ptr<TcpSocket> socket_;
    std::atomic<bool> open_ = true;
    std::atomic<bool> canReceive_ = false;
    bool isReceiving_ = false;
    bool isSending_ = false;
    std::vector<Bytes> toBeSendQueue_;
    SendingQueue sending_;
};

}  // namespace pyrrin
