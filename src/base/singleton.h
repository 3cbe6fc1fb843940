#pragma once

#include <atomic>
#include <memory>

#include "base/error.h"

namespace pyrrin {

/// The order in which ResetSingletons lets go. Within a phase the youngest goes first.
enum class ShutdownPhase {
    Threads,     ///< Whatever must join threads while everything they use still stands.
    Scenes,      ///< Scene objects, whose last hooks still use the services.
    Services,    ///< The default.
    Scripts,     ///< Script domains, once no callback into them is left.
    Foundation,  ///< Console, log, clocks and paths, which all the others use as they go.
};

/// Drops every singleton; each is made afresh on its next use. Main thread only.
void ResetSingletons();

namespace detail {

/// The untyped half of Singleton.
class SingletonSlot {
public:
    using Factory = std::shared_ptr<void> (*)();

    void* Peek() const { return current_.load(std::memory_order_acquire); }
    std::shared_ptr<void> Obtain(ShutdownPhase phase, Factory make);
    void Install(ShutdownPhase phase, std::shared_ptr<void> instance);

private:
    friend void pyrrin::ResetSingletons();

    std::atomic<void*> current_{nullptr};
};

}  // namespace detail

/// Base of a process-wide service: `class LogMgr : public Singleton<LogMgr>` gives `LogMgr::I()`.
/// The instance is made on first use, from any thread. Other instances of T may exist beside it.
template <class T, ShutdownPhase PHASE = ShutdownPhase::Services>
class Singleton {
public:
    /// The reference stays valid until ResetSingletons, even if the instance is replaced meanwhile.
    /// Inside the instance's own destructor this is still the instance.
    static T& I() {
        T* instance = Existing();
        return instance ? *instance : *Shared();
    }

    static std::shared_ptr<T> Shared() {
        return std::static_pointer_cast<T>(
            slot_.Obtain(PHASE, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }

    /// Null before the first use and after a reset: for destructors, which should not make one.
    static T* Existing() { return static_cast<T*>(slot_.Peek()); }

    static void Replace(std::shared_ptr<T> instance) {
        Require(instance, "instance");
        slot_.Install(PHASE, std::move(instance));
    }

private:
    static inline constinit detail::SingletonSlot slot_;
};

}  // namespace pyrrin
