/*
 * Owns a Lua state from opening to closing and lets native code step into it. Enter wraps each
 * step in a protected call and counts the depth. When the outermost entry ends, Leave sweeps up
 * what was buried or released meanwhile and carries out a Close that had to wait. A Reference may
 * die on any thread, so its destructor just queues the registry key, which DropReleased frees
 * later with the Lua state at hand.
 */
#include "script/runtime/state.h"

#include <cstdlib>
#include <exception>

#include "base/scope_exit.h"
#include "base/singleton.h"
#include "script/runtime/box.h"
#include "script/runtime/match.h"

namespace pyrrin::script {
namespace {

constexpr std::uintptr_t MAX_MACHINE_STACK = 1 << 20;
thread_local std::uintptr_t outermostFrame = 0;

/// Closes every domain at shutdown, which also breaks the cycles between a domain and its own callbacks.
class OpenStates : public Singleton<OpenStates, ShutdownPhase::Scripts> {
public:
    /// States whose last owner was another thread, waiting to be destroyed on their own.
    struct Orphans {
        std::mutex mutex;
        std::vector<std::unique_ptr<State>> states;

        void Destroy() {
            // Declared before the lock and so destroyed after it: the states die with the mutex
            // free, and a destructor that orphans another state cannot deadlock.
            std::vector<std::unique_ptr<State>> taken;
            const std::lock_guard lock(mutex);
            taken.swap(states);
        }
    };

    ~OpenStates() {
        for (const std::weak_ptr<State>& weak : std::exchange(states_, {})) {
            if (const std::shared_ptr<State> state = weak.lock()) state->Close();
        }
        orphans_->Destroy();
    }

    std::shared_ptr<State> Adopt(std::unique_ptr<State> state) {
        orphans_->Destroy();
        std::erase_if(states_, [](const std::weak_ptr<State>& weak) { return weak.expired(); });
        // The deleter destroys a state at once on the thread that opened it; elsewhere it parks
        // the state until the next Adopt or shutdown. It owns a share of the orphan list, which
        // can thus outlive this singleton.
        std::shared_ptr<State> shared(state.release(),
                                      [orphans = orphans_, home = std::this_thread::get_id()](State* last) {
                                          std::unique_ptr<State> owned(last);
                                          if (std::this_thread::get_id() == home) return;
                                          const std::lock_guard lock(orphans->mutex);
                                          orphans->states.push_back(std::move(owned));
                                      });
        states_.push_back(shared);
        return shared;
    }

private:
    std::vector<std::weak_ptr<State>> states_;
    std::shared_ptr<Orphans> orphans_ = std::make_shared<Orphans>();
};

struct Entry {
    stack::Step body;
    std::exception_ptr failure;
};

int RunEntry(lua_State* lua) {
    auto& entry = *static_cast<Entry*>(lua_touserdata(lua, 1));
    lua_settop(lua, 0);
    // Native exceptions are stored here and rethrown by Enter, so that they do not cross Lua's own
    // frames. A Lua error is no std::exception and passes on to lua_pcall.
    try {
        entry.body(lua);
    } catch (const Mismatch& mismatch) {
        // Further up it would be taken for a bad argument.
        entry.failure = std::make_exception_ptr(
            Error(mismatch.Kind(), std::string("bad value from a script (") + mismatch.what() + ")"));
    } catch (const std::exception&) {
        entry.failure = std::current_exception();
    }
    return 0;
}

std::string OriginOf(lua_State* lua, int index) {
    if (lua_isfunction(lua, index)) {
        lua_Debug source;
        lua_pushvalue(lua, index);
        lua_getinfo(lua, ">S", &source);
        return std::string(source.short_src) + ":" + std::to_string(source.linedefined);
    }
    return DescribeValue(lua, index);
}

}  // namespace

std::shared_ptr<State> State::Open(SurfacePtr surface, std::size_t memoryLimit) {
    return OpenStates::I().Adopt(std::make_unique<State>(std::move(surface), memoryLimit));
}

State::State(SurfacePtr bound, std::size_t memoryLimit)
    : surface(std::move(bound)),
      metatables(Require(surface, "surface").Classes().size()),
      classObjects(metatables.size()),
      memoryLimit_(memoryLimit),
      lua_(lua_newstate(Allocate, this)) {
    // Allocate has already run inside lua_newstate, so memoryLimit_ and memory_ must stay declared
    // ahead of lua_. Coroutines inherit the extra space set below, which lets Of work on them too.
    if (!lua_) Raise(ErrorKind::Script, "not enough memory");
    *static_cast<State**>(lua_getextraspace(lua_)) = this;
}

State::~State() {
    Close();
}

void* State::Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& state = *static_cast<State*>(self);
    // For a new block Lua passes the kind of object in place of a size.
    if (!block) oldSize = 0;
    void* result = nullptr;
    if (newSize == 0) {
        std::free(block);
    } else {
        // The memory in use stays within the limit, so the subtraction cannot wrap. With a limit
        // of 1000 and 900 in use, growing a block from 50 to 200 needs 150 where 100 are left: it
        // is refused and the old block stays as it was.
        if (newSize > oldSize && newSize - oldSize > state.memoryLimit_ - state.memory_) return nullptr;
        result = std::realloc(block, newSize);
        if (!result) return nullptr;
    }
    state.memory_ = state.memory_ - oldSize + newSize;
    return result;
}

void State::Enter(stack::Step body) {
    if (std::this_thread::get_id() != thread_)
        Raise(ErrorKind::InvalidOperation, "scripts run on the main thread only");
    if (!IsOpen()) Raise(ErrorKind::InvalidOperation, "the script domain is closed");
    const StackGuard guard;
    if (!lua_checkstack(lua_, 8)) Raise(ErrorKind::Script, "stack overflow");

    // Declared before leave, so the state outlives that cleanup even if the body drops the last
    // other owner.
    const std::shared_ptr<State> self = shared_from_this();
    const int top = lua_gettop(lua_);
    ++entryDepth_;
    const ScopeExit leave([&] {
        lua_settop(lua_, top);
        Leave();
    });

    Entry entry{body, nullptr};
    lua_pushcfunction(lua_, AddTraceback);
    lua_pushcfunction(lua_, RunEntry);
    lua_pushlightuserdata(lua_, &entry);
    if (lua_pcall(lua_, 1, 0, top + 1) != LUA_OK) {
        RaiseTraced(lua_, lua_type(lua_, -1) == LUA_TSTRING ? ToView(lua_, -1) : "unknown error");
    }
    if (entry.failure) std::rethrow_exception(entry.failure);
}

void State::Leave() {
    // The depth is still 1 during this sweep, so a script called by a destructor enters at depth
    // 2: it starts no second sweep, and a Close it asks for waits until this one is over.
    if (entryDepth_ == 1) Sweep();
    if (--entryDepth_ == 0 && closing_) Close();
}

void State::Close() {
    closing_ = true;
    if (entryDepth_ > 0 || !lua_) return;
    // The pointer is cleared first, so a Close called from a finalizer returns early instead of
    // closing twice.
    lua_close(std::exchange(lua_, nullptr));
    ReleaseKept(*this);
    references_.clear();
    Sweep();
}

bool State::Sweep() {
    if (nativeDepth > 0) return false;
    const bool anyBuried = !buried_.empty();
    // One at a time, since a destructor may call a script that buries more.
    while (!buried_.empty()) {
        const std::shared_ptr<void> last = std::move(buried_.back());
        buried_.pop_back();
    }
    return (lua_ && lua_checkstack(lua_, 2) && DropReleased(lua_)) || anyBuried;
}

bool State::DropReleased(lua_State* lua) {
    if (!hasReleased_.load(std::memory_order_relaxed)) return false;
    const std::lock_guard lock(releasedMutex_);
    for (const auto& [key, address] : released_) {
        luaL_unref(lua, LUA_REGISTRYINDEX, key);
        const auto found = references_.find(address);
        // The entry may already belong to a newer Reference to the same object, made by Refer
        // after the old one expired but before its key was queued.
        if (found != references_.end() && found->second.expired()) references_.erase(found);
    }
    released_.clear();
    hasReleased_ = false;
    return true;
}

ReferencePtr State::Refer(lua_State* lua, int index) {
    luaL_checkstack(lua, 4, nullptr);
    DropReleased(lua);
    const void* address = lua_topointer(lua, index);
    if (const auto found = references_.find(address); found != references_.end()) {
        if (ReferencePtr existing = found->second.lock()) return existing;
    }
    std::string origin = OriginOf(lua, index);
    lua_pushvalue(lua, index);
    const int key = luaL_ref(lua, LUA_REGISTRYINDEX);
    auto reference =
        std::make_shared<Reference>(shared_from_this(), key, address, lua_type(lua, index), std::move(origin));
    references_[address] = reference;
    return reference;
}

Reference::Reference(std::shared_ptr<State> state, int key, const void* address, int type, std::string origin)
    : state(std::move(state)), key(key), address(address), type(type), origin(std::move(origin)) {}

Reference::~Reference() {
    // The lock ends with this body, before the member state lets go of its share, so the mutex is
    // not destroyed while held.
    const std::lock_guard lock(state->releasedMutex_);
    state->released_.push_back({key, address});
    state->hasReleased_ = true;
}

std::string Reference::TypeName() const {
    return type == LUA_TFUNCTION ? "function" : origin;
}

StackGuard::StackGuard() : outermost_(outermostFrame == 0) {
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (outermost_) outermostFrame = frame;
    // The stack is taken to grow downwards: with the outermost frame at 5,000,000, a frame below
    // 3,951,424 raises. The outermost guard compares its frame with itself and cannot raise, so a
    // throwing constructor leaves no outermostFrame behind.
    if (frame + MAX_MACHINE_STACK < outermostFrame) Raise(ErrorKind::Script, "stack overflow");
}

StackGuard::~StackGuard() {
    if (outermost_) outermostFrame = 0;
}

}  // namespace pyrrin::script
