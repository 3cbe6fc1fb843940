#include "services/thread_util.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "log/log_mgr.h"

namespace pyrrin {
namespace {

constexpr std::size_t LONGEST_SYSTEM_NAME = 15;
constexpr int NICE_PER_LEVEL = 5;

class StartedThreads : public Singleton<StartedThreads, ShutdownPhase::Threads> {
public:
    ~StartedThreads() {
        // A thread that is waited for may start others meanwhile.
        while (const ThreadPtr thread = Take()) {
            if (!thread->isBackground) thread->Join();
        }
    }

    void Add(ThreadPtr thread) {
        const std::lock_guard lock(mutex_);
        std::erase_if(threads_, [](const ThreadPtr& earlier) { return !earlier->IsAlive(); });
        threads_.push_back(std::move(thread));
    }

private:
    ThreadPtr Take() {
        const std::lock_guard lock(mutex_);
        if (threads_.empty()) return nullptr;
        ThreadPtr thread = std::move(threads_.back());
        threads_.pop_back();
        return thread;
    }

    std::mutex mutex_;
    std::vector<ThreadPtr> threads_;
};

template <class... Args>
Callback<void(Args...)> Guarded(Callback<void(Args...)> start) {
    return [start = std::move(start)](Args... args) {
        try {
            if (start) RunLoggingErrors([&] { start(args...); });
        } catch (const std::exception&) {
            // The log itself has failed, so there is nobody left to tell.
        }
    };
}

}  // namespace

Thread::Thread(std::string name, ParameterizedAction body, ThreadPriority priority, bool isBackground)
    : name(std::move(name)), priority(priority), isBackground(isBackground), body_(std::move(body)) {}

void Thread::Start(Value argument) {
    {
        const std::lock_guard lock(mutex_);
        if (stage_ != Stage::Unstarted) Raise(ErrorKind::InvalidOperation, "the thread {} was started before", name);
        std::thread(&Thread::Run, shared_from_this(), std::move(argument)).detach();
        stage_ = Stage::Running;
    }
    StartedThreads::I().Add(shared_from_this());
}

void Thread::Run(Value argument) {
    ::pthread_setname_np(::pthread_self(), name.substr(0, LONGEST_SYSTEM_NAME).c_str());
    if (const int levelsDown = static_cast<int>(ThreadPriority::Normal) - static_cast<int>(priority)) {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), levelsDown * NICE_PER_LEVEL);
    }
    std::exchange(body_, nullptr)(std::exchange(argument, nullptr));

    const std::lock_guard lock(mutex_);
    stage_ = Stage::Ended;
    ended_.notify_all();
}

void Thread::Join() const {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return stage_ != Stage::Running; });
}

bool Thread::IsAlive() const {
    const std::lock_guard lock(mutex_);
    return stage_ == Stage::Running;
}

ThreadPtr ThreadUtil::New(std::string name, Action start, ThreadPriority priority) {
    ParameterizedAction body;
    if (start) body = [start = std::move(start)](const Value&) { start(); };
    return New(std::move(name), std::move(body), priority);
}

ThreadPtr ThreadUtil::New(std::string name, ParameterizedAction start, ThreadPriority priority) {
    return ThreadPtr(new Thread(std::move(name), WrapStart(std::move(start)), priority, false));
}

ThreadPtr ThreadUtil::NewBg(std::string name, Action start, ThreadPriority priority) {
    ThreadPtr thread = New(std::move(name), std::move(start), priority);
    SetBg(*thread, true);
    return thread;
}

ThreadPtr ThreadUtil::NewBg(std::string name, ParameterizedAction start, ThreadPriority priority) {
    ThreadPtr thread = New(std::move(name), std::move(start), priority);
    SetBg(*thread, true);
    return thread;
}

Action ThreadUtil::WrapStart(Action start) {
    return Guarded(std::move(start));
}

ParameterizedAction ThreadUtil::WrapStart(ParameterizedAction start) {
    return Guarded(std::move(start));
}

std::recursive_mutex& SyncRootUtil::Root() {
    // Not a singleton: a lock must never be replaced under whoever holds it.
    static std::recursive_mutex root;
    return root;
}

}  // namespace pyrrin
