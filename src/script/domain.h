#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "script/engine_types.h"
#include "script/object.h"
#include "script/surface.h"

namespace pyrrin::script {

class State;

/// One stage's sandboxed Lua state, with globals of its own. Main thread only.
///
///     Domain domain(surface);
///     domain.Load(chunk);
///     const Object root = domain.Instantiate("GameRoot", component);
///     root.CallMethod("Update");
///
/// The state outlives the Domain while an Object or a callback refers to it, until ResetSingletons at the latest.
/// Script errors are raised as Script, with module, line and traceback.
class Domain {
public:
    static constexpr std::size_t DEFAULT_MEMORY_LIMIT = std::size_t{512} << 20;

    /// Beyond `memoryLimit` bytes an allocation is a script error.
    explicit Domain(SurfacePtr surface, std::size_t memoryLimit = DEFAULT_MEMORY_LIMIT);

    /// Makes the modules of a joined chunk known to `require`, and runs main.lua.
    void Load(std::string_view chunk);

    /// The domains that have loaded a chunk and are still held and open, in that order.
    static std::vector<Domain> Loaded();

    /// A piece of source as a function. Binary chunks are refused.
    Object Compile(std::string_view source, std::string_view name) const;

    Object Globals() const;

    /// What `class` has made, in that order.
    std::vector<Object> Classes() const;
    /// Nil when there is none.
    Object FindClass(std::string_view fullName) const;
    /// The classes that derive from `base` and are not abstract.
    std::vector<Object> Subclasses(const Object& base) const;

    /// Raises KeyNotFound when there is no such class.
    template <class... Args>
    Object Instantiate(std::string_view fullName, Args&&... args) const {
        return Constructor(fullName).Call<Object>(std::forward<Args>(args)...);
    }

    /// Collects until nothing more goes, and destroys the native objects that only garbage held.
    void CollectGarbage();
    /// For tests: makes the collector run a full cycle at nearly every allocation.
    void CollectAtEveryStep();
    std::size_t MemoryInUse() const;

    /// Frees the state as soon as no script is running. Its objects and callbacks raise InvalidOperation from then on.
    void Close();

private:
    explicit Domain(const ReferencePtr& prelude);

    Object Constructor(std::string_view fullName) const;

    std::shared_ptr<State> state_;
    /// The functions of the prelude that scripts do not see.
    Object prelude_;
};

}  // namespace pyrrin::script
