#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "data/dbase.h"
#include "net/rpc/net_client.h"
#include "net/rpc/scheduler.h"
#include "services/collections/queues.h"
#include "support/loopback.h"

namespace pyrrin::test {

inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream digits(text);
    for (int byte = 0; digits >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

/// Runs the transport's reports on the test's thread, as the host does, and records them.
class TransportTest : public testing::Test {
protected:
    struct Message {
        std::int32_t cookie;
        int msgID;  ///< -1 for a response.
        DbasePtr args;
    };

    struct Queue : Scheduler {
        void Do(Action action) override { actions.Write(action); }
        MsgLEx<Action> actions{16};
    };

    TransportTest() {
        Scheduler::Replace(queue);
        RpcConnection::OnMsgArrived().Add([this](const auto&, int cookie, int msgID, const DbasePtr& args) {
            messages.push_back({cookie, msgID, args});
        });
        RpcConnection::OnResponseArrived().Add([this](const auto&, int cookie, const DbasePtr& args) {
            messages.push_back({cookie, -1, args});
        });
        RpcConnection::OnConnectionLost().Add([this](const RpcConnectionPtr& lost, bool passive, const auto&) {
            losses.push_back((passive ? "passive " : "active ") + lost->GetLastDisposeDesc());
        });
    }

    template <class Condition>
    void PumpUntil(Condition done) {
        WaitUntil([&] {
            for (Action action; queue->actions.TryTake(action);) action();
            return done();
        });
    }

    /// Gives the receiving connection, or null with the reason in `connectError`.
    RpcConnectionPtr Connect(int port, const std::string& host = "127.0.0.1") {
        std::optional<RpcConnectionPtr> result;
        NetClient(host, port)
            .ConnectAsyn([&](bool, const RpcConnectionPtr& connection, const auto& error, const Value&) {
                result = connection;
                connectError = error.value_or("");
            });
        PumpUntil([&] { return result.has_value(); });
        if (*result) (*result)->SetCanReceive(true);
        return *result;
    }

    const std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    const RawSocket listener = RawSocket::Listen();
    std::vector<Message> messages;
    std::vector<std::string> losses;
    std::string connectError;
};

}  // namespace pyrrin::test
