#include "tween/vorlo_utils.h"

#include <lua.hpp>

#include "bindings/vorlo_values.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "tween/vorlo_path.h"

namespace pyrrin {
namespace {

/// A native routine that waits frame by frame, as a function that a script runs as a routine or calls inside one.
struct RoutineFunction {
    /// False once the routine has ended.
    Callback<bool()> step;
};

int RunSteps(lua_State* lua, int /*status*/, lua_KContext /*context*/) {
    lua_settop(lua, 0);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_call(lua, 0, 1);
    return lua_toboolean(lua, -1) ? lua_yieldk(lua, 0, 0, RunSteps) : 0;
}

}  // namespace

template <>
struct script::Convert<RoutineFunction> {
    static constexpr Type TYPE = Convert<Action>::TYPE;

    static void Push(lua_State* lua, const RoutineFunction& routine, Lender lender) {
        Convert<Callback<bool()>>::Push(lua, routine.step, lender);
        lua_pushcclosure(
            lua, [](lua_State* thread) { return RunSteps(thread, LUA_OK, 0); }, 1);
    }
};

namespace {

using engine::SceneObject;
using engine::Transform;
using script::Pick;
using Ease = Vorlo::EaseType;
template <class Builder>
using Ptr = std::shared_ptr<Builder>;

RoutineFunction Complete(VorloAct& act) {
    // The routine is taken out during its step, so that a callback cannot resume it from within.
    return {[routine = std::make_shared<engine::Coroutine>(act.Complete())]() mutable {
        auto running = std::exchange(routine, nullptr);
        if (running && running->Resume()) routine = std::move(running);
        return routine != nullptr;
    }};
}

template <class Builder>
script::ClassBinder<Builder> BindTimed(script::Binder& lua, std::string_view name) {
    script::ClassBinder<Builder> builder = lua.Class<Builder, VorloAct>(name);
    builder.Method("Delay", &Builder::Delay)
        .Args("delay")
        .Method("Loop", &Builder::Loop)
        .Method("PingPong", &Builder::PingPong);
    return builder;
}

void BindBuilders(script::Binder& lua) {
    lua.Class<VorloAct>("VorloUtils.VorloAct")
        .Constructor<VorloTarget>()
        .DestroyedAsNil()
        .Args("go")
        .Field<&VorloAct::dict>("dict")
        .Field<&VorloAct::go>("go")
        .Method("OnComplete", Pick<VorloAct&(Action)>(&VorloAct::OnComplete))
        .Args("callback")
        .Method("OnComplete", Pick<VorloAct&(VorloObjectCallback, VorloValue)>(&VorloAct::OnComplete))
        .Args("callback, param")
        .Method("OnUpdate",
                [](VorloAct& self, VorloObjectCallback callback) -> VorloAct& {
                    return self.OnUpdate(std::move(callback), {});
                })
        .Args("callback")
        .Note("The callback of a value tween is handed the value.")
        .Method("OnUpdate", Pick<VorloAct&(VorloObjectCallback, VorloValue)>(&VorloAct::OnUpdate))
        .Args("callback, param")
        .Method<&VorloAct::OnStart>("OnStart")
        .Args("callback")
        .Method<&VorloAct::Start>("Start")
        .Method<&VorloAct::Stop>("Stop")
        .Method("Complete", Complete)
        .Note("Gives a routine function that starts the tween and returns once it has completed.");

    lua.Class<VorloLookTo, VorloAct>("VorloUtils.VorloLookTo").Constructor<VorloTarget>().DestroyedAsNil().Args("go");
    lua.Class<VorloLookUpdate, VorloAct>("VorloUtils.VorloLookUpdate")
        .Constructor<VorloTarget>()
        .DestroyedAsNil()
        .Args("go");
    BindTimed<VorloScaleTo>(lua, "VorloUtils.VorloScaleTo").Constructor<VorloTarget>().DestroyedAsNil().Args("go");
    BindTimed<VorloMoveTo>(lua, "VorloUtils.VorloMoveTo")
        .Constructor<VorloTarget>()
        .DestroyedAsNil()
        .Args("go")
        .Method<&VorloMoveTo::IsWorld>("IsWorld")
        .Method<&VorloMoveTo::Speed>("Speed")
        .Args("speed")
        .Method<&VorloMoveTo::LookTime>("LookTime")
        .Args("looktime")
        .Method<&VorloMoveTo::OrientToPath>("OrientToPath")
        .Method<&VorloMoveTo::Immediate>("Immediate")
        .Method<&VorloMoveTo::NoImmediate>("NoImmediate")
        .Method("LookTarget", Pick<VorloMoveTo&(Transform&)>(&VorloMoveTo::LookTarget))
        .Args("target")
        .Method("LookTarget", Pick<VorloMoveTo&(SceneObject&)>(&VorloMoveTo::LookTarget))
        .Args("target");
    BindTimed<VorloRotate>(lua, "VorloUtils.VorloRotate")
        .Constructor<bool, VorloTarget>()
        .DestroyedAsNil()
        .Args("isBy, go")
        .Field<&VorloRotate::isBy>("isBy")
        .Method<&VorloRotate::EaseType>("EaseType")
        .Args("ease");
    BindTimed<VorloValueTo>(lua, "VorloUtils.VorloValueTo")
        .Constructor<VorloTarget>()
        .DestroyedAsNil()
        .Args("go")
        .Method<&VorloValueTo::EaseType>("EaseType")
        .Args("ease");
    BindTimed<VorloShake>(lua, "VorloUtils.VorloShake")
        .Constructor<bool, VorloTarget>()
        .DestroyedAsNil()
        .Args("byPosition, go")
        .Field<&VorloShake::byPosition>("byPosition")
        .Method<&VorloShake::IsWorld>("IsWorld")
        .Method<&VorloShake::OriginalPos>("OriginalPos")
        .Args("originalPos");
}

void BindFactories(script::ClassBinder<void>& utils) {
    utils.Function<&VorloUtils::MoveTo>("MoveTo")
        .DestroyedAsNil()
        .Args("go, point, ease, time")
        .Function<&VorloUtils::MoveToSpeed>("MoveToSpeed")
        .DestroyedAsNil()
        .Args("go, point, ease, speed")
        .Function("MoveToPath", Pick<Ptr<VorloMoveTo>(VorloTarget, VorloPath&, Ease, float)>(&VorloUtils::MoveToPath))
        .DestroyedAsNil()
        .Args("go, path, ease, time")
        .Function("MoveToPath", Pick<Ptr<VorloMoveTo>(VorloTarget, VorloPoints, Ease, float)>(&VorloUtils::MoveToPath))
        .DestroyedAsNil()
        .Args("go, points, ease, time")
        .Function<&VorloUtils::MoveToPathSpeed>("MoveToPathSpeed")
        .DestroyedAsNil()
        .Args("go, points, ease, speed")
        .Function<&VorloUtils::Look>("Look")
        .DestroyedAsNil()
        .Args("go, target, time")
        .Function<&VorloUtils::LookUpdate>("LookUpdate")
        .DestroyedAsNil()
        .Args("go, pos, time")
        .Function<&VorloUtils::RotateBy>("RotateBy")
        .DestroyedAsNil()
        .Args("go, turns, time")
        .Function<&VorloUtils::RotateByX>("RotateByX")
        .DestroyedAsNil()
        .Args("go, turns, time")
        .Function<&VorloUtils::RotateByY>("RotateByY")
        .DestroyedAsNil()
        .Args("go, turns, time")
        .Function<&VorloUtils::RotateByZ>("RotateByZ")
        .DestroyedAsNil()
        .Args("go, turns, time")
        .Function<&VorloUtils::RotateTo>("RotateTo")
        .DestroyedAsNil()
        .Args("go, rotation, time")
        .Function<&VorloUtils::RotateToPath>("RotateToPath")
        .DestroyedAsNil()
        .Args("go, rotations, time")
        .Function<&VorloUtils::RotateToPathSpeed>("RotateToPathSpeed")
        .DestroyedAsNil()
        .Args("go, rotations, speed")
        .Function<&VorloUtils::ScaleTo>("ScaleTo")
        .DestroyedAsNil()
        .Args("go, scale, ease, time")
        .Function<&VorloUtils::ScaleToPath>("ScaleToPath")
        .DestroyedAsNil()
        .Args("go, scalePath, ease, time")
        .Function<&VorloUtils::Extend>("Extend")
        .DestroyedAsNil()
        .Args("go, ease, time")
        .Function<&VorloUtils::HorizontalExtend>("HorizontalExtend")
        .Args("go, ease, time")
        .Function<&VorloUtils::VerticalExtend>("VerticalExtend")
        .Args("go, ease, time")
        .Function<&VorloUtils::Shrink>("Shrink")
        .DestroyedAsNil()
        .Args("go, ease, time")
        .Function<&VorloUtils::ValueTo>("ValueTo")
        .DestroyedAsNil()
        .Args("go, oldValue, newValue, time, onUpdate")
        .Function<&VorloUtils::ValueToSpeed>("ValueToSpeed")
        .DestroyedAsNil()
        .Args("go, oldValue, newValue, speed, onUpdate")
        .Function<&VorloUtils::Value0To1>("Value0To1")
        .DestroyedAsNil()
        .Args("go, time, onUpdate")
        .Function<&VorloUtils::Value1To0>("Value1To0")
        .DestroyedAsNil()
        .Args("go, time, onUpdate")
        .Function<&VorloUtils::ShakeRotationZ>("ShakeRotationZ")
        .DestroyedAsNil()
        .Args("go, z, time")
        .Function("ShakePosition",
                  Pick<Ptr<VorloShake>(VorloTarget, float, float, float, float)>(&VorloUtils::ShakePosition))
        .DestroyedAsNil()
        .Args("go, x, y, z, time")
        .Function("ShakePosition", Pick<Ptr<VorloShake>(VorloTarget, Vector3, float)>(&VorloUtils::ShakePosition))
        .DestroyedAsNil()
        .Args("go, amount, time");
}

void BindPresets(script::ClassBinder<void>& utils) {
    utils.Function<&VorloUtils::FadePanel>("FadePanel")
        .Args("group, time")
        .Function<&VorloUtils::ShowPanel>("ShowPanel")
        .Args("group, time")
        .Function<&VorloUtils::PopupLittleFrame>("PopupLittleFrame")
        .Defaults(nullptr, nullptr)
        .Args("frame, delay, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PopupLittleFrameEnd>("PopupLittleFrameEnd")
        .Defaults(nullptr, nullptr)
        .DestroyedAsNil()
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PopupFrame>("PopupFrame")
        .Defaults(nullptr, nullptr)
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PopupFrameEnd>("PopupFrameEnd")
        .Defaults(nullptr, nullptr)
        .DestroyedAsNil()
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PopupBigFrame>("PopupBigFrame")
        .Defaults(nullptr, nullptr)
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PullDownFrame>("PullDownFrame")
        .Defaults(nullptr, nullptr)
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PullDownFadeFrame>("PullDownFadeFrame")
        .Defaults(nullptr, nullptr)
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PullDownFadeFrameEnd>("PullDownFadeFrameEnd")
        .Defaults(nullptr, nullptr)
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PullRightFrame>("PullRightFrame")
        .Defaults(nullptr, nullptr)
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PullRightFrameEnd>("PullRightFrameEnd")
        .Defaults(nullptr, nullptr)
        .Args("frame, alphaCallBack, endCallBack")
        .Function<&VorloUtils::PopupBigFrameEnd>("PopupBigFrameEnd")
        .Defaults(nullptr)
        .DestroyedAsNil()
        .Args("frame, endCallBack")
        .Function<&VorloUtils::PullDownFrameEnd>("PullDownFrameEnd")
        .Args("frame, alphaCallBack, endCallBack, isBack")
        .Function<&VorloUtils::PopupNum>("PopupNum")
        .Defaults(nullptr)
        .DestroyedAsNil()
        .Args("frame, delay, endCallBack")
        .Function<&VorloUtils::PopupNum2>("PopupNum2")
        .Defaults(nullptr)
        .DestroyedAsNil()
        .Args("frame, delay, endCallBack")
        .Function<&VorloUtils::PopupNum3>("PopupNum3")
        .Defaults(nullptr)
        .DestroyedAsNil()
        .Args("frame, delay, endCallBack")
        .Function<&VorloUtils::PopupNumFromZero>("PopupNumFromZero")
        .Defaults(nullptr)
        .Args("frame, delay, endCallBack")
        .Function<&VorloUtils::PopupMushroom>("PopupMushroom")
        .Defaults(nullptr)
        .Args("frame, delay, endCallBack")
        .Function<&VorloUtils::ShakeItem>("ShakeItem")
        .Defaults(nullptr)
        .DestroyedAsNil()
        .Args("frame, delay, endCallBack")
        .Function<&VorloUtils::ShakeDanmakuItem>("ShakeDanmakuItem")
        .Defaults(nullptr)
        .DestroyedAsNil()
        .Args("frame, delay, endCallBack")
        .Function<&VorloUtils::Stretch>("Stretch")
        .Args("camera, time");
}

void BindUtilities(script::ClassBinder<void>& utils) {
    utils.Function<&VorloUtils::PauseTween>("PauseTween")
        .DestroyedAsNil()
        .Args("go")
        .Function<&VorloUtils::ResumeTween>("ResumeTween")
        .DestroyedAsNil()
        .Args("go")
        .Function<&VorloUtils::StopTween>("StopTween")
        .Defaults(std::string_view())
        .DestroyedAsNil()
        .Args("go, type")
        .Function<&VorloUtils::StopByName>("StopByName")
        .Args("name")
        .Function<&VorloUtils::HasTween>("HasTween")
        .DestroyedAsNil()
        .Args("go")
        .Function("CallBackLater", Pick<void(VorloTarget, float, Action)>(&VorloUtils::CallBackLater))
        .DestroyedAsNil()
        .Args("go, time, callback")
        .Function("CallBackLater",
                  Pick<void(VorloTarget, float, VorloObjectCallback, VorloValue)>(&VorloUtils::CallBackLater))
        .DestroyedAsNil()
        .Args("go, time, callback, param")
        .Function<&VorloUtils::EndCallBack>("EndCallBack")
        .Args("callback")
        .Function<&VorloUtils::TopToTopRight>("TopToTopRight")
        .Args("point")
        .Function<&VorloUtils::TopToBottomLeft>("TopToBottomLeft")
        .Args("point")
        .Function<&VorloUtils::TopLeftToBottom>("TopLeftToBottom")
        .Args("point")
        .Function<&VorloUtils::CreateEmpty>("CreateEmpty")
        .Args("name, parent")
        .Function<&VorloUtils::CreatePath>("CreatePath")
        .Args("length, parent")
        .Function<&VorloUtils::DestroyPath>("DestroyPath")
        .Args("path")
        .Function<&VorloUtils::ResetTransfrom>("ResetTransfrom")
        .Args("go")
        .Function("SetParent", Pick<void(SceneObject&, Transform*)>(&VorloUtils::SetParent))
        .Args("go, parent")
        .Function("SetParent", Pick<void(SceneObject&, SceneObject*)>(&VorloUtils::SetParent))
        .DestroyedAsNil()
        .Args("go, parent")
        .Note("A parent that is nil stands for the top of the scene; one that has been destroyed changes nothing.");
}

}  // namespace

void BindVorloUtils(script::Binder& lua) {
    script::ClassBinder<void> utils = lua.Static("VorloUtils");
    BindFactories(utils);
    BindPresets(utils);
    BindUtilities(utils);
    BindBuilders(lua);
}

}  // namespace pyrrin
