#include "script/engine_types.h"

#include "engine/scene/routine.h"
#include "script/runtime/match.h"

namespace pyrrin::script {
namespace {

bool IsEntityAlive(const Anchor& anchor) {
    const engine::EntityId id{static_cast<std::uint32_t>(anchor.ticket),
                              static_cast<std::uint32_t>(anchor.ticket >> 32)};
    return engine::Entity::FromId(id) == anchor.subject;
}

bool IsAssetAlive(const Anchor& anchor) {
    return static_cast<const engine::Asset*>(anchor.subject)->IsAlive();
}

class ScriptRoutine final : public engine::Routine {
public:
    ScriptRoutine(ReferencePtr function, std::vector<Value> arguments)
        : function_(std::move(function)), arguments_(std::move(arguments)) {}

    std::optional<engine::Wait> Resume() override {
        std::optional<engine::Wait> wait;
        if (!function_) return wait;
        // Until a step has ended in a wait, the routine counts as finished.
        ReferencePtr function = std::move(function_);
        function->state->Enter([&](lua_State* lua) { wait = Step(lua, *function); });
        if (wait) {
            function_ = std::move(function);
        } else {
            coroutine_.reset();
        }
        return wait;
    }

private:
    std::optional<engine::Wait> Step(lua_State* lua, Reference& function) {
        const bool isFirst = !coroutine_;
        if (isFirst) {
            lua_newthread(lua);
            coroutine_ = function.state->Refer(lua, 1);
            stack::PushReference(lua, &function);
            stack::Reserve(lua, arguments_.size());
            for (const Value& argument : std::exchange(arguments_, {})) stack::PushValue(lua, argument);
        } else {
            stack::PushReference(lua, coroutine_.get());
        }
        lua_State* thread = lua_tothread(lua, 1);
        // The script may have run its own coroutine to the end, or closed it.
        if (!isFirst && lua_status(thread) != LUA_YIELD) return std::nullopt;
        const int moved = lua_gettop(lua) - 1;
        if (!lua_checkstack(thread, moved + 1)) Raise(ErrorKind::Script, "stack overflow");
        lua_xmove(lua, thread, moved);

        int yielded = 0;
        const int status = lua_resume(thread, lua, isFirst ? moved - 1 : 0, &yielded);
        if (status == LUA_OK) return std::nullopt;
        if (status != LUA_YIELD) {
            lua_xmove(thread, lua, 1);
            luaL_traceback(lua, thread, luaL_tolstring(lua, -1, nullptr), 0);
            lua_error(lua);
        }
        double seconds = 0;
        if (yielded > 0) {
            lua_pop(thread, yielded - 1);
            lua_xmove(thread, lua, 1);
            ToNumber(lua, 2, seconds);
        }
        return engine::Wait{seconds > 0 ? static_cast<float>(seconds) : 0};
    }

    ReferencePtr function_;
    ReferencePtr coroutine_;
    std::vector<Value> arguments_;
};

}  // namespace

Anchor AnchorOf(const engine::Entity& entity) {
    return {nullptr, IsEntityAlive, &entity, entity.Id().Key()};
}

Anchor AnchorOf(engine::Asset& asset, std::shared_ptr<void> owner) {
    if (!owner) owner = asset.weak_from_this().lock();
    return owner ? Anchor{std::move(owner), IsAssetAlive, &asset} : Anchor();
}

std::shared_ptr<engine::Routine> MakeRoutine(Object function, std::vector<Value> arguments) {
    Require(function.GetReference(), "routine");
    return std::make_shared<ScriptRoutine>(function.GetReference(), std::move(arguments));
}

}  // namespace pyrrin::script
