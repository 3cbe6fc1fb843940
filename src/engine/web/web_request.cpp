/*
 * Runs web requests from the frame loop. Send starts a transfer and puts the request in a shared
 * list, and a system in the input phase advances each listed request, then drops the finished
 * ones. Advance polls pieces and Deliver passes them to the download handler, until Finish records
 * the outcome and releases the transfer.
 */
#include "engine/web/web_request.h"

#include "engine/scene/world.h"

namespace pyrrin::engine {
namespace {

constexpr int MAX_PIECES_PER_FRAME = 16;

}  // namespace

struct ActiveWebRequests : Singleton<ActiveWebRequests> {
    ActiveWebRequests() {
        World::I().AddSystem(Phase::Input, [this] {
            // Goes by index because a handler may send another request, which grows the vector and
            // would invalidate iterators.
            for (std::size_t i = 0; i < requests.size(); ++i) requests[i]->Advance();
            std::erase_if(requests, [](const WebRequestPtr& request) { return request->IsDone(); });
        });
    }

    std::vector<WebRequestPtr> requests;
};

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    const std::string start = fmt::format("{}: ", name);
    std::erase_if(request_.headers, [&](const std::string& line) { return line.starts_with(start); });
    request_.headers.push_back(start + std::string(value));
}

void WebRequest::Send() {
    // `isDone_` also catches a request that was aborted before it was sent.
    if (transfer_ || isDone_) Raise(ErrorKind::InvalidOperation, "a web request is sent only once");
    Require(downloadHandler, "the download handler");
    request_.timeout = timeout;
    transfer_ = std::make_shared<HttpTransfer>(request_);
    ActiveWebRequests::I().requests.push_back(shared_from_this());
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    return transfer_ ? transfer_->Header(name) : std::nullopt;
}

void WebRequest::Advance() {
    // The handler may abort the request or replace itself.
    const std::shared_ptr<HttpTransfer> transfer = transfer_;
    const std::shared_ptr<DownloadHandler> handler = downloadHandler;
    try {
        for (int i = 0; i < MAX_PIECES_PER_FRAME && !isDone_; ++i) {
            const ByteSpan piece = transfer->Poll({});
            // An empty piece means either that nothing has arrived yet, so the next frame tries
            // again, or, once the transfer is finished, the end, which Deliver must see.
            if (piece.empty() && !transfer->IsFinished()) return;
            Deliver(Require(handler, "the download handler"), piece);
        }
    } catch (const std::exception& exception) {
        Finish(exception.what());
    }
}

void WebRequest::Deliver(DownloadHandler& handler, ByteSpan piece) {
    if (responseCode_ == 0) {
        responseCode_ = transfer_->Status();
        handler.ReceiveContentLength(transfer_->ContentLength().value_or(0));
    }
    // The handler may have aborted in ReceiveContentLength.
    if (isDone_) return;

    const bool nothingLeft = handler.MeansComplete(responseCode_);
    const bool taken = nothingLeft || piece.empty() || handler.ReceiveData(piece);
    // Tested before `taken`, so an error status is reported even if the handler also refused the
    // piece.
    if (!nothingLeft && !HttpStatus::IsSuccess(responseCode_))
        return Finish(fmt::format("the server answered {}", responseCode_));
    if (!taken) return Finish("the download handler refused the data");
    if (isDone_ || (!nothingLeft && !piece.empty())) return;
    handler.CompleteContent();
    Finish(std::nullopt);
}

void WebRequest::Finish(std::optional<std::string> error) {
    // The first outcome stands: an Abort from within CompleteContent is not overwritten by the
    // success that follows.
    if (std::exchange(isDone_, true)) return;
    error_ = std::move(error);
    transfer_.reset();
}

}  // namespace pyrrin::engine
