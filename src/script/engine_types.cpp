/*
 * Ties engine entities, assets and routines to Lua values. An entity's anchor holds its id and
 * address without owning it, and liveness is a fresh lookup by that id; an asset's anchor holds a
 * shared owner. The anchor's check function doubles as a tag that tells the two apart when a box
 * is turned back into a native reference. A routine advances its coroutine by one step for each
 * Resume, and a yielded number comes back as engine::Wait.
 */
#include "script/engine_types.h"

#include "script/runtime/box.h"
#include "script/runtime/match.h"

namespace pyrrin::script {
namespace {

// The ticket is the id's key, split low half first: 0x300000007 gives {7, 3}. The result may be
// another entity than the anchor's subject; IsEntityAlive rules that out, FollowSuccessor makes
// use of it.
engine::Entity* PresentEntity(const Anchor& anchor) {
    return engine::Entity::FromId(
        {static_cast<std::uint32_t>(anchor.ticket), static_cast<std::uint32_t>(anchor.ticket >> 32)});
}

bool IsEntityAlive(const Anchor& anchor) {
    return PresentEntity(anchor) == anchor.subject;
}

/// Prefers the exact class, so that the common base need not be bound.
template <class Base>
void PushExact(lua_State* lua, const Base& object) {
    if (!State::Of(lua).surface->Find(typeid(object)))
        return stack::PushPointer(lua, &object, typeid(Base), Lender::Nobody);
    // The cast to void yields the address of the complete object, the one typeid(object)
    // describes; the address of a base part may differ.
    stack::PushPointer(lua, dynamic_cast<const void*>(&object), typeid(object), Lender::Nobody);
}

void PushEntity(lua_State* lua, const engine::Entity& entity) {
    const auto* component = dynamic_cast<const engine::Component*>(&entity);
    component ? PushExact(lua, *component) : PushExact(lua, entity);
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
        // Empty once the routine has ended or a step has thrown, and also while a step runs, so a
        // nested Resume does nothing.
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
        // Counts what lies above the coroutine at index 1. With two arguments the first step moves
        // 3 values, the function and both arguments, and resumes with 2; later steps move none.
        const int moved = lua_gettop(lua) - 1;
        if (!lua_checkstack(thread, moved + 1)) Raise(ErrorKind::Script, "stack overflow");
        lua_xmove(lua, thread, moved);

        int yielded = 0;
        const int status = lua_resume(thread, lua, isFirst ? moved - 1 : 0, &yielded);
        if (status == LUA_OK) return std::nullopt;
        if (status != LUA_YIELD) {
            lua_xmove(thread, lua, 1);
            AddTracebackOf(lua, thread);
            lua_error(lua);
        }
        double seconds = 0;
        if (yielded > 0) {
            // Leaves the first yielded value alone: for yield(2, 5) one value is popped, and the 2
            // lands at index 2, above the coroutine.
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
    // Falls back to the asset's own shared ownership. If it has none, the anchor stays empty and
    // carries no liveness check.
    if (!owner) owner = asset.weak_from_this().lock();
    return owner ? Anchor{std::move(owner), IsAssetAlive, &asset} : Anchor();
}

engine::Entity* EntityOf(const Box& box) {
    return box.anchor.isAlive == IsEntityAlive && box.IsAlive() ? PresentEntity(box.anchor) : nullptr;
}

engine::AssetPtr AssetOf(const Box& box) {
    if (box.anchor.isAlive != IsAssetAlive || !box.IsAlive()) return nullptr;
    return {box.Owning().owner, static_cast<engine::Asset*>(const_cast<void*>(box.anchor.subject))};
}

// Rewrites a component's box in place when its id still finds an entity, so script variables that
// hold the box see that entity. The index must be positive, since values are pushed before it is
// used again. The metatable goes along because the successor may be of another class. When this
// returns false, the box is unchanged.
bool FollowSuccessor(lua_State* lua, int index) {
    Box& box = *ToBox(lua, index);
    const bool wasComponent =
        box.object && box.anchor.isAlive == IsEntityAlive && box.info->Is(typeid(engine::Component));
    const engine::Entity* successor = wasComponent ? PresentEntity(box.anchor) : nullptr;
    if (!successor) return false;
    PushEntity(lua, *successor);
    box = *ToBox(lua, -1);
    lua_getmetatable(lua, -1);
    lua_setmetatable(lua, index);
    lua_pop(lua, 1);
    return true;
}

engine::ObjectRef Convert<engine::ObjectRef>::Read(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index)) return {};
    const Box* box = ToLiveBox(lua, index);
    engine::ObjectRef reference = box ? engine::ObjectRef{EntityOf(*box), AssetOf(*box)} : engine::ObjectRef();
    if (!reference) throw Mismatch(lua, index, Convert<engine::SceneObject>::TYPE);
    return reference;
}

void Convert<engine::ObjectRef>::Push(lua_State* lua, const engine::ObjectRef& reference, Lender) {
    if (!reference) return stack::PushNil(lua);
    reference.entity ? PushEntity(lua, *reference.entity) : PushExact(lua, *reference.asset);
}

void Convert<engine::Wait>::Push(lua_State* lua, engine::Wait wait, Lender) {
    lua_pushnumber(lua, wait.seconds);
    // The pushed number is what ScriptRoutine::Step reads as seconds. lua_yield leaves the calling
    // function, so nothing may be left to do after it.
    lua_yield(lua, 1);
}

const engine::ComponentType& ClassRef::AsComponent() const {
    if (!info->component) Raise(ErrorKind::InvalidArgument, "{} is no component class", info->name);
    return *info->component;
}

std::shared_ptr<engine::Routine> MakeRoutine(Object function, std::vector<Value> arguments) {
    // Resume takes an empty function for a finished routine, so without this check a nil function
    // would end silently.
    Require(function.GetReference(), "routine");
    return std::make_shared<ScriptRoutine>(function.GetReference(), std::move(arguments));
}

}  // namespace pyrrin::script
