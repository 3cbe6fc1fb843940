/*
 * Drives one Lua state mostly through prelude_, the object that OpenSandbox leaves on the stack.
 * Loading, class lookup and construction use its entries, while compiling and collecting enter the
 * state directly. A process-wide list holds weak references to the preludes of loaded domains, and
 * Loaded rebuilds from it Domain values that share the same state.
 */
#include "script/domain.h"

#include "base/singleton.h"
#include "script/chunk.h"
#include "script/runtime/box.h"
#include "script/runtime/classes.h"
#include "script/runtime/sandbox.h"

namespace pyrrin::script {
namespace {

struct LoadOrder : Singleton<LoadOrder> {
    std::vector<std::weak_ptr<Reference>> preludes;
};

}  // namespace

Domain::Domain(SurfacePtr surface, std::size_t memoryLimit) : state_(State::Open(std::move(surface), memoryLimit)) {
    state_->Enter([&](lua_State* lua) {
        OpenBoxes(lua);
        OpenSandbox(lua);
        // Must come before OpenClasses, because it takes whatever OpenSandbox left on top of the
        // stack.
        prelude_ = Convert<Object>::Read(lua, lua_gettop(lua));
        OpenClasses(lua);
    });
}

Domain::Domain(const ReferencePtr& prelude) : state_(prelude->state), prelude_(prelude) {}

std::vector<Domain> Domain::Loaded() {
    std::vector<Domain> domains;
    for (const auto& known : LoadOrder::I().preludes) {
        if (const ReferencePtr prelude = known.lock(); prelude && prelude->state->IsOpen()) {
            domains.push_back(Domain(prelude));
        }
    }
    return domains;
}

void Domain::Load(std::string_view chunk) {
    auto& preludes = LoadOrder::I().preludes;
    // Loading a domain again moves it to the end: after A, B, A the list is B, A. This happens
    // before main runs, so a domain whose script fails is listed too.
    std::erase_if(preludes,
                  [&](const auto& known) { return known.expired() || known.lock() == prelude_.GetReference(); });
    preludes.push_back(prelude_.GetReference());

    const Object add = prelude_.Get("addModule");
    // All modules are added before main runs, so main can require them whatever their order in the
    // chunk.
    for (const auto& [path, source] : SplitModules(chunk)) add.Call(path, source);
    prelude_.Get("require").Call("main");
}

Object Domain::Compile(std::string_view source, std::string_view name) const {
    Object function;
    state_->Enter([&](lua_State* lua) {
        if (luaL_loadbufferx(lua, source.data(), source.size(), fmt::format("@{}", name).c_str(), "t") != LUA_OK) {
            Raise(ErrorKind::Script, "{}", ToView(lua, -1));
        }
        function = Convert<Object>::Read(lua, 1);
    });
    return function;
}

Object Domain::Globals() const {
    return prelude_.Get("globals");
}

std::vector<Object> Domain::Classes() const {
    return prelude_.Get<std::vector<Object>>("classes");
}

Object Domain::FindClass(std::string_view fullName) const {
    return prelude_.Get("classByName").Get(fullName);
}

std::vector<Object> Domain::Subclasses(const Object& base) const {
    return prelude_.Get("subclasses").Call<std::vector<Object>>(base);
}

Object Domain::Constructor(std::string_view fullName) const {
    const Object found = FindClass(fullName);
    if (!found) Raise(ErrorKind::KeyNotFound, "the scripts have no class {}", fullName);
    return found.Get("new");
}

void Domain::CollectGarbage() {
    state_->Enter([&](lua_State* lua) {
        state_->Sweep();
        // Destroying native objects may release further script values, so collecting repeats until
        // a sweep reports nothing.
        do {
            lua_gc(lua, LUA_GCCOLLECT);
        } while (state_->Sweep());
    });
}

void Domain::CollectAtEveryStep() {
    // No pause between cycles, and steps so large that each is a whole cycle.
    state_->Enter([](lua_State* lua) {
        // The last argument is an exponent: steps of 2^30 bytes, twice the default memory limit of
        // 2^29.
        lua_gc(lua, LUA_GCINC, 4, 1000, 30);
        // Lua applies the pause when a cycle ends, so completing one puts the new setting into
        // force.
        lua_gc(lua, LUA_GCCOLLECT);
    });
}

std::size_t Domain::MemoryInUse() const {
    return state_->MemoryInUse();
}

void Domain::Close() {
    state_->Close();
}

}  // namespace pyrrin::script
