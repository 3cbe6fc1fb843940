#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "data/value.h"
#include "services/thread_priority.h"

namespace pyrrin {

using ParameterizedAction = Callback<void(const Value&)>;

/// A native thread, made by ThreadUtil. Once started it runs on whether or not anyone holds it. ResetSingletons waits
/// for foreground threads and abandons background ones, so the owner of a background thread that uses a service must
/// stop and join it.
class Thread : public std::enable_shared_from_this<Thread> {
public:
    const std::string name;
    /// Levels above normal take effect only where the process is allowed them.
    const ThreadPriority priority;
    std::atomic<bool> isBackground;

    /// Raises InvalidOperation the second time.
    void Start(Value argument = {});
    /// Waits until the body has ended and let go of what it held. Returns at once when the thread is not running.
    /// Not for the thread's own body.
    void Join() const;
    bool IsAlive() const;

private:
    friend struct ThreadUtil;

    enum class Stage { Unstarted, Running, Ended };

    Thread(std::string name, ParameterizedAction body, ThreadPriority priority, bool isBackground);

    void Run(Value argument);

    ParameterizedAction body_;
    mutable std::mutex mutex_;
    mutable std::condition_variable ended_;
    Stage stage_ = Stage::Unstarted;
};

using ThreadPtr = std::shared_ptr<Thread>;

/// Makes unstarted threads whose bodies are guarded by WrapStart.
struct ThreadUtil {
    static ThreadPtr New(std::string name, Action start, ThreadPriority priority);
    static ThreadPtr New(std::string name, ParameterizedAction start, ThreadPriority priority);
    static ThreadPtr NewBg(std::string name, Action start, ThreadPriority priority);
    static ThreadPtr NewBg(std::string name, ParameterizedAction start, ThreadPriority priority);

    static void SetBg(Thread& thread, bool isBg) { thread.isBackground = isBg; }

    /// A callback that runs `start`, if there is one, and logs what it raises instead of letting it out.
    static Action WrapStart(Action start);
    static ParameterizedAction WrapStart(ParameterizedAction start);
};

struct SyncRootUtil {
    /// One lock for the whole process. Pyrrin itself never takes it.
    static std::recursive_mutex& Root();
};

}  // namespace pyrrin
