/*
 * Measures the RPC layer and the file download over loopback: the time of a small round trip
 * against bare Asio, requests that never come back, and the heap that a large download needs. The
 * RPC events are static and shared by all connections, so a handler added here sees the traffic of
 * each of them. The two RPC measurements therefore end with ResetSingletons, while the locals that
 * their handlers refer to are still alive.
 */
#include <asio.hpp>

#include <future>

#include "base/singleton.h"
#include "bench/support/ratio.h"
#include "data/dbase.h"
#include "net/http/http_download.h"
#include "net/rpc/net_client.h"
#include "net/rpc/net_server.h"
#include "platform/console.h"
#include "support/allocations.h"
#include "support/http_server.h"

namespace pyrrin::bench {
namespace {

using asio::ip::tcp;

constexpr int TRIPS = 1000;

DbasePtr SmallRequest() {
    return Dbase::New({{"id", 7}, {"name", "sword"}});
}

// Both ends live in this process, and answer on the I/O thread.
std::shared_ptr<NetServer> StartEcho() {
    // Swallows console output, which would otherwise be part of the measured work.
    Console::SetSink([](Severity, std::string_view) {});
    // Port 0 lets the system choose a free port, which callers read back with Port().
    auto server = std::make_shared<NetServer>(0, NetServer::Reach::Loopback);
    server->OnNewConnection.Add([](const auto&, const RpcConnectionPtr& peer) { peer->SetCanReceive(true); });
    RpcConnection::OnMsgArrived().Add([](const RpcConnectionPtr& peer, int cookie, int, const DbasePtr& args) {
        peer->SendResponse(0, cookie, args, true);
    });
    server->StartListener(0);
    return server;
}

RpcConnectionPtr Connect(int port) {
    // Shared between this function and the callback, since a promise cannot be copied along with
    // the lambda.
    const auto result = std::make_shared<std::promise<RpcConnectionPtr>>();
    NetClient("127.0.0.1", port)
        .ConnectAsyn([result](bool, const RpcConnectionPtr& connection, const auto&, const Value&) {
            result->set_value(connection);
        });
    // Blocks until the callback has delivered, so Connect must not run on the thread that calls it
    // back.
    RpcConnectionPtr connection = result->get_future().get();
    Require(connection, "the connection").SetCanReceive(true);
    return connection;
}

void RpcRoundTrips(benchmark::State& state) {
    const auto server = StartEcho();
    const RpcConnectionPtr connection = Connect(server->Port());
    const DbasePtr request = SmallRequest();
    std::atomic<bool> done;
    // The cookie counts the trips: the answer to cookie 1 sends 2, and so on until the answer to
    // 1,000 ends the iteration. Only one request is under way at a time.
    RpcConnection::OnResponseArrived().Add([&](const RpcConnectionPtr& to, int cookie, const DbasePtr&) {
        if (cookie < TRIPS) return to->SendMessage(cookie + 1, 1, request, true);
        done = true;
        done.notify_one();
    });
    for ([[maybe_unused]] auto _ : state) {
        done = false;
        connection->SendMessage(1, 1, request, true);
        // Returns at once if done is already true, so a notification that came before the wait is
        // not lost.
        done.wait(false);
    }
    ResetSingletons();
}

void BareRoundTrips(benchmark::State& state) {
    asio::io_context context;
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    tcp::socket client(context);
    client.connect(acceptor.local_endpoint());
    tcp::socket server = acceptor.accept();
    // Without this, Nagle's algorithm could hold back small packets and distort the baseline.
    for (tcp::socket* socket : {&client, &server}) socket->set_option(tcp::no_delay(true));

    // The same request in the same packet format, so both sides of the ratio carry a like payload.
    const Bytes packet = RpcPacket::PacketMessage({0, 1, 1}, RpcConnection::SerializeArgs(1, SmallRequest()));
    Bytes received(packet.size());
    int legsLeft = 0;
    // One leg is one direction. Its read handler starts the next leg with the sockets swapped, and
    // needs a std::function to call itself by name. The handlers run from the context, so the
    // stack does not grow with the legs.
    const std::function<void(tcp::socket&, tcp::socket&)> leg = [&](tcp::socket& from, tcp::socket& to) {
        asio::async_read(to, asio::buffer(received), [&](std::error_code, std::size_t) {
            if (--legsLeft > 0) leg(to, from);
        });
        asio::async_write(from, asio::buffer(packet), [](std::error_code, std::size_t) {});
    };
    for ([[maybe_unused]] auto _ : state) {
        // Two legs to a trip, so 2,000 for 1,000 trips.
        legsLeft = 2 * TRIPS;
        leg(client, server);
        // A context that ran out of work stays stopped, and without restart the next run would
        // return immediately.
        context.restart();
        context.run();
    }
}

// A process holds at most 100 connections, so the peer is a bare echo: each request comes back as a message.
double LostRequests() {
    asio::io_context context;
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    // Starts at 100 * 1,000 = 100,000 and falls by one for each request that is echoed back; what
    // remains is the result.
    std::atomic<int> missing = RpcConnection::MAX_CONNECTION * TRIPS;
    RpcConnection::OnMsgArrived().Add([&](const auto&, int, int, const DbasePtr&) { --missing; });

    std::vector<RpcConnectionPtr> connections;
    std::vector<std::jthread> echoes;
    for (int i = 0; i < RpcConnection::MAX_CONNECTION; ++i) {
        // The listening socket's backlog completes the connection before accept is called, so
        // connecting and accepting can follow each other on one thread.
        connections.push_back(Connect(acceptor.local_endpoint().port()));
        echoes.emplace_back([peer = acceptor.accept()]() mutable {
            std::array<char, 4096> buffer{};
            // Ends on the first error, which includes the end of the stream when the other side
            // closes. The jthreads join on destruction and go before the connections vector does,
            // so the sockets have to be closed by then.
            for (std::error_code error; !error;) {
                const std::size_t count = peer.read_some(asio::buffer(buffer), error);
                if (!error) asio::write(peer, asio::buffer(buffer, count), error);
            }
        });
    }
    for (int cookie = 1; cookie <= TRIPS; ++cookie) {
        for (const RpcConnectionPtr& connection : connections) connection->SendMessage(cookie, 1, SmallRequest(), true);
    }
    RunReportingErrors([&] { test::WaitUntil([&] { return missing == 0; }); });
    ResetSingletons();
    return missing;
}

double DownloadMemoryMiB() {
    const test::TempFolder files;
    // Extends an empty file to 209,715,200 zero bytes without holding them in memory.
    std::filesystem::resize_file(files.Write("www/large", ""), 200 << 20);
    const test::HttpServer server(files);

    // Taken after the server has started, so its setup is not charged to the download.
    const std::int64_t before = test::HeapBytesInUse();
    std::int64_t peak = before;
    const HttpGetFile download(server.Url("large"), files / "copy", "3566de3a97906edb98d004d6b947ae9b", 10, false,
                               false);
    test::WaitUntil([&] {
        // Sampled each time the condition is polled, so a spike between two polls goes unseen.
        peak = std::max(peak, test::HeapBytesInUse());
        return download.IsDone();
    });
    // A failed download would use little memory and pass the limit, so its error is thrown
    // instead.
    if (download.Error()) throw *download.Error();
    return static_cast<double>(peak - before) / (1 << 20);
}

// Wall time, because much of the work happens on the I/O thread while the measuring thread waits.
const Ratio roundTrip("small request round trip / bare Asio echo", RpcRoundTrips, BareRoundTrips, AtMost(1.5),
                      Timing::Wall);
const Figure lost("requests lost of 1,000 on each of 100 connections", LostRequests, AtMost(0));
const Figure memory("extra heap for a 200 MiB download, MiB", DownloadMemoryMiB, AtMost(16));

}  // namespace
}  // namespace pyrrin::bench
