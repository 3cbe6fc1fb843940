/*
 * Runs the read and write loops of a connection's socket. A read fills the receiver's free space,
 * OnReceived lets the connection parse it, and then the next read starts. Send queues packets and
 * starts a write if none is running; OnSent trims what went out and writes the rest or the next
 * batch. isReceiving_ and isSending_, guarded by syncRoot_, keep each loop to one operation at a
 * time.
 */
#include "net/rpc/socket_channel.h"

#include <algorithm>
#include <array>

#include "net/rpc/rpc_connection.h"

namespace pyrrin {
namespace {

// As many as Asio hands to one system call.
constexpr std::size_t MAX_GATHERED = 64;

struct GatherList {
    const asio::const_buffer* begin() const { return buffers.data(); }
    const asio::const_buffer* end() const { return buffers.data() + count; }

    std::array<asio::const_buffer, MAX_GATHERED> buffers;
    std::size_t count = 0;
};

}  // namespace

bool SocketChannel::Close() {
    const std::lock_guard lock(syncRoot_);
    if (!open_.exchange(false)) return false;
    // sending_ is left alone, because a write in flight may still point into its bytes.
    toBeSendQueue_.clear();
    socket_->Close();
    return true;
}

void SocketChannel::SetCanReceive(bool canReceive) {
    const std::lock_guard lock(syncRoot_);
    canReceive_ = canReceive;
    Receive();
}

void SocketChannel::Receive() {
    if (!canReceive_ || !open_ || isReceiving_) return;
    isReceiving_ = true;
    const std::span<std::uint8_t> space = connection_.receiver_.FreeSpace();
    socket_->stream.async_read_some(asio::buffer(space.data(), space.size()),
                                    [this, alive = connection_.shared_from_this()](
                                        std::error_code error, std::size_t count) { OnReceived(error, count); });
}

void SocketChannel::OnReceived(std::error_code error, std::size_t count) {
    if (!open_) return;
    if (error) return connection_.OnSocketError(error);
    connection_.OnReceived(count);

    // isReceiving_ stays set while the connection parses, so SetCanReceive on another thread
    // cannot start a read into the same buffer.
    const std::lock_guard lock(syncRoot_);
    isReceiving_ = false;
    Receive();
}

void SocketChannel::Send(std::span<Bytes> packets) {
    std::unique_lock lock(syncRoot_);
    if (!open_) return;
    std::move(packets.begin(), packets.end(), std::back_inserter(toBeSendQueue_));
    // If it was already true, OnSent will pick up the queue; otherwise this call has to start the
    // write.
    const bool mustWait = std::exchange(isSending_, true);
    if (!mustWait) {
        sending_.Refill(toBeSendQueue_);
        SendToSocket();
    }
    lock.unlock();
    connection_.Trace(mustWait ? "Enqueue for send." : "SendAsync");
}

void SocketChannel::SendToSocket() {
    GatherList list;
    const auto segments = sending_.Segments();
    for (const ByteSpan segment : segments.first(std::min(segments.size(), MAX_GATHERED))) {
        list.buffers[list.count++] = {segment.data(), segment.size()};
    }
    socket_->stream.async_write_some(list, [this, alive = connection_.shared_from_this()](
                                               std::error_code error, std::size_t count) { OnSent(error, count); });
}

void SocketChannel::OnSent(std::error_code error, std::size_t count) {
    if (error) return connection_.OnSocketError(error);

    std::unique_lock lock(syncRoot_);
    if (!open_) return;
    // With segments of 100 and 50 bytes and 120 sent, Trim leaves 30 bytes of the second and
    // returns false.
    const bool batchDone = sending_.Trim(count);
    // Worked out before Refill, which empties the queue.
    const bool more = !batchDone || !toBeSendQueue_.empty();
    isSending_ = more;
    if (batchDone) sending_.Refill(toBeSendQueue_);
    if (more) SendToSocket();
    lock.unlock();

    if (!batchDone) connection_.LogDebug("尚未发送完毕，继续发送");
    if (!more) connection_.Trace("all has been send");
}

}  // namespace pyrrin
