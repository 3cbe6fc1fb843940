#include "net/rpc/rpc_receiver.h"

#include "net/rpc/sending_queue.h"
#include "net/rpc/transport_fixture.h"
#include "services/compress_util.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using test::Hex;

struct Stream : RpcReceiver::Listener {
    void OnPacket(ByteSpan) override {}
    void OnMessage(const RpcHeader& header, ByteSpan args) override {
        heard.push_back(fmt::format("{} {} {}", header.cookie, header.msgID, AsText(args)));
    }
    void OnKeepAliveRequest() override { heard.emplace_back("asked"); }
    void OnKeepAliveReply() override { heard.emplace_back("answered"); }
    void LogInfo(std::string_view msg) const override { heard.emplace_back(msg); }

    void Feed(ByteSpan bytes, std::size_t pieceSize = SIZE_MAX) {
        while (!bytes.empty()) {
            const std::size_t count = std::min({bytes.size(), pieceSize, receiver.FreeSpace().size()});
            std::copy_n(bytes.begin(), count, receiver.FreeSpace().begin());
            receiver.ParseReceivedData(count);
            bytes = bytes.subspan(count);
        }
    }

    RpcReceiver receiver{*this, 0};
    mutable std::vector<std::string> heard;
};

TEST(RpcReceive, TheSameMessagesArriveHoweverTheStreamIsCut) {
    Bytes bytes =
        Hex("51 4B 00 07 01 00 00 00 05 61 62  51 4B 00 04 04 00 07 00  51 4B 00 03 04 00 08"
            " 51 4B 00 12 04 FF 9B 00 FF FF FF FF 00 09 00 00 00 02 00 00 00 03  51 4B 00 05 04 FF 9C 78 79"
            " 51 4B 00 04 04 FF 9D 00  51 4B 00 04 04 FF DC 00  51 4B 00 04 04 FF 9C 00");
    const std::string largest(8185, 'L');
    for (const Bytes& packet :
         {RpcPacket::PacketMessage({.msgID = 1}, AsBytes(largest)),
          RpcPacket::PacketMessage({2, 0, 2}, CompressUtil::ArchiveGZipCompress(AsBytes("zipped")))}) {
        bytes.insert(bytes.end(), packet.begin(), packet.end());
    }
    for (const std::size_t pieceSize : {1, 7, 100000}) {
        Stream stream;
        stream.Feed(bytes, pieceSize);
        EXPECT_THAT(stream.heard, testing::ElementsAre("5 0 ab", "0 7 ", "0 8 ", "asked", "预留MsgID:65500尚未注册",
                                                       std::string("-1 9 xy\0", 8), "0 1 " + largest, "0 2 zipped"));
    }
}

TEST(RpcReceive, ALoweredLimitIsAFaultOfItsOwn) {
    const std::pair<int, const char*> cases[] = {
        {5, "新窗口的大小无法装下已有数据."}, {-1, "新窗口"}, {6, "数据包长度异常失序"}};
    for (const auto& [limit, text] : cases) {
        Stream stream;
        stream.Feed(Hex("51 4B 00 08 04"));
        stream.receiver.SetMaxRecvPktLen(limit);
        const Bytes more = Hex("00");
        EXPECT_THAT([&] { stream.Feed(more); }, testing::ThrowsMessage<Error>(testing::HasSubstr(text)));
    }
}

TEST(SendingQueue, APartialSendResumesAtTheExactByte) {
    std::vector<Bytes> packets{ToBytes("abc"), ToBytes("de"), ToBytes("fgh")};
    SendingQueue queue;
    queue.Refill(packets);
    EXPECT_FALSE(queue.Trim(3));
    EXPECT_FALSE(queue.Trim(1));
    EXPECT_EQ(AsText(queue.Segments().front()), "e");
    EXPECT_TRUE(queue.Trim(4));
}

}  // namespace
}  // namespace pyrrin
