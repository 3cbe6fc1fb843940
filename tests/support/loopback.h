#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "base/bytes.h"

namespace pyrrin::test {

constexpr std::chrono::seconds PATIENCE{30};

/// Polls until `done()`, which other threads or processes bring about. Raises when that takes too long.
template <class Condition>
void WaitUntil(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) Raise(ErrorKind::General, "waited in vain");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// A blocking TCP socket on the loopback address: a peer that shares no code with the transport.
class RawSocket {
public:
    RawSocket(RawSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~RawSocket() { Close(); }

    /// On any free port.
    static RawSocket Listen() {
        RawSocket socket;
        const sockaddr_in address = Address(0);
        if (::bind(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket.fd_, 128) != 0) {
            Raise(ErrorKind::Io, "cannot listen");
        }
        return socket;
    }

    static bool IsListenedOn(int port) {
        const sockaddr_in address = Address(port);
        return ::connect(RawSocket().fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    int Port() const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    RawSocket Accept() const {
        AwaitInput();
        return RawSocket(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
    }

    void Write(ByteSpan bytes) const { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Fewer bytes only when the other side closes.
    Bytes Read(std::size_t count) const {
        Bytes bytes(count);
        AwaitInput();
        bytes.resize(std::max<ssize_t>(::recv(fd_, bytes.data(), count, MSG_WAITALL), 0));
        return bytes;
    }

    /// Up to the blank line that ends the head of an HTTP request.
    std::string ReadRequest() const {
        std::string head;
        while (!head.ends_with("\r\n\r\n")) head += static_cast<char>(Read(1).at(0));
        return head;
    }

    void Close() {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    }

    void Reset() {
        const linger abrupt{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        Close();
    }

private:
    explicit RawSocket(int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) : fd_(fd) {}

    static sockaddr_in Address(int port) {
        return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    }

    void AwaitInput() const {
        pollfd input{fd_, POLLIN};
        if (::poll(&input, 1, std::chrono::milliseconds(PATIENCE).count()) != 1)
            Raise(ErrorKind::Io, "the peer is silent");
    }

    int fd_;
};

/// A port that nothing listens on.
inline int FreePort() {
    return RawSocket::Listen().Port();
}

}  // namespace pyrrin::test
