#pragma once

#include "base/event.h"
#include "base/file.h"
#include "engine/web/web_request.h"

namespace pyrrin {

/// Makes a web request go on where a file ends, and appends what comes. When the server sends the whole file instead,
/// that replaces what was there. The file stays open until SafeCloseStream, Dispose or destruction.
class DownloadHandlerFileRange : public engine::DownloadHandler {
public:
    /// Sets the request's "Range" header; making this its handler is left to the caller.
    DownloadHandlerFileRange(std::string path, const engine::WebRequestPtr& request);
    ~DownloadHandlerFileRange() override;

    void ReceiveContentLength(std::int64_t contentLength) override;
    bool ReceiveData(ByteSpan data) override;
    void CompleteContent() override;
    bool MeansComplete(int status) const override {
        return status == HttpStatus::RANGE_NOT_SATISFIABLE && localFileSize_ > 0;
    }
    float GetProgress() const override;

    /// Both are null: the data is in the file.
    std::optional<Bytes> GetData() const;
    std::optional<std::string> GetText() const { return std::nullopt; }

    const std::string& Path() const { return path_; }
    /// Of the whole file; 0 until the server has answered, and after an answer that failed.
    std::int64_t FileSize() const { return totalFileSize_; }
    float DownloadProgress() const { return GetProgress(); }
    /// KiB per second, to two decimals, measured once a second.
    float Speed() const;

    /// Flushes and closes. Raises when the file is closed already.
    void SafeCloseStream();
    void Dispose();
    void Clean();

    std::int64_t CurFileSize = 0;
    Event<> StartDownloadEvent;
    Event<std::uint64_t> DownloadedSizeUpdateEvent;

private:
    int ResponseCode() const;
    void StartSpeedSample();

    const std::string path_;
    std::optional<AppendingFile> file_;
    const std::weak_ptr<engine::WebRequest> request_;
    std::int64_t localFileSize_;
    std::int64_t totalFileSize_ = 0;
    float lastTime_ = 0;
    std::int64_t lastDataSize_ = 0;
    float downloadSpeed_ = 0;
};

}  // namespace pyrrin
