// The sample game's server. It answers the ping and one request, on the loopback address only.

#include <CLI/CLI.hpp>

#include <csignal>

#include "base/file.h"
#include "base/singleton.h"
#include "data/dbase_extension.h"
#include "net/rpc/net_server.h"
#include "platform/console.h"
#include "services/time/tick_mgr.h"

namespace {

using namespace pyrrin;

constexpr std::uint16_t CMD_GREET = 100;
constexpr std::uint16_t CMD_PING = 1300;

// Messages without arguments, with other ids, or greetings without a positive cookie get no reply.
void Answer(const RpcConnectionPtr& client, std::int32_t cookie, std::uint16_t msgID, const DbasePtr& args) {
    if (!args) return;
    if (msgID == CMD_PING) {
        // Echoes the client's "t" beside the server's time, so that a client can match the reply
        // to its own clock.
        client->SendMessage(CMD_PING, Dbase::New({{"client_time", args->Query("t")}, {"server_time", TickMgr::Now()}}),
                            true);
    } else if (msgID == CMD_GREET && cookie > 0) {
        const std::string name = DbaseExtension::QueryString(*args, "name").value_or("stranger");
        client->SendResponse(
            CMD_GREET, cookie,
            Dbase::New({{"greeting", fmt::format("Welcome, {}!", name)}, {"server_time", TickMgr::Now()}}), true);
    }
}

// Must come before any thread starts, since threads inherit the mask.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&signals, signal);
    // A blocked signal stays pending until sigwait in Serve takes it; unblocked, its default
    // action would end the process without any cleanup.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Runs until SIGINT or SIGTERM arrives, then returns normally. Both handlers are attached before
// the listener starts, so the first connection already finds them.
void Serve(int port, const std::string& portFile, int dropEvery) {
    const sigset_t stopSignals = BlockStopSignals();
    const auto server = std::make_shared<NetServer>(0, NetServer::Reach::Loopback);
    server->OnNewConnection.Add([](const auto&, const RpcConnectionPtr& client) { client->SetCanReceive(true); });
    RpcConnection::OnMsgArrived().Add([dropEvery, count = 0](const RpcConnectionPtr& client, std::int32_t cookie,
                                                             std::uint16_t msgID, const DbasePtr& args) mutable {
        // With dropEvery at 3 the count goes 1, 2, 0, and the third message closes its connection
        // unanswered. The count lives in the closure, so all connections share it. Testing for a
        // positive value first avoids a remainder by zero.
        if (dropEvery > 0 && (count = (count + 1) % dropEvery) == 0) return client->Dispose("dropped on purpose");
        Answer(client, cookie, msgID, args);
    });
    if (!server->StartListener(port)) Raise(ErrorKind::Io, "the server cannot start");
    // Written once the server listens, so the file also tells a waiting process that it can
    // connect. Port() is asked because a requested port of 0 leaves the choice to the system.
    if (!portFile.empty()) WriteFileAtomically(portFile, AsBytes(std::to_string(server->Port())));

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 7000;
    std::string portFile;
    int dropEvery = 0;
    CLI::App app("The server of Pyrrin's sample game. It runs until it is interrupted.");
    app.add_option("--port", port, "The loopback port; 0 takes any free one")->capture_default_str();
    app.add_option("--port-file", portFile, "A file that gets the port once the server is listening");
    app.add_option("--drop-every", dropEvery, "Close the connection at every Nth message, to try a client's recovery");
    // The macro returns from main by itself for --help or bad arguments.
    CLI11_PARSE(app, argc, argv);

    const bool served = RunReportingErrors([&] { Serve(port, portFile, dropEvery); });
    // By now the server, a local of Serve, has been released by this thread.
    ResetSingletons();
    return served ? 0 : 1;
}
