#include <random>

#include "data/value_list.h"
#include "net/rpc/msg_serialize_handler.h"
#include "net/rpc/net_server.h"
#include "net/rpc/transport_fixture.h"
#include "services/compress_util.h"
#include "support/clock.h"
#include "support/console.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using test::Hex;
using testing::ElementsAre;
using testing::HasSubstr;

const Bytes KEEP_ALIVE_REQUEST = Hex("51 4B 00 04 04 FF 9D 00");
const Bytes KEEP_ALIVE_REPLY = Hex("51 4B 00 04 04 FF 9E 00");

// Goes through the resolver, like "localhost", but needs no hosts file.
constexpr const char* LOOPBACK_NAME = "127.1";

class Rpc : public test::TransportTest {
protected:
    /// Starts a server that answers every request with its arguments, and gives its port.
    int StartEcho() {
        server->OnNewConnection.Add([](const auto&, const RpcConnectionPtr& peer) { peer->SetCanReceive(true); });
        RpcConnection::OnMsgArrived().Add([](const RpcConnectionPtr& peer, int cookie, int, const DbasePtr& args) {
            peer->SendResponse(0, cookie, args, true);
        });
        EXPECT_TRUE(server->StartListener(0));
        return server->Port();
    }

    const std::shared_ptr<NetServer> server = std::make_shared<NetServer>(0, NetServer::Reach::Loopback);
};

Bytes Noise(std::size_t size, unsigned distinctBytes = 256) {
    std::mt19937 random(1);
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() % distinctBytes);
    return bytes;
}

TEST_F(Rpc, PacketsHaveExactlyTheBytesThatPeersExpect) {
    const RpcConnectionPtr connection = Connect(listener.Port());
    const test::RawSocket peer = listener.Accept();
    const auto expect = [&](const std::string& hex, std::size_t andThen = 0) {
        EXPECT_EQ(peer.Read(Hex(hex).size()), Hex(hex));
        if (andThen > 0) peer.Read(andThen);
    };
    EXPECT_EQ(connection->ConnID(), 2);

    connection->SendResponse(9, 5, Hex("AA BB"), false);
    expect("51 4B 00 07 01 00 00 00 05 AA BB");
    connection->SendMessage(1, 0x0102, Hex("CC"), false);
    expect("51 4B 00 08 00 00 00 00 01 01 02 CC");
    connection->SendMessage(7, DbasePtr(), true);
    expect("51 4B 00 04 04 00 07 00");
    connection->SendMessage(-1, 7, Bytes(), true);
    expect("51 4B 00 08 00 FF FF FF FF 00 07 01");
    connection->SendMessage(7, Bytes(3000), true);
    expect("51 4B 0B BB 04 00 07", 3000);
    connection->SendMessage(7, Bytes(8179), false);
    expect("51 4B 1F F6 04 00 07", 8179);

    connection->SendMessage(9, 0x0203, Bytes(20000), false);
    expect("51 4B 00 12 04 FF 9B 00 00 00 00 09 02 03 00 00 00 03 00 00 4E 20");
    expect("51 4B 1F F6 04 FF 9C", 8179);
    expect("51 4B 1F F6 04 FF 9C", 8179);
    expect("51 4B 0E 3D 04 FF 9C", 3642);

    peer.Write(KEEP_ALIVE_REQUEST);
    EXPECT_EQ(peer.Read(8), KEEP_ALIVE_REPLY);
    connection->SendMessage(7, Bytes(3001), true);
    EXPECT_EQ(peer.Read(5).at(4), 0x06);
}

TEST_F(Rpc, WhatCannotBeSentIsRefusedAndTheConnectionStays) {
    const RpcConnectionPtr connection = Connect(listener.Port());
    const test::RawSocket peer = listener.Accept();
    EXPECT_RAISES(connection->SendResponse(1, 0, Hex("01"), false), ErrorKind::InvalidArgument, "cookie > 0");
    EXPECT_RAISES(connection->SendMessage(32767, Dbase::New(), false), ErrorKind::IndexOutOfRange);
    connection->SendMessage(1, Bytes(RpcPacket::MAX_BODY_LEN + 1), true);
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("数据过长，直接丢弃(127.0.0.1:")));
    connection->SetMaxSendPktLen(13);
    EXPECT_RAISES(connection->SendMessage(1, Hex("01"), false), ErrorKind::InvalidOperation);
    connection->SetMaxSendPktLen(100000);
    EXPECT_THROW(connection->SendMessage(1, Bytes(70000), false), Error);

    connection->Dispose("done");
    connection->Dispose("again");
    connection->SendMessage(1, Hex("01"), false);
    EXPECT_EQ(peer.Read(1), Bytes());
    PumpUntil([&] { return !losses.empty(); });
    EXPECT_THAT(losses, ElementsAre("active done"));
    EXPECT_EQ(RpcConnection::GetRpcConnection(connection->ConnID()), nullptr);
}

TEST_F(Rpc, AMegabyteMakesTheRoundTripSplitWhetherOrNotItCompresses) {
    const RpcConnectionPtr connection = Connect(StartEcho(), LOOPBACK_NAME);
    ASSERT_TRUE(connection) << connectError;
    for (const unsigned distinctBytes : {16, 256}) {
        const Bytes payload = Noise(RpcPacket::MAX_BODY_LEN, distinctBytes);
        MsgSerializeHandler::RegisterHandler(
            0, [](const auto&, const DbasePtr& args) { return ToBytes(args->Query("raw").ListRef().AsBytes()); },
            [](const PacketReaderPtr& reader) {
                return Dbase::New({{"raw", ValueList::FromBytes(reader->GetArray())}});
            });
        messages.clear();
        connection->SendMessage(77, 0, payload, true);
        PumpUntil([&] { return messages.size() == 2; });
        EXPECT_EQ(messages[1].cookie, 77);
        EXPECT_TRUE(ToBytes(messages[1].args->Query("raw").ListRef().AsBytes()) == payload);
    }
}

TEST_F(Rpc, SplitMessagesOfSeveralThreadsDoNotInterleave) {
    const RpcConnectionPtr connection = Connect(StartEcho());
    connection->SetMaxSendPktLen(40);
    const auto send = [&](int cookie) {
        for (int i = 0; i < 50; ++i)
            connection->SendMessage(cookie, 1, Dbase::New({{"text", std::string(300, 'x')}}), false);
    };
    const std::jthread first(send, 1);
    const std::jthread second(send, 2);
    PumpUntil([&] { return messages.size() == 200 || !losses.empty(); });
    EXPECT_THAT(losses, ElementsAre());
}

TEST_F(Rpc, AMalformedPacketClosesTheConnectionOnce) {
    const std::string announceTwoOfThree = "51 4B 00 0E 04 FF 9B 04 00 01 00 00 00 02 00 00 00 03 ";
    const std::string chunk = "51 4B 00 04 04 FF 9C 01 ";
    // Without a text of the protocol's own, the error is logged and its message is the description.
    const std::pair<std::string, std::string> cases[] = {
        {"47 45 54 20", "数据包失序"},
        {"51 4B 1F FD", "数据包长度异常失序"},
        {chunk, "处理数据包异常"},
        {announceTwoOfThree + announceTwoOfThree, "处理数据包异常"},
        {announceTwoOfThree + chunk + chunk, "处理数据包异常"},
        {announceTwoOfThree + "51 4B 00 07 04 FF 9C 01 02 03 04", "处理数据包异常"},
        {"51 4B 00 0E 04 FF 9B 04 00 01 00 00 00 00 00 00 00 03", "处理数据包异常"},
        {"51 4B 00 0E 04 FF 9B 04 00 01 00 00 00 01 FF FF FF FF", "处理数据包异常"},
        {"51 4B 00 0E 04 FF 9B 04 00 01 00 00 00 01 00 10 00 01", "处理数据包异常"},
        {"51 4B 00 00 " + chunk, ""},
        {"51 4B 00 03 00 00 00 " + chunk, ""},
        {"51 4B 00 06 04 FF 9B 04 00 01 " + chunk + chunk, ""},
        {"51 4B 00 04 04 7F FF 01", ""},
        {"51 4B 00 05 06 00 01 1F 8B", ""},
        {"51 4B 00 05 04 00 01 0E 05 " + chunk + chunk, ""},
    };
    for (const auto& [hex, description] : cases) {
        SCOPED_TRACE(hex);
        losses.clear();
        const RpcConnectionPtr connection = Connect(listener.Port());
        const test::RawSocket peer = listener.Accept();
        peer.Write(Hex(hex));
        PumpUntil([&] { return !losses.empty(); });
        EXPECT_THAT(losses, ElementsAre(testing::StartsWith("passive " + description)));
        EXPECT_EQ(test::TakeErrors().size(), description.empty() ? 1u : 0u);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(Rpc, ABodyThatExpandsPastTheLargestMessageClosesTheConnectionOnce) {
    const std::size_t largest = RpcPacket::MAX_BODY_LEN;
    // The first fits in one packet; the others come in chunks.
    for (const std::size_t expanded : {largest + 1, std::size_t{60} << 20, (std::size_t{64} << 20) + 1}) {
        SCOPED_TRACE(expanded);
        losses.clear();
        const RpcConnectionPtr connection = Connect(listener.Port());
        const test::RawSocket peer = listener.Accept();
        const RpcHeader push{RpcPacket::CTRL_WORD_COMPRESS_BIT, 0, 1};
        const Bytes bomb = CompressUtil::ArchiveGZipCompress(Bytes(expanded));
        const std::vector<Bytes> packets = bomb.size() < 8000 ? std::vector<Bytes>{RpcPacket::PacketMessage(push, bomb)}
                                                              : RpcPacket::SplitMessage(push, bomb, 8000);
        for (const Bytes& packet : packets) peer.Write(packet);
        PumpUntil([&] { return !losses.empty(); });
        EXPECT_THAT(losses, ElementsAre("passive compressed data expands to more than 1048576 bytes"));
        EXPECT_EQ(test::TakeErrors().size(), 1u);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(Rpc, APeerThatClosesOrResetsIsReportedByName) {
    Connect(listener.Port());
    listener.Accept().Close();
    PumpUntil([&] { return losses.size() == 1; });
    Connect(listener.Port());
    listener.Accept().Reset();
    PumpUntil([&] { return losses.size() == 2; });
    EXPECT_THAT(losses, ElementsAre("passive Success", "passive ex"));
}

TEST_F(Rpc, ASilentPeerIsDeadAfterThreeMinutes) {
    test::FakeClock clock;
    const RpcConnectionPtr connection = Connect(listener.Port());
    const test::RawSocket peer = listener.Accept();
    RpcConnection::SetKeepAlive(true);
    RpcConnection::SetKeepAliveMixed(false);
    EXPECT_TRUE(RpcConnection::IsKeepAliveEnabled());
    EXPECT_EQ(peer.Read(8), KEEP_ALIVE_REQUEST);
    RpcConnection::SetKeepAlive(false);

    clock.Advance(std::chrono::seconds(100));
    peer.Write(KEEP_ALIVE_REPLY);
    PumpUntil([&] { return connection->LastRecvKeepAliveRespTick() == RpcConnection::GetTickCount(); });
    clock.Advance(std::chrono::seconds(180));
    RpcConnection::DoScan();
    EXPECT_TRUE(connection->IsConnected());
    clock.Advance(std::chrono::seconds(1));
    RpcConnection::DoScan();
    EXPECT_EQ(connection->GetLastDisposeDesc(), "Connection has be dead.");
}

TEST_F(Rpc, ConnectFailuresAreReportedWithTheirReason) {
    EXPECT_EQ(Connect(test::FreePort()), nullptr);
    EXPECT_THAT(connectError, HasSubstr("refused"));
    EXPECT_EQ(Connect(70000), nullptr);
    EXPECT_EQ(Connect(1, ""), nullptr);
    EXPECT_EQ(connectError, "Can't resolve .");

    for (int i = 0; i < RpcConnection::MAX_CONNECTION; ++i) ASSERT_NE(Connect(listener.Port()), nullptr);
    EXPECT_EQ(Connect(listener.Port()), nullptr);
    EXPECT_EQ(connectError, "can't create rpcconnection for client.");
    EXPECT_FALSE(server->StartListener(listener.Port()));
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("超过最大连接数:100"), HasSubstr("Failed to bind port:")));

    NetClient client("127.0.0.1", test::FreePort());
    EXPECT_RAISES(client.ConnectAsyn(nullptr), ErrorKind::InvalidArgument, "_callback != null.");
    const NetClient::ConnectCallback ignore = [](bool, const auto&, const auto&, const Value&) {};
    client.ConnectAsyn(ignore);
    EXPECT_RAISES(client.ConnectAsyn(ignore), ErrorKind::InvalidOperation, "不允许同时发起多次连接请求");
}

TEST_F(Rpc, ShutdownWithTransfersInFlightLeavesHeldObjectsUsable) {
    const RpcConnectionPtr connection = Connect(listener.Port());
    const test::RawSocket neverReads = listener.Accept();
    for (int i = 0; i < 16; ++i) connection->SendMessage(1, Bytes(RpcPacket::MAX_BODY_LEN), false);
    NetClient connecting(LOOPBACK_NAME, StartEcho());
    connecting.ConnectAsyn([](bool, const auto&, const auto&, const Value&) {});

    test::Restart();
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_EQ(connection.use_count(), 1);
    connection->SendMessage(1, Hex("01"), false);
    connecting.Dispose();
}

}  // namespace
}  // namespace pyrrin
