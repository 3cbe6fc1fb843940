#pragma once

#include <lua.hpp>

#include <exception>
#include <memory>
#include <type_traits>

#include "data/value_list.h"
#include "script/binder.h"

namespace pyrrin::script {

/// A dictionary or list that the callee adds to; `Declared` is a reference to one, or a pointer if nil will do.
/// A Lua table in its place is copied, and gets the entries when the call has succeeded.
template <class Declared>
class Filled {
    using Container = std::remove_pointer_t<std::remove_reference_t<Declared>>;

public:
    Filled(lua_State* lua, int index) : lua_(lua), index_(index) {
        // Converting a table replaces it on the stack, and it is needed again afterwards.
        lua_pushvalue(lua, index);
        container_ =
            std::static_pointer_cast<Container>(stack::ReadShared(lua, lua_gettop(lua), ConvertOf<Declared>::TYPE));
        lua_pop(lua, 1);
    }
    Filled(const Filled&) = delete;

    ~Filled() noexcept(false) {
        if (std::uncaught_exceptions() != exceptions_ || !lua_istable(lua_, index_)) return;
        if constexpr (std::is_same_v<Container, ValueList>) {
            stack::WriteBack(lua_, index_, container_->ToVector());
        } else {
            for (const auto& entry : *container_) {
                stack::PushValue(lua_, entry.key);
                stack::PushValue(lua_, entry.value);
                lua_rawset(lua_, index_);
            }
        }
    }

    Container* Get() const { return container_.get(); }

private:
    lua_State* lua_;
    int index_;
    int exceptions_ = std::uncaught_exceptions();
    std::shared_ptr<Container> container_;
};

template <class Declared>
struct Convert<Filled<Declared>> {
    static constexpr Type TYPE = ConvertOf<Declared>::TYPE;

    static Filled<Declared> Read(lua_State* lua, int index) { return {lua, index}; }
};

}  // namespace pyrrin::script
