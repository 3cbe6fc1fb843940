#pragma once

#include "base/callback.h"
#include "base/singleton.h"

namespace pyrrin {

/// The network's way to the main thread. Until the host replaces it, actions run at once on the calling thread.
class Scheduler : public Singleton<Scheduler> {
public:
    virtual ~Scheduler() = default;

    virtual void Do(Action action) { action(); }

    static void DoAction(Action action) { I().Do(std::move(action)); }
};

}  // namespace pyrrin
