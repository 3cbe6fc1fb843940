#pragma once

#include <lua.hpp>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/error.h"
#include "data/value.h"
#include "script/runtime/failure.h"
#include "script/stack.h"
#include "script/surface.h"

namespace pyrrin::script {

/// One Lua state and what the binder keeps beside it. A Domain and every Reference share it.
class State : public std::enable_shared_from_this<State> {
public:
    static std::shared_ptr<State> Open(SurfacePtr surface, std::size_t memoryLimit);
    State(SurfacePtr surface, std::size_t memoryLimit);
    ~State();

    static State& Of(lua_State* lua) { return **static_cast<State**>(lua_getextraspace(lua)); }

    /// The only way from native code into Lua: runs `body` on an empty frame of the main Lua thread, under a protected
    /// call. A Lua error is raised as Script, so that none ever unwinds through code that does not expect it.
    void Enter(stack::Step body);

    /// Waits until no script is running.
    void Close();
    bool IsOpen() const { return lua_ && !closing_; }

    /// The same Reference for as long as one exists.
    ReferencePtr Refer(lua_State* lua, int index);

    /// Takes over what a collected box owned. Destroying it at once could pull an object from under a native call,
    /// or run native destructors in the middle of any Lua allocation.
    void Bury(std::shared_ptr<void> owner) { buried_.push_back(std::move(owner)); }
    /// Lets go of the buried and the released, unless a native call is under way. True when there were any.
    bool Sweep();
    bool IsSweepOverdue() const { return buried_.size() > 1024; }

    std::size_t MemoryInUse() const { return memory_; }

    const SurfacePtr surface;
    /// Calls from Lua into native code that have not returned yet.
    int nativeDepth = 0;
    /// Set while the arguments of a callback are pushed. The flag is made when one of them is only lent.
    std::shared_ptr<bool>* loan = nullptr;
    FailureSite lastFailure;
    /// What the boxes own. A box has no finalizer, since a finalized object outlives the cycle that found it dead,
    /// and the collector does not pace itself for that: a steady stream of dropped boxes would grow the heap without
    /// end. Once a cycle has ended, the shares of the boxes that it took are buried.
    struct Keeper {
        /// By slot; a slot whose owner is empty is free.
        std::deque<std::shared_ptr<void>> owners;
        std::vector<std::size_t> freeSlots;
        /// Registry keys of a table from slot + 1 to box, with weak values, and of the metatable of the object whose
        /// finalizer runs once a cycle.
        int boxes = 0;
        int cycleMark = 0;
        /// What the shares weigh and has not yet been put to the collector's account, which counts in KiB.
        std::size_t unseenBytes = 0;
    } keeper;
    /// Registry keys, 0 until made.
    int identities = 0;
    std::vector<int> metatables;
    std::vector<int> classObjects;
    /// Members whose overloads come from several classes.
    std::deque<Member> mergedMembers;

private:
    friend class Reference;

    struct Released {
        int key;
        const void* address;
    };

    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    bool DropReleased(lua_State* lua);
    void Leave();

    const std::thread::id thread_ = std::this_thread::get_id();
    const std::size_t memoryLimit_;
    std::size_t memory_ = 0;
    lua_State* lua_ = nullptr;
    int entryDepth_ = 0;
    bool closing_ = false;
    std::vector<std::shared_ptr<void>> buried_;
    std::unordered_map<const void*, std::weak_ptr<Reference>> references_;

    std::mutex releasedMutex_;
    std::vector<Released> released_;
    std::atomic<bool> hasReleased_{false};
};

/// Keeps a Lua table, function or coroutine, and its domain, alive. Any thread may drop it.
class Reference final : public OpaqueObject, public std::enable_shared_from_this<Reference> {
public:
    Reference(std::shared_ptr<State> state, int key, const void* address, int type, std::string origin);
    ~Reference() override;

    std::string TypeName() const override;
    std::string ToString() const override { return origin; }

    const std::shared_ptr<State> state;
    const int key;
    const void* const address;
    const int type;
    /// Where a function was written, or the name of a table's class.
    const std::string origin;
};

/// Raises when scripts and native code have called each other so deeply that the machine stack is in danger.
/// Lua's own count starts afresh in a callback from a coroutine, so it is not enough.
class StackGuard {
public:
    StackGuard();
    ~StackGuard();
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    bool outermost_;
};

inline std::string_view ToView(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return {text, length};
}

}  // namespace pyrrin::script
