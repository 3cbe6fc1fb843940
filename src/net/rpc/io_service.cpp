/*
 * Runs one io_context on a thread of its own and hands results from there to the Scheduler.
 * `work_` keeps run() from returning while nothing is pending.
 */
#include "net/rpc/io_service.h"

#include "log/log_mgr.h"
#include "net/rpc/scheduler.h"

namespace pyrrin {
namespace {

// An exception from a handler leaves run(), so it is entered again until it returns normally.
void RunToTheEnd(asio::io_context& context) {
    while (!RunLoggingErrors([&] { context.run(); })) continue;
}

}  // namespace

// `thread_` is declared last, so the members it uses exist before it starts.
IoService::IoService() : thread_([this] { RunToTheEnd(*context_); }) {}

IoService::~IoService() {
    stopping_ = true;
    context_->stop();
    thread_.join();

    // Pending operations hold their owners, which hold the context: only running them out frees all three.
    for (const std::weak_ptr<SocketUser>& tracked : users_) {
        if (const std::shared_ptr<SocketUser> user = tracked.lock()) user->Abort();
    }
    // With the work guard still held the second run would never end, and without restart() a
    // stopped context would run nothing.
    work_.reset();
    context_->restart();
    RunToTheEnd(*context_);
}

void IoService::Track(std::weak_ptr<SocketUser> user) {
    const std::lock_guard lock(mutex_);
    std::erase_if(users_, [](const std::weak_ptr<SocketUser>& tracked) { return tracked.expired(); });
    users_.push_back(std::move(user));
}

void IoService::Report(Action action) {
    const IoService* service = Existing();
    if (service && !service->stopping_) RunLoggingErrors([&] { Scheduler::DoAction(std::move(action)); });
}

}  // namespace pyrrin
