/*
 * Calls RpcConnection::DoScan from one background thread, every KEEP_ALIVE_INTERVAL seconds while
 * `enabled` is set. The first SetKeepAlive(true) starts the thread; after that the calls only
 * change the flag, which the loop reads each round.
 */
#include <chrono>
#include <condition_variable>

#include "base/singleton.h"
#include "log/log_mgr.h"
#include "net/rpc/rpc_connection.h"
#include "services/thread_util.h"

namespace pyrrin {
namespace {

struct Scanner : Singleton<Scanner, ShutdownPhase::Threads> {
    ~Scanner() {
        {
            // Set under the lock, or the notification could fall between the loop's check and its
            // wait and be missed.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        stopped.notify_one();
        if (thread) thread->Join();
    }

    // The first scan comes at once. The lock is released only while waiting, so the destructor
    // waits for a running scan.
    void Run() {
        std::unique_lock lock(mutex);
        do {
            if (enabled) RunLoggingErrors(RpcConnection::DoScan);
        } while (!stopped.wait_for(lock, std::chrono::seconds(RpcConnection::KEEP_ALIVE_INTERVAL),
                                   [this] { return stopping; }));
    }

    std::atomic<bool> enabled = false;
    std::once_flag started;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    ThreadPtr thread;
};

}  // namespace

void RpcConnection::SetKeepAlive(bool enabled) {
    Scanner& scanner = Scanner::I();
    scanner.enabled = enabled;
    if (!enabled) return;
    std::call_once(scanner.started, [&scanner] {
        scanner.thread = ThreadUtil::NewBg("keepAlive", Action([&scanner] { scanner.Run(); }), ThreadPriority::Normal);
        scanner.thread->Start();
    });
}

// Can switch scanning on but never off: once it is on, `enabled` is ignored.
void RpcConnection::SetKeepAliveMixed(bool enabled) {
    if (!IsKeepAliveEnabled()) SetKeepAlive(enabled);
}

bool RpcConnection::IsKeepAliveEnabled() {
    return Scanner::I().enabled;
}

}  // namespace pyrrin
