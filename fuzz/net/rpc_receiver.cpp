#include "net/rpc/rpc_receiver.h"

#include <algorithm>

#include "net/rpc/msg_serialize_handler.h"

namespace {

using namespace pyrrin;

struct Decoder : RpcReceiver::Listener {
    void OnPacket(ByteSpan) override {}
    void OnMessage(const RpcHeader& header, ByteSpan args) override {
        MsgSerializeHandler::Deserialize(header.msgID, args);
    }
    void OnKeepAliveRequest() override {}
    void OnKeepAliveReply() override {}
    void LogInfo(std::string_view) const override {}
};

}  // namespace

// The first byte is the size of the pieces in which the stream arrives, the second a later receive limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Decoder decoder;
    RpcReceiver receiver(decoder, 0);
    try {
        for (ByteSpan stream(data + 2, size - 2); !stream.empty();) {
            const std::size_t count = std::min({stream.size(), receiver.FreeSpace().size(), data[0] + std::size_t{1}});
            std::copy_n(stream.begin(), count, receiver.FreeSpace().begin());
            receiver.ParseReceivedData(count);
            stream = stream.subspan(count);
            if (data[1] != 0) receiver.SetMaxRecvPktLen(data[1] - 2);
        }
    } catch (const Error&) {
        // Refusing the stream is a correct answer.
    }
    return 0;
}
