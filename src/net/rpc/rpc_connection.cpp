/*
 * Runs the life of an RPC connection, from registration through sending and receiving to its
 * single close report. Create puts it in a process-wide registry that owns it until Close removes
 * it. Received bytes pass through receiver_, which calls back OnMessage; the decoded message then
 * goes through IoService::Report to Announce and the class-wide events. Outgoing messages are
 * serialized, perhaps compressed, framed as one packet or several, and handed to the channel.
 * DoScan sends keep-alive requests and closes connections whose replies have stopped.
 */
#include "net/rpc/rpc_connection.h"

#include <map>

#include "base/format.h"
#include "data/dbase.h"
#include "log/log_mgr.h"
#include "net/rpc/msg_serialize_handler.h"
#include "net/rpc/socket_channel.h"
#include "services/compress_util.h"
#include "services/time/tick_mgr.h"

namespace pyrrin {
namespace {

// Kept as the close description after a connection reset, while the lost event still carries
// "ConnectionReset".
constexpr std::string_view RESET_DESCRIPTION = "ex";

struct Registry : Singleton<Registry> {
    // The seed starts at 1, so the first id is 2. Atomic integers wrap without undefined
    // behaviour, and on the way up from the negative range -1 and 0 are skipped.
    int NextConnID() {
        const int id = ++connectionIdSeed;
        return id == 0 || id == RpcConnection::INVALID_CONNECTION_ID ? NextConnID() : id;
    }

    // Copies the pointers so that DoScan can close connections while walking the list: closing
    // calls RemoveConn, which locks this same mutex.
    std::vector<RpcConnectionPtr> Snapshot() {
        const std::lock_guard lock(mutex);
        std::vector<RpcConnectionPtr> connections;
        for (const auto& entry : allConn) connections.push_back(entry.second);
        return connections;
    }

    std::atomic<int> connectionIdSeed = 1;
    std::mutex mutex;
    std::map<int, RpcConnectionPtr> allConn;
    RpcConnection::LostEvent onConnectionLost;
    RpcConnection::MsgEvent onMsgArrived;
    RpcConnection::ResponseEvent onResponseArrived;
};

std::string EndpointText(const asio::ip::tcp::endpoint& endpoint) {
    return fmt::format("{}:{}", endpoint.address().to_string(), endpoint.port());
}

std::string SocketErrorName(std::error_code error) {
    // The peer's orderly close. It belongs to asio's own error category, so it is compared as a
    // whole before the switch on errno numbers.
    if (error == asio::error::eof) return "Success";
    switch (error.value()) {
    case ECONNRESET: return "ConnectionReset";
    case ECONNABORTED: return "ConnectionAborted";
    case EPIPE: return "Shutdown";
    case ETIMEDOUT: return "TimedOut";
    case ENETDOWN: return "NetworkDown";
    case ENETUNREACH: return "NetworkUnreachable";
    case EHOSTUNREACH: return "HostUnreachable";
    default: return error.message();
    }
}

}  // namespace

RpcConnection::LostEvent& RpcConnection::OnConnectionLost() {
    return Registry::I().onConnectionLost;
}

RpcConnection::MsgEvent& RpcConnection::OnMsgArrived() {
    return Registry::I().onMsgArrived;
}

RpcConnection::ResponseEvent& RpcConnection::OnResponseArrived() {
    return Registry::I().onResponseArrived;
}

// Members are initialized in the order of their declaration, so both addresses are read before the
// socket moves into the channel. Reading them throws if the peer has already gone, which Create
// turns into null.
RpcConnection::RpcConnection(std::unique_ptr<TcpSocket> socket, int maxSendPktLen, int maxRecvPktLen)
    : connId_(Registry::I().NextConnID()),
      localAddr_(EndpointText(socket->stream.local_endpoint())),
      remoteAddr_(EndpointText(socket->stream.remote_endpoint())),
      channel_(std::make_unique<SocketChannel>(*this, std::move(socket))),
      receiver_(*this, maxRecvPktLen),
      maxSendPktLen_(RpcPacket::InitialLimit(maxSendPktLen)) {}

// Defined here, where SocketChannel is a complete type, as the unique_ptr's deleter needs.
RpcConnection::~RpcConnection() = default;

RpcConnectionPtr RpcConnection::Create(std::unique_ptr<TcpSocket> socket, int maxSendPktLen, int maxRecvPktLen) {
    RpcConnectionPtr connection;
    try {
        // Packets are gathered here already; holding them back again would only delay requests.
        Require(socket, "socket").stream.set_option(asio::ip::tcp::no_delay(true));
        Registry& registry = Registry::I();
        // The size check and the insertion share one lock, so two threads cannot both take the
        // last place. With 100 registered, the next one is refused and its socket is released with
        // the parameter.
        const std::lock_guard lock(registry.mutex);
        if (registry.allConn.size() < MAX_CONNECTION) {
            connection.reset(new RpcConnection(std::move(socket), maxSendPktLen, maxRecvPktLen));
            registry.allConn[connection->connId_] = connection;
        }
    } catch (const std::exception& exception) {
        LogMgr::I().Exception(exception);
        return nullptr;
    }
    if (!connection) {
        LogMgr::I().Error("超过最大连接数:{0}", MAX_CONNECTION);
        return nullptr;
    }
    // The channel has no reference count of its own, so this pointer shares the connection's count
    // while pointing at the channel.
    IoService::I().Track(std::shared_ptr<SocketUser>(connection, connection->channel_.get()));
    connection->LogDebug("连接建立");
    return connection;
}

RpcConnectionPtr RpcConnection::GetRpcConnection(int id) {
    Registry& registry = Registry::I();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.allConn.find(id);
    return found == registry.allConn.end() ? nullptr : found->second;
}

void RpcConnection::RemoveConn(const RpcConnection* connection) {
    if (!connection) return;
    Registry& registry = Registry::I();
    const std::lock_guard lock(registry.mutex);
    registry.allConn.erase(connection->connId_);
}

bool RpcConnection::IsConnected() const {
    return channel_->IsOpen();
}

bool RpcConnection::CanReceive() const {
    return channel_->CanReceive();
}

void RpcConnection::SetCanReceive(bool canReceive) {
    channel_->SetCanReceive(canReceive);
}

void RpcConnection::Close(bool passive, const Description& desc, const std::string& keptDesc) {
    // RemoveConn may drop the registry's reference, which can be the last one; this keeps the
    // object alive to the end of the close.
    const RpcConnectionPtr self = shared_from_this();
    {
        // Whoever sees the connection closed then also sees why.
        const std::lock_guard lock(closeMutex_);
        if (!channel_->Close()) return;
        disposeDesc_ = keptDesc;
    }
    RemoveConn(this);
    // A passive close with "TimedOut" logs it in brackets; a reset, or a close from this side,
    // logs its text without them.
    LogDebug(Format(passive && keptDesc != RESET_DESCRIPTION ? "关闭连接({0})" : "关闭连接{0}", keptDesc));
    if (OnConnectionLost()) IoService::Report([self, passive, desc] { OnConnectionLost()(self, passive, desc); });
}

void RpcConnection::CloseOnFailure(const std::exception& exception) {
    LogInfo(Describe(exception));
    LogMgr::I().Exception(exception);
    DoDispose(true, exception.what());
}

void RpcConnection::OnSocketError(std::error_code error) {
    const std::string name = SocketErrorName(error);
    Close(true, name, error == asio::error::connection_reset ? std::string(RESET_DESCRIPTION) : name);
}

std::string RpcConnection::GetLastDisposeDesc() const {
    const std::lock_guard lock(closeMutex_);
    return disposeDesc_;
}

void RpcConnection::OnReceived(std::size_t count) {
    try {
        receiver_.ParseReceivedData(count);
    } catch (const ProtocolFault& fault) {
        // The receiver has already logged the details of a protocol fault, so only the close is
        // left to do. Other exceptions are logged first.
        DoDispose(true, fault.what());
    } catch (const std::exception& exception) {
        CloseOnFailure(exception);
    }
}

// Tries to decode on the calling thread and leaves the rest to the reported task. Empty arguments
// count as decoded: the optional then holds a null record. Without a handler for its kind the
// message is dropped. Both paths go through Report.
void RpcConnection::OnMessage(const RpcHeader& header, ByteSpan args) {
    const std::optional<DbasePtr> decoded =
        args.empty() ? DbasePtr() : MsgSerializeHandler::TryDeserializeHere(header.msgID, args);
    if (RpcPacket::IsResponse(header.ctrlWord) ? !OnResponseArrived() : !OnMsgArrived()) return;

    if (decoded)
        return IoService::Report(
            [self = shared_from_this(), header, record = *decoded] { self->Announce(header, record); });
    // The span points into the receiver's buffers, which are reused after this call, so the task
    // needs its own copy.
    IoService::Report([self = shared_from_this(), header, bytes = ToBytes(args)] {
        DbasePtr record;
        try {
            record = DeserializeArgs(header.msgID, bytes);
        } catch (const std::exception& exception) {
            // OnReceived has returned by now and its catch blocks cannot help, so a decoding
            // failure closes the connection here. Announce stays outside the try, so a handler's
            // exception is not taken for one.
            return self->CloseOnFailure(exception);
        }
        self->Announce(header, record);
    });
}

void RpcConnection::Announce(const RpcHeader& header, const DbasePtr& args) {
    const bool isResponse = RpcPacket::IsResponse(header.ctrlWord);
    try {
        if (isResponse) return OnResponseArrived()(shared_from_this(), header.cookie, args);
        OnMsgArrived()(shared_from_this(), header.cookie, header.msgID, args);
    } catch (const std::exception&) {
        // Only the keys: the values may be a login's secrets.
        std::string keys;
        if (args) {
            for (const SharedString& key : args->Keys()) keys.append(keys.empty() ? "" : ",").append(key.View());
        }
        LogInfo(isResponse ? Format("执行答复：{0}异常(args:{1})", header.cookie, keys)
                           : Format("执行请求：{0}异常(args:{1})", header.msgID, keys));
        throw;
    }
}

std::optional<Bytes> RpcConnection::SerializeArgs(std::uint16_t msgId, const DbasePtr& args) {
    // Null arguments become no bytes at all, which DeserializeArgs turns back into null.
    return args ? MsgSerializeHandler::Serialize(msgId, args) : std::nullopt;
}

DbasePtr RpcConnection::DeserializeArgs(std::uint16_t msgID, ByteSpan bytes) {
    return bytes.empty() ? nullptr : MsgSerializeHandler::Deserialize(msgID, bytes);
}

void RpcConnection::SendMessage(std::int32_t cookie, std::uint16_t msgID, Args args, bool compress) {
    if (IsConnected()) PreprocessAndSend({0, cookie, msgID}, args, compress);
}

void RpcConnection::SendMessage(std::int32_t cookie, std::uint16_t msgID, const DbasePtr& args, bool compress) {
    // The check comes first to spare a closed connection the serializing. The serialized bytes are
    // a temporary that lives until the inner call returns, so passing a span of them is sound.
    if (IsConnected()) SendMessage(cookie, msgID, SerializeArgs(msgID, args), compress);
}

void RpcConnection::SendResponse(std::uint16_t msgId, std::int32_t cookie, Args response, bool compress) {
    if (!IsConnected()) return;
    // Cookie 0 is left off the wire, and a response carries no message id either, so the peer
    // could not tell what it answers.
    if (cookie <= 0) Raise(ErrorKind::InvalidArgument, "cookie > 0");
    PreprocessAndSend({RpcPacket::CTRL_WORD_RESPONSE_BIT, cookie, msgId}, response, compress);
}

void RpcConnection::SendResponse(std::uint16_t msgId, std::int32_t cookie, const DbasePtr& response, bool compress) {
    if (IsConnected()) SendResponse(msgId, cookie, SerializeArgs(msgId, response), compress);
}

void RpcConnection::PreprocessAndSend(RpcHeader header, Args args, bool compress) {
    if (args && args->size() > RpcPacket::MAX_BODY_LEN) {
        return LogMgr::I().Error("数据过长，直接丢弃({0}=>{1})", localAddr_, remoteAddr_);
    }
    // Read once, because another thread may change the limit between the check and the split.
    // Messages without arguments, such as keep-alives, go out under any limit.
    const int limit = maxSendPktLen_;
    if (args && limit <= RpcPacket::MAX_HEADER_LEN) {
        Raise(ErrorKind::InvalidOperation, "a send limit of {} leaves no room for arguments", limit);
    }

    // Declared out here because args may end up viewing it until the packets are built.
    Bytes compressed;
    if (args && compress && args->size() > RpcPacket::COMPRESS_THRESHOLD) {
        compressed = CompressUtil::ArchiveGZipCompress(*args);
        // Noise grows under gzip, and a receiver closes the connection on a message past the limit.
        if (compressed.size() <= RpcPacket::MAX_BODY_LEN) {
            LogMgr::I().Debug("信息为(MsgID:{0}, cookie:{1}, ctrlWord:{2}, dataLen:{3})的数据包已压缩{4}", header.msgID,
                              header.cookie, header.ctrlWord, args->size(), compressed.size());
            RpcPacket::SetCompress(header.ctrlWord);
            args = compressed;
        }
    }

    // With a limit of 8192, up to 8179 bytes of arguments fit one packet; 8180 are split into
    // chunks of 8179 and 1. The size that counts is the one after compression.
    if (!args || std::ssize(*args) <= limit - RpcPacket::MAX_HEADER_LEN) {
        Bytes packet = RpcPacket::PacketMessage(header, args);
        return Send({&packet, 1});
    }
    LogMgr::I().Debug("信息为(MsgID:{0}, cookie:{1}, ctrlWord:{2}, dataLen:{3})的数据包将采用分包发送方式",
                      header.msgID, header.cookie, header.ctrlWord, args->size());
    std::vector<Bytes> packets = RpcPacket::SplitMessage(header, *args, limit - RpcPacket::MAX_HEADER_LEN);
    Send(packets);
}

void RpcConnection::Send(std::span<Bytes> packets) {
    for (const Bytes& packet : packets) TracePacket("Send:", packet);
    // The packets of a split message go over in one call, since a receiver gathers only one such
    // message at a time.
    channel_->Send(packets);
}

void RpcConnection::DoScan() {
    for (const RpcConnectionPtr& connection : Registry::I().Snapshot()) {
        if (!connection->KeepAlive()) connection->DoDispose(true, "Connection has be dead.");
    }
}

void RpcConnection::SetKeepAliveAttrib(bool enable) {
    if (enable) {
        // A single atomic update, so a concurrent change to another attribute bit is not lost.
        attrib_ |= ATTRIB_KEEP_ALIVE;
    } else {
        attrib_ &= ~ATTRIB_KEEP_ALIVE;
    }
}

bool RpcConnection::KeepAlive() {
    if (!HasKeepAliveAttrib() || !IsConnected()) return true;
    const std::int64_t now = GetTickCount();
    // Zero means that no request has been sent yet. The first one waits until the connection
    // receives, as the reply could not be read before, and starts the reply clock; counted from 0,
    // the connection would look dead at once.
    if (lastSendKeepAliveTick_ == 0) {
        if (!CanReceive()) return true;
        lastRecvKeepAliveRespTick_ = now;
    }
    // Only keep-alive replies move this clock, not other traffic. After a reply at 1000 the
    // connection is still alive at 1180 and dead at 1181.
    if (now - lastRecvKeepAliveRespTick_ > NETWORK_DEAD_TIME) return false;
    lastSendKeepAliveTick_ = now;
    SendMessage(MsgID::CMD_KEEP_ALIVE, std::nullopt, false);
    return true;
}

std::int64_t RpcConnection::GetTickCount() {
    return TickMgr::NowInSecs();
}

void RpcConnection::LogDebug(std::string_view msg) const {
    LogMgr::I().Debug("[{0}=>{1}]{2}", remoteAddr_, localAddr_, msg);
}

void RpcConnection::Trace(std::string_view msg) const {
    if ((attrib_ & ATTRIB_DEBUG_CLIENT) != 0) LogInfo(msg);
}

void RpcConnection::TracePacket(std::string_view direction, ByteSpan packet) const {
    // Checked before the hexadecimal text is built, which would be wasted on other connections.
    if ((attrib_ & ATTRIB_DEBUG_CLIENT) == 0) return;
    LogInfo(direction);
    LogInfo(RpcPacket::BuildPacketString(packet));
}

}  // namespace pyrrin
