#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "net/http/exception_shell.h"

namespace pyrrin {

/// A download that runs once in the background and is polled. Destroying the object does not stop it; shutdown does.
/// Timeouts are in seconds and bound the wait for the connection and for the next bytes, not the whole transfer.
class HttpDownload {
public:
    virtual ~HttpDownload() = default;

    /// Once this is true, everything else has its final value.
    bool IsDone() const { return state_->isDone; }
    /// At most 0.99 until it has succeeded.
    float Progress() const { return state_->progress; }
    /// Null while it runs and after a success.
    std::shared_ptr<ExceptionShell> Error() const { return state_->ended ? state_->error : nullptr; }

    /// An unknown total, one below 1, counts as 3 MiB.
    static float UpdateProgress(std::int64_t total, std::int64_t done);

    /// What it was started with; changing it has no effect on the transfer.
    bool IsCached;

    /// Shared with the thread that does the work.
    struct State {
        std::atomic<bool> ended = false;  ///< Publishes `error` and `body`. Unlike isDone, nobody else can set it.
        std::atomic<bool> isDone = false;
        std::atomic<float> progress = 0;
        std::atomic<std::int64_t> fileSize = 0;
        std::atomic<std::int64_t> hasDownloadSize = 0;
        std::shared_ptr<ExceptionShell> error;
        std::optional<pyrrin::Bytes> body;
    };

protected:
    explicit HttpDownload(bool isCached) : IsCached(isCached) {}

    const std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Downloads into memory.
class HttpGetBytes : public HttpDownload {
public:
    static constexpr std::size_t MAX_SIZE = std::size_t{256} << 20;

    HttpGetBytes(std::string_view url, int timeout, bool isCached);

    /// Null until it has succeeded.
    std::optional<ByteSpan> Bytes() const { return state_->ended ? state_->body : std::optional<ByteSpan>(); }
};

/// Downloads into a file. With `isRanged` it goes on where the file ends. When `md5` is given and differs, the file
/// is deleted.
class HttpGetFile : public HttpDownload {
public:
    HttpGetFile(std::string_view url, std::string filePath, const std::optional<std::string>& md5, int timeout,
                bool iscache, bool isRanged);

    /// The size that the whole file will have; 0 while that is not known.
    std::int64_t FileSize() const { return state_->fileSize; }
    std::int64_t HasDownloadSize() const { return state_->hasDownloadSize; }

    void SetIsDone(bool isDone) { state_->isDone = isDone; }
    void SetProgress(float progress) { state_->progress = progress; }
    void SetFileSize(std::int64_t size) { state_->fileSize = size; }
    void SetHasDownloadSize(std::int64_t size) { state_->hasDownloadSize = size; }

    bool IsRanged;
};

}  // namespace pyrrin
