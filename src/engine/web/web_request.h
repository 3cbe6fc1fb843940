#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/http/http_transfer.h"

namespace pyrrin::engine {

/// Takes the answer to a WebRequest, on the main thread: its length once, then each piece, then the end.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// 0 when the server does not say.
    virtual void ReceiveContentLength(std::int64_t contentLength) = 0;
    /// False stops the transfer.
    virtual bool ReceiveData(ByteSpan data) = 0;
    virtual void CompleteContent() = 0;

    /// Whether an error status means that there is nothing left to fetch.
    virtual bool MeansComplete(int /*status*/) const { return false; }
    virtual float GetProgress() const = 0;
};

/// One HTTP GET that the frame drives. Once sent it runs to its end whether or not anybody keeps it.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    explicit WebRequest(std::string url) : request_{std::move(url)} {}

    void SetRequestHeader(std::string_view name, std::string_view value);
    /// Raises when it was sent before, or has no handler.
    void Send();
    void Abort() { Finish("Request aborted"); }

    bool IsDone() const { return isDone_; }
    /// Null while it runs and after a success.
    const std::optional<std::string>& GetError() const { return error_; }
    /// 0 until the server has answered.
    int ResponseCode() const { return responseCode_; }
    /// Only while the answer is being received.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;

    /// The longest wait for the connection or for the next bytes, in seconds; 0 is none.
    int timeout = 0;
    std::shared_ptr<DownloadHandler> downloadHandler;

private:
    friend struct ActiveWebRequests;

    void Advance();
    void Deliver(DownloadHandler& handler, ByteSpan piece);
    void Finish(std::optional<std::string> error);

    HttpRequest request_;
    std::shared_ptr<HttpTransfer> transfer_;
    std::optional<std::string> error_;
    int responseCode_ = 0;
    bool isDone_ = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace pyrrin::engine
