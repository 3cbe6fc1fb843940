#include "host/requests/download_handler_file_range.h"

#include <cmath>

#include "base/numeric.h"
#include "engine/scene/time.h"
#include "platform/console.h"

namespace pyrrin {

DownloadHandlerFileRange::DownloadHandlerFileRange(std::string path, const engine::WebRequestPtr& request)
    : path_(std::move(path)), file_(path_), request_(request), localFileSize_(file_->Size()) {
    CurFileSize = localFileSize_;
    Require(request, "request").SetRequestHeader("Range", fmt::format("bytes={}-", localFileSize_));
}

DownloadHandlerFileRange::~DownloadHandlerFileRange() {
    Console::Log("[Download] ~DownloadHandlerFileRange()");
    Clean();
}

int DownloadHandlerFileRange::ResponseCode() const {
    const engine::WebRequestPtr request = request_.lock();
    return request ? request->ResponseCode() : 0;
}

void DownloadHandlerFileRange::ReceiveContentLength(std::int64_t contentLength) {
    const int status = ResponseCode();
    const bool success = HttpStatus::IsSuccess(status);
    if (success &&
        HttpStatus::BodyStart(status, request_.lock()->GetResponseHeader("Content-Range"), localFileSize_) == 0) {
        Require(file_, "the file").Truncate();
        CurFileSize = localFileSize_ = 0;
    }
    if (success) {
        totalFileSize_ = SaturatingAdd(localFileSize_, contentLength);
    } else if (MeansComplete(status)) {
        totalFileSize_ = localFileSize_;
    }
    // The body of any other answer is no part of the file and tells nothing of its size, so the total stays
    // unknown and the progress cannot look complete.
    StartSpeedSample();
    StartDownloadEvent();
}

bool DownloadHandlerFileRange::ReceiveData(ByteSpan data) {
    if (data.empty() || !HttpStatus::IsSuccess(ResponseCode())) {
        Console::Log(fmt::format("[Download] ReceiveData return false: data: {} length: {} responseCode: {}", "bytes",
                                 data.size(), ResponseCode()));
        return false;
    }
    try {
        Require(file_, "the file").Append(data);
        CurFileSize = SaturatingAdd(CurFileSize, std::ssize(data));
        if (const float elapsed = engine::Time::GameTime() - lastTime_; elapsed >= 1) {
            downloadSpeed_ = static_cast<float>(WrapSub(CurFileSize, lastDataSize_)) / elapsed;
            StartSpeedSample();
        }
        DownloadedSizeUpdateEvent(CurFileSize);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DownloadHandlerFileRange::StartSpeedSample() {
    lastTime_ = engine::Time::GameTime();
    lastDataSize_ = CurFileSize;
}

void DownloadHandlerFileRange::CompleteContent() {
    Console::Log("[Download] CompleteContent()");
}

float DownloadHandlerFileRange::GetProgress() const {
    return totalFileSize_ == 0 ? 0 : static_cast<float>(CurFileSize) / static_cast<float>(totalFileSize_);
}

std::optional<Bytes> DownloadHandlerFileRange::GetData() const {
    Console::Log("[Download] GetData()");
    return std::nullopt;
}

float DownloadHandlerFileRange::Speed() const {
    return std::trunc(downloadSpeed_ / 1024 * 100) / 100;
}

void DownloadHandlerFileRange::SafeCloseStream() {
    Console::Log("[Download] ManualDispose()");
    Require(file_, "the file").Flush();
    Clean();
}

void DownloadHandlerFileRange::Dispose() {
    Console::Log("[Download] Dispose()");
    Clean();
}

void DownloadHandlerFileRange::Clean() {
    Console::Log("[Download] Clean()");
    downloadSpeed_ = 0;
    file_.reset();
}

}  // namespace pyrrin
