#include <chrono>
#include <condition_variable>
#include <thread>

#include "base/singleton.h"
#include "log/log_mgr.h"
#include "net/rpc/rpc_connection.h"

namespace pyrrin {
namespace {

struct Scanner : Singleton<Scanner, ShutdownPhase::Threads> {
    void Run(const std::stop_token& stop) const {
        std::mutex mutex;
        std::condition_variable_any sleep;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            if (enabled) RunLoggingErrors(RpcConnection::DoScan);
            sleep.wait_for(lock, stop, std::chrono::seconds(RpcConnection::KEEP_ALIVE_INTERVAL), [] { return false; });
        }
    }

    std::atomic<bool> enabled = false;
    std::once_flag started;
    std::jthread thread;
};

}  // namespace

void RpcConnection::SetKeepAlive(bool enabled) {
    Scanner& scanner = Scanner::I();
    scanner.enabled = enabled;
    if (!enabled) return;
    std::call_once(scanner.started, [&scanner] {
        scanner.thread = std::jthread([&scanner](const std::stop_token& stop) { scanner.Run(stop); });
    });
}

void RpcConnection::SetKeepAliveMixed(bool enabled) {
    if (!IsKeepAliveEnabled()) SetKeepAlive(enabled);
}

bool RpcConnection::IsKeepAliveEnabled() {
    return Scanner::I().enabled;
}

}  // namespace pyrrin
