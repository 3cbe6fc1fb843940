/*
 * Binds three layers of networking for Lua: the RPC client with its connection and message
 * handlers, the HTTP download helpers with their exception types, and the web request with a
 * download handler that writes to a path. `BindNetwork` runs one function for each layer. Results
 * and progress are offered as properties to read, while events such as a lost connection or an
 * arriving message are fields that a script can fill.
 */
#include "host/requests/download_handler_file_range.h"
#include "host/requests/err_type.h"
#include "host/requests/rpc_client.h"
#include "net/http/http_download.h"
#include "net/http/ipv6_support.h"
#include "net/rpc/msg_serialize_handler.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using script::Pick;
using Text = std::optional<std::string>;

void BindRequests(script::Binder& lua) {
    // No constructor is bound, so scripts work with connections that native code hands them.
    lua.Class<RpcConnection>("RpcConnection")
        .Property<&RpcConnection::ConnID>("ConnID")
        .Property<&RpcConnection::IsConnected>("IsConnected")
        .Property<&RpcConnection::LocalAddr>("LocalAddr")
        .Property<&RpcConnection::RemoteAddr>("RemoteAddr")
        .Method<&RpcConnection::GetLastDisposeDesc>("GetLastDisposeDesc")
        .Method<&RpcConnection::Dispose>("Dispose")
        .Args("desc");
    // Both calls take the message id together with the two handlers, so a script that means to
    // unregister should keep the functions it registered.
    lua.Static("MsgSerializeHandler")
        .Function<&MsgSerializeHandler::RegisterHandler>("RegisterHandler")
        .Args("msgId, ser, deser")
        .Function<&MsgSerializeHandler::UnregisterHandler>("UnregisterHandler")
        .Args("msgId, ser, deser");
    lua.Static("ErrType")
        .Constant("SUCCESS", ErrType::SUCCESS)
        .Constant("TIMEOUT", ErrType::TIMEOUT)
        .Constant("NETWORK_EXCEPTION", ErrType::NETWORK_EXCEPTION)
        .Constant("COMMON_ERR", ErrType::COMMON_ERR)
        .Constant("COMMAND_HAS_DONE_SUCC", ErrType::COMMAND_HAS_DONE_SUCC)
        .Constant("COMMAND_HAS_DONE_COMMON_ERR", ErrType::COMMAND_HAS_DONE_COMMON_ERR)
        .Constant("COMMAND_DROP_COMMAND", ErrType::COMMAND_DROP_COMMAND);
    // Bound both with a constructor and as a singleton.
    lua.Class<NetworkMgr>("NetworkMgr")
        .Constructor<>()
        .Singleton()
        .Method<&NetworkMgr::Init>("Init")
        .Method<&NetworkMgr::Dispose>("Dispose")
        .Field<&NetworkMgr::OnMsgArrival>("OnMsgArrival");
    // Scripts construct a client through the `Create` factory, giving the ping duration and the
    // time for detecting a dead connection. `Dispose` is picked by signature, and its description
    // is an optional text, so a reason need not be given. `GetNow` is bound with `Function`,
    // unlike the methods around it, and needs no client.
    lua.Class<RpcClient>("RpcClient")
        .Constructor(&RpcClient::Create)
        .Args("ping_duration, dead_connection_detect_time")
        .Constant("PING_MSG_ID", RpcClient::PING_MSG_ID)
        .Method<&RpcClient::TryToConnect>("TryToConnect")
        .Args("host, port, callback")
        .Property<&RpcClient::Conn>("Conn")
        .Property<&RpcClient::IsConnected>("IsConnected")
        .Method<&RpcClient::SendAsyn>("SendAsyn")
        .Args("reqID, args, callback, timeout")
        .Method<&RpcClient::SendMessage>("SendMessage")
        .Args("cookie, reqID, args")
        .Method<&RpcClient::Post>("Post")
        .Args("reqID, args")
        .Method<&RpcClient::SetMaxSendPktLen>("SetMaxSendPktLen")
        .Method<&RpcClient::SetMaxRecvPktLen>("SetMaxRecvPktLen")
        .Method("Dispose", Pick<void(const Text&)>(&RpcClient::Dispose))
        .Args("desc")
        .Method<&RpcClient::CheckSendKeepAliveMsg>("CheckSendKeepAliveMsg")
        .Method<&RpcClient::OnMsgPing>("OnMsgPing")
        .Args("msgId, args")
        .Method<&RpcClient::EnableKeepAlive>("EnableKeepAlive")
        .Method<&RpcClient::CheckAlivedConnection>("CheckAlivedConnection")
        .Method<&RpcClient::ResetLastReceiveKeepAliveTick>("ResetLastReceiveKeepAliveTick")
        .Function<&RpcClient::GetNow>("GetNow")
        .Field<&RpcClient::OnConectionLost>("OnConectionLost")
        .Field<&RpcClient::LastDisposeDesc>("LastDisposeDesc");
}

void BindDownloads(script::Binder& lua) {
    // Serves both the `Message` property and the text operator, so `e.Message` and `tostring(e)`
    // give the same text. `what()` returns a pointer owned by the error, and the copy into a
    // string frees the result from the error's lifetime.
    const auto message = [](const Error& error) { return std::string(error.what()); };
    // The C++ type `Error` goes by the name `Exception` in scripts. It is registered ahead of the
    // two exception classes below, which name it as their base.
    lua.Class<Error>("Exception").Property("Message", message).Operator(script::Op::Text, message);
    lua.Class<Md5InvalidException, Error>("Md5InvalidException").Constructor<>();
    // Two constructors: one wraps an inner error alone, the other puts a state text before it.
    // That text is optional, so the longer form also accepts an absent state.
    lua.Class<ExceptionShell, Error>("ExceptionShell")
        .Constructor<ErrorPtr>()
        .Args("inner")
        .Constructor<Text, ErrorPtr>()
        .Args("state, inner")
        .Field<&ExceptionShell::state>("state")
        .Field<&ExceptionShell::inner>("inner");

    // Apart from the `IsCached` field, the members are bound with getters alone, so a script
    // follows the request through them and does not set its outcome.
    lua.Class<HttpGetBytes>("HttpGetBytes")
        .Constructor<std::string_view, int, bool>()
        .Args("url, timeout, isCached")
        .Property<&HttpGetBytes::IsDone>("IsDone")
        .Property<&HttpGetBytes::Progress>("Progress")
        .Property<&HttpGetBytes::Error>("Error")
        .Property<&HttpGetBytes::Bytes>("Bytes")
        .Field<&HttpGetBytes::IsCached>("IsCached");
    // Unlike `HttpGetBytes`, this class binds setters for `IsDone`, `Progress` and the two sizes,
    // so script code can update them as well; `Error` keeps a getter alone. `md5` is an optional
    // text, so a download can be created without a checksum.
    lua.Class<HttpGetFile>("HttpGetFile")
        .Constructor<std::string_view, std::string, Text, int, bool, bool>()
        .Args("url, filePath, md5, timeout, iscache, isRanged")
        .Property<&HttpGetFile::IsDone, &HttpGetFile::SetIsDone>("IsDone")
        .Property<&HttpGetFile::Progress, &HttpGetFile::SetProgress>("Progress")
        .Property<&HttpGetFile::Error>("Error")
        .Property<&HttpGetFile::FileSize, &HttpGetFile::SetFileSize>("FileSize")
        .Property<&HttpGetFile::HasDownloadSize, &HttpGetFile::SetHasDownloadSize>("HasDownloadSize")
        .Field<&HttpGetFile::IsCached>("IsCached")
        .Field<&HttpGetFile::IsRanged>("IsRanged");
    lua.Static("Ipv6Support")
        .Function<&Ipv6Support::FinalUrl>("FinalUrl")
        .Function<&Ipv6Support::GetHttpUrl>("GetHttpUrl")
        .Args("host, path")
        .Function<&Ipv6Support::GetIPv6>("GetIPv6")
        .Args("host, port");
}

void BindWebRequest(script::Binder& lua) {
    using engine::WebRequest;
    using Handler = DownloadHandlerFileRange;

    lua.Class<WebRequest>("WebRequest")
        .Constructor<std::string>()
        .Args("url")
        .Field<&WebRequest::timeout>("timeout")
        .Field<&WebRequest::downloadHandler>("downloadHandler")
        .Method<&WebRequest::SetRequestHeader>("SetRequestHeader")
        .Args("name, value")
        .Method<&WebRequest::Send>("Send")
        .Method<&WebRequest::Abort>("Abort")
        .Property<&WebRequest::IsDone>("IsDone")
        .Property<&WebRequest::GetError>("Error")
        .Property<&WebRequest::ResponseCode>("ResponseCode");
    lua.Class<engine::DownloadHandler>("DownloadHandler");
    // The constructor takes the request as well as the path, so the request has to exist first:
    // create the `WebRequest`, build the handler around it, then assign the handler to the
    // request's `downloadHandler` field. `CurFileSize` is bound as a field, while the total size,
    // progress and speed come from getters.
    lua.Class<Handler, engine::DownloadHandler>("DownloadHandlerFileRange")
        .Constructor<std::string, engine::WebRequestPtr>()
        .Args("path, request")
        .Property<&Handler::Path>("Path")
        .Field<&Handler::CurFileSize>("CurFileSize")
        .Property<&Handler::FileSize>("FileSize")
        .Property<&Handler::DownloadProgress>("DownloadProgress")
        .Property<&Handler::Speed>("Speed")
        .Field<&Handler::StartDownloadEvent>("StartDownloadEvent")
        .Field<&Handler::DownloadedSizeUpdateEvent>("DownloadedSizeUpdateEvent")
        .Method<&Handler::SafeCloseStream>("SafeCloseStream")
        .Method<&Handler::Dispose>("Dispose");
}

}  // namespace

void BindNetwork(script::Binder& lua) {
    BindRequests(lua);
    BindDownloads(lua);
    BindWebRequest(lua);
}

}  // namespace pyrrin
