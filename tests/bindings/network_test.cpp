#include <gmock/gmock.h>

#include "data/dbase.h"
#include "host/requests/rpc_client.h"
#include "net/rpc/net_server.h"
#include "services/time/time_mgr.h"
#include "support/clock.h"
#include "support/console.h"
#include "support/game_root.h"
#include "support/http_server.h"
#include "support/script.h"

namespace pyrrin {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Network : public testing::Test {
protected:
    static constexpr std::uint16_t ECHO = 1;

    Network() {
        test::MakeGameRoot();
        server->OnNewConnection.Add(
            [this](const auto&, const RpcConnectionPtr& accepted) { (peer = accepted)->SetCanReceive(true); });
        RpcConnection::OnMsgArrived().Add([](const RpcConnectionPtr& from, int cookie, int id, const DbasePtr& args) {
            if (id == ECHO) from->SendResponse(ECHO, cookie, args, true);
        });
        server->StartListener(0);
        lua.Set("port", server->Port());
        lua.Run(R"(
            heard = ""
            function hear(text) heard = heard .. tostring(text) .. ";" end
            NetworkMgr.I:Init()
            client = RpcClient.new(10000, 30000)
            client.OnConectionLost:Add(function(lost) hear("lost " .. lost.LastDisposeDesc) end)
        )");
    }

    // Frames of no length, so that only the test moves time.
    void RunUntil(const std::string& condition) {
        test::WaitUntil([&] {
            test::Step(1, 0);
            return lua.Eval<bool>("not not (" + condition + ")");
        });
    }

    void Connect() {
        lua.Run("client:TryToConnect('127.0.0.1', port, nil)");
        RunUntil("client.IsConnected");
        test::WaitUntil([this] {
            test::Step(1, 0);
            return peer != nullptr;
        });
    }

    std::string Heard() { return lua.Run<std::string>("local all = heard; heard = ''; return all"); }

    test::FakeClock clock;
    const std::shared_ptr<NetServer> server = std::make_shared<NetServer>(0, NetServer::Reach::Loopback);
    RpcConnectionPtr peer;
    test::Script lua;
};

TEST_F(Network, ResponsesAndPushesReachTheirHandlersAcrossTheCookiesWrap) {
    Connect();
    NetworkMgr::reqCookieSeed() = INT32_MAX - 1;
    lua.Run(R"(
        NetworkMgr.I.OnMsgArrival = function(connection, id, args) if id == 7 then hear(connection == client.Conn and args.n) end end
        for n = 1, 3 do client:SendAsyn(1, Dbase.new({n = n}), function(reply) hear(reply.n) end, 2147483647) end
    )");
    RunUntil("heard == '1;2;3;'");
    EXPECT_EQ(NetworkMgr::reqCookieSeed(), 2);
    peer->SendMessage(7, Dbase::New({{"n", "pushed"}}), false);
    RunUntil("heard == '1;2;3;pushed;'");
}

TEST_F(Network, ALostConnectionLeavesARequestToItsStrictDeadline) {
    Connect();
    lua.Run("client:SendAsyn(2, nil, function(reply) hear(reply.errType == ErrType.TIMEOUT and reply.errDesc) end, 5)");
    // Another client has not held this connection, so it is not told.
    lua.Run("bystander = RpcClient.new(1, 1); bystander.OnConectionLost:Add(hear)");
    peer->Dispose("bye");
    RunUntil("heard ~= ''");
    EXPECT_THAT(Heard(), testing::MatchesRegex("lost (Success|ex);"));

    clock.Advance(5999ms);
    test::Step();
    EXPECT_EQ(Heard(), "");
    clock.Advance(1ms);
    test::Step(2);
    EXPECT_EQ(Heard(), "请求超时;");
}

TEST_F(Network, OnlyOneOfTwoAttemptsIsTakenAndTheOtherIsClosed) {
    lua.Run("for _ = 1, 2 do client:TryToConnect('127.0.0.1', port, hear) end");
    int closed = 0;
    RpcConnection::OnConnectionLost().Add(
        [&closed](const auto&, bool passive, const auto&) { closed += passive ? 0 : 1; });
    test::WaitUntil([&] {
        test::Step(1, 0);
        return closed == 1;
    });
    EXPECT_TRUE(lua.Runs("assert(client.IsConnected); client:Dispose('done'); equal(client.LastDisposeDesc, 'done')"));
    test::Step();
    EXPECT_EQ(Heard(), "true;");
}

TEST_F(Network, AScriptsCodecRunsOnTheMainThreadAndInOrder) {
    Connect();
    lua.Run(R"(
        MsgSerializeHandler.RegisterHandler(5, function(writer, args) writer:WriteInt32(args.n); return writer:ToArray() end,
                                            function(reader) return Dbase.new({n = 100 // reader:ReadInt32()}) end)
        NetworkMgr.I.OnMsgArrival = function(_, _, args) hear(args.n) end
    )");
    for (const int id : {5, 6, 5}) peer->SendMessage(id, Dbase::New({{"n", 4}}), false);
    RunUntil("heard == '25;4;25;'");

    peer->SendMessage(5, Dbase::New({{"n", 0}}), false);
    RunUntil("heard:find('lost')");
    EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(HasSubstr("test.lua:3")));
}

TEST_F(Network, OnlyAFreshPingWithATimeSetsTheServerClock) {
    Connect();
    lua.Run("client:EnableKeepAlive(true)");
    test::Step(1, 9.5f);
    EXPECT_FALSE(lua.Eval<bool>("client:CheckSendKeepAliveMsg()"));
    test::Step(1, 21);
    EXPECT_TRUE(lua.Runs("assert(client:CheckSendKeepAliveMsg() and not client:CheckAlivedConnection())"));

    TimeMgr::I().SetServerTimeInfo(1800000000000, 0, 1, 0, 0);
    const std::int64_t now = TimeMgr::I().GetMicroSecond();
    EXPECT_TRUE(lua.Runs("client:OnMsgPing(1300, nil); assert(client:CheckAlivedConnection())"));
    EXPECT_EQ(TimeMgr::I().GetMicroSecond(), now);
    const auto serverClockAfter = [&](std::int64_t age, const Value& serverTime) {
        lua.Set("reply", Dbase::New({{"client_time", now - age}, {"server_time", serverTime}}));
        lua.Run("client:OnMsgPing(1300, reply); assert(client:CheckAlivedConnection())");
        return TimeMgr::I().GetMicroSecond();
    };
    EXPECT_EQ(serverClockAfter(0, nullptr), now);
    EXPECT_EQ(serverClockAfter(5000, now + 777), now);
    EXPECT_EQ(serverClockAfter(4999, now + 777), now + 777 + TimeMgr::Settings::I().DefaultDelay);
}

TEST_F(Network, PingsKeepTheirIntervalWhenTheClockStandsStillBetweenChecks) {
    Connect();
    int pings = 0;
    RpcConnection::OnMsgArrived().Add([&pings](const auto&, int cookie, int id, const auto&) {
        pings += cookie == 0 && id == RpcClient::PING_MSG_ID;
    });
    // Over 60 s, frames of a quarter of a second, each checking three times on a clock that does not move meanwhile.
    int sent = 0;
    for (int frame = 0; frame < 240; ++frame) {
        test::Step(1, 0.25f);
        for (int check = 0; check < 3; ++check) sent += lua.Eval<bool>("client:CheckSendKeepAliveMsg()");
    }
    EXPECT_EQ(sent, 6);
    test::WaitUntil([&] {
        test::Step(1, 0);
        return pings >= sent;
    });
    EXPECT_EQ(pings, 6);
}

TEST_F(Network, TheRangedHandlerResumesReplacesOrLeavesTheFile) {
    const test::TempFolder files;
    files.Write("www/file", "0123456789");
    const test::HttpServer web(files,
                               "location /whole { max_ranges 0; try_files /file =404; } location /bad { return 400; }");
    lua.Set("path", files / "target");

    // What is there, the resource, what is there afterwards, and the request's error.
    const std::array<std::string, 4> cases[] = {
        {"", "file", "0123456789", "nil"},
        {"abcd", "file", "abcd456789", "nil"},
        {"abcd", "whole", "0123456789", "nil"},
        {"abcdefghij", "file", "abcdefghij", "nil"},
        {"abcd", "missing", "abcd", "the server answered 404"},
        {"abcd", "bad", "abcd", "the server answered 400"},
    };
    for (const auto& [before, resource, after, error] : cases) {
        files.Write("target", before);
        lua.Set("url", web.Url(resource));
        lua.Run(
            "request = WebRequest.new(url); handler = DownloadHandlerFileRange.new(path, request); "
            "request.downloadHandler = handler; request:Send()");
        RunUntil("request.IsDone");
        // A failed answer says nothing of the file's size, and must never look complete.
        EXPECT_TRUE(
            lua.Runs("if request.Error then equal(handler.FileSize, 0); equal(handler.DownloadProgress, 0) else "
                     "equal(handler.CurFileSize, handler.FileSize); equal(handler.DownloadProgress, 1) end; "
                     "handler:SafeCloseStream(); raises('null', handler.SafeCloseStream, handler)"));
        EXPECT_EQ(lua.Eval<std::string>("tostring(request.Error)"), error);
        EXPECT_EQ(files.Read("target"), after);
    }

    lua.Run(
        "bytes, file = HttpGetBytes.new(url:gsub('bad', 'file'), 5, false), HttpGetFile.new(url, path, nil, 5, false, "
        "true)");
    RunUntil("bytes.IsDone and file.IsDone");
    EXPECT_TRUE(
        lua.Runs("equal(bytes.Bytes, '0123456789'); equal(file.Error.state, 'web'); "
                 "assert(file.Error.inner.Message:find('400'))"));
}

}  // namespace
}  // namespace pyrrin
