#pragma once

#include <memory>
#include <string>

#include "script/object.h"
#include "services/thread_priority.h"

namespace pyrrin::script {

/// What a script gets in place of a thread: its body runs as a routine on the main thread, a step a frame, and waits
/// on unscaled time. It survives scene loads and is abandoned at shutdown. An error is logged and ends it.
class ScriptThread : public std::enable_shared_from_this<ScriptThread> {
public:
    /// A nil body ends at once.
    ScriptThread(std::string name, Object body, ThreadPriority priority, bool isBackground);

    /// The first step runs in the next frame. Raises InvalidOperation the second time.
    void Start(Value argument);

    /// True from Start until the body has ended.
    bool IsAlive() const { return isAlive_; }

    /// For the script's own use; none of them changes how the body runs.
    std::string name;
    ThreadPriority priority;
    bool isBackground;

private:
    class Runner;

    Object body_;
    bool isStarted_ = false;
    bool isAlive_ = false;
};

}  // namespace pyrrin::script
