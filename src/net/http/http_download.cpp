#include "net/http/http_download.h"

#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "base/file.h"
#include "base/numeric.h"
#include "base/singleton.h"
#include "base/text.h"
#include "log/log_mgr.h"
#include "net/http/http_transfer.h"
#include "net/http/ipv6_support.h"
#include "platform/console.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

using State = HttpDownload::State;

constexpr std::chrono::milliseconds SHUTDOWN_CHECK_INTERVAL{50};
constexpr std::int64_t ASSUMED_TOTAL = 3 << 20;

// Each download has a thread of its own, so that one stalled on a silent server never holds up another.
class Downloads : public Singleton<Downloads, ShutdownPhase::Threads> {
public:
    ~Downloads() {
        stopping = true;
        const std::lock_guard lock(mutex_);
        for (Worker& worker : workers_) worker.thread.join();
    }

    /// Raises when the system has no thread to spare.
    void Run(std::function<void()> work) {
        const std::lock_guard lock(mutex_);
        // Those that have ended are only returning, so this waits for nobody.
        std::erase_if(workers_, [](Worker& worker) {
            if (!*worker.ended) return false;
            worker.thread.join();
            return true;
        });
        auto ended = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back({std::thread([work = std::move(work), ended] {
                                work();
                                *ended = true;
                            }),
                            ended});
    }

    std::atomic<bool> stopping = false;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };

    std::mutex mutex_;
    std::vector<Worker> workers_;
};

ExceptionShell Shell(const char* state, const std::exception& cause) {
    LogMgr::I().Info("{0}", Describe(cause));
    const auto* error = dynamic_cast<const Error*>(&cause);
    return {state, std::make_shared<Error>(error ? error->Kind() : ErrorKind::General, cause.what())};
}

template <class Function>
auto OnLocalFile(Function action) {
    try {
        return action();
    } catch (const std::exception& exception) {
        throw Shell("io", exception);
    }
}

void Conclude(State& state, const std::function<void(State&)>& work) {
    try {
        work(state);
        state.progress = 1;
    } catch (const ExceptionShell& shell) {
        state.error = std::make_shared<ExceptionShell>(shell);
    } catch (const std::exception& exception) {
        state.error = std::make_shared<ExceptionShell>(Shell("web", exception));
    }
    state.ended = true;
    state.isDone = true;
}

void Start(const std::shared_ptr<State>& state, std::function<void(State&)> work) {
    try {
        Downloads::I().Run([state, work = std::move(work)] { Conclude(*state, work); });
    } catch (const std::system_error& error) {
        Conclude(*state, [&error](State&) { throw error; });
    }
}

HttpRequest MakeRequest(std::string_view url, int timeout, bool isCached) {
    HttpRequest request{*Ipv6Support::FinalUrl(std::string(url)), timeout};
    if (!isCached) request.headers = {"Cache-Control: no-store,no-cache", "Pragma: no-cache"};
    return request;
}

// Waits for the next piece of the body; an empty one is the end.
ByteSpan NextPiece(HttpTransfer& transfer) {
    while (!Downloads::I().stopping) {
        const ByteSpan piece = transfer.Poll(SHUTDOWN_CHECK_INTERVAL);
        if (!piece.empty() || transfer.IsFinished()) return piece;
    }
    Raise(ErrorKind::Io, "the client is shutting down");
}

void RequireSuccess(const HttpTransfer& transfer) {
    if (!HttpStatus::IsSuccess(transfer.Status())) Raise(ErrorKind::Io, "the server answered {}", transfer.Status());
}

void DownloadBytes(State& state, const HttpRequest& request) {
    HttpTransfer transfer(request);
    ByteSpan piece = NextPiece(transfer);
    RequireSuccess(transfer);
    Bytes body;
    for (; !piece.empty(); piece = NextPiece(transfer)) {
        if (body.size() + piece.size() > HttpGetBytes::MAX_SIZE)
            Raise(ErrorKind::BadData, "the body is too large for memory");
        body.insert(body.end(), piece.begin(), piece.end());
        state.progress = HttpDownload::UpdateProgress(transfer.ContentLength().value_or(0), std::ssize(body));
    }
    state.body = std::move(body);
}

void DownloadFile(State& state, HttpRequest request, const std::string& path, bool isRanged) {
    if (!isRanged) OnLocalFile([&] { RemoveFile(path); });
    AppendingFile file = OnLocalFile([&] { return AppendingFile(path); });
    const std::int64_t resumeAt = file.Size();
    state.hasDownloadSize = resumeAt;
    if (resumeAt > 0) request.headers.push_back(fmt::format("Range: bytes={}-", resumeAt));

    HttpTransfer transfer(request);
    ByteSpan piece = NextPiece(transfer);
    if (resumeAt > 0 && transfer.Status() == HttpStatus::RANGE_NOT_SATISFIABLE) {
        state.fileSize = resumeAt;
        state.progress = HttpDownload::UpdateProgress(resumeAt, resumeAt);
        return;
    }
    RequireSuccess(transfer);

    std::int64_t size = HttpStatus::BodyStart(transfer.Status(), transfer.Header("Content-Range"), resumeAt);
    if (size < resumeAt) OnLocalFile([&] { file.Truncate(); });
    const std::int64_t total = transfer.ContentLength() ? SaturatingAdd(size, *transfer.ContentLength()) : 0;
    state.fileSize = total;
    do {
        OnLocalFile([&] { file.Append(piece); });
        state.hasDownloadSize = size += std::ssize(piece);
        state.progress = HttpDownload::UpdateProgress(total, size);
    } while (!(piece = NextPiece(transfer)).empty());
    OnLocalFile([&] { file.Flush(); });
    state.fileSize = size;
}

void CompareMd5(const std::string& expected, const std::string& path) {
    const std::string actual = OnLocalFile([&] { return SecurityUtil::Md5OfFile(path); });
    if (EqualsIgnoreCase(actual, expected)) return;

    Console::LogError(fmt::format("Md5检测失败({}/{})", actual, expected));
    RunLoggingErrors([&] { RemoveFile(path); });
    throw ExceptionShell("web", std::make_shared<Md5InvalidException>());
}

}  // namespace

float HttpDownload::UpdateProgress(std::int64_t total, std::int64_t done) {
    return std::min(static_cast<float>(done) / static_cast<float>(total < 1 ? ASSUMED_TOTAL : total), 0.99f);
}

HttpGetBytes::HttpGetBytes(std::string_view url, int timeout, bool isCached) : HttpDownload(isCached) {
    Start(state_, [request = MakeRequest(url, timeout, isCached)](State& state) { DownloadBytes(state, request); });
}

HttpGetFile::HttpGetFile(std::string_view url, std::string filePath, const std::optional<std::string>& md5, int timeout,
                         bool iscache, bool isRanged)
    : HttpDownload(iscache), IsRanged(isRanged) {
    Start(state_,
          [request = MakeRequest(url, timeout, iscache), path = std::move(filePath), md5, isRanged](State& state) {
              DownloadFile(state, request, path, isRanged);
              if (md5 && !md5->empty()) CompareMd5(*md5, path);
          });
}

}  // namespace pyrrin
