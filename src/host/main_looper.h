#pragma once

#include "net/rpc/scheduler.h"

namespace pyrrin {

/// The way from any thread to the main one. Only the game stage drains it; until then actions wait.
struct MainLooper {
    class Schedulerex final : public Scheduler {
    public:
        void Do(Action action) override { Execute(std::move(action)); }
    };

    static void Execute(Action action);

    /// Runs the actions in the order posted, and then those that they post. What other threads post meanwhile waits
    /// for the next call. An action's error is logged and stops nothing.
    static void OnFrame();
};

}  // namespace pyrrin
