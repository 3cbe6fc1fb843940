/*
 * Fills the argument map of a builder and hands it to a launch. The callback setters only write to
 * dict and return the builder, so nothing runs until Start. The base Start just logs an error, and
 * a subclass replaces it with the static call for its kind of tween. Complete goes through the
 * same virtual Start, then waits for the completion callback.
 */
#include "tween/vorlo_act.h"

#include "engine/scene/time.h"
#include "platform/console.h"

namespace pyrrin {
namespace {

// A launch refuses null values, and a parameter that is absent reaches the callback as null.
void SetParameter(VorloDictionary& dict, std::string_view key, VorloValue param) {
    if (param.IsNull()) {
        dict.Remove(key);
    } else {
        dict.Set(key, std::move(param));
    }
}

void SetUpdate(VorloDictionary& dict, VorloValue callback) {
    // The value factories spell the key in lower case, and a launch would find both.
    dict.Remove("onupdate");
    dict.Set("OnUpdate", std::move(callback));
}

// The routine owns the builder through act and shares the flag with the callback, so the flag
// stays valid whichever of the two lasts longer.
engine::Coroutine RunToCompletion(std::shared_ptr<VorloAct> act) {
    const auto done = std::make_shared<bool>(false);
    act->OnComplete([done] { *done = true; }).Start();
    while (!*done) co_yield engine::NEXT_FRAME;
}

}  // namespace

VorloAct& VorloAct::OnComplete(Action callback) {
    if (callback) dict.SetCb("onComplete", std::move(callback));
    return *this;
}

VorloAct& VorloAct::OnComplete(VorloObjectCallback callback, VorloValue param) {
    // Returns before the parameter is touched, so an earlier callback keeps its own.
    if (!callback) return *this;
    dict.SetCb("onComplete", std::move(callback));
    SetParameter(dict, "onCompleteParams", std::move(param));
    return *this;
}

VorloAct& VorloAct::OnUpdate(Action callback) {
    if (callback) SetUpdate(dict, std::move(callback));
    return *this;
}

VorloAct& VorloAct::OnUpdate(VorloObjectCallback callback, VorloValue param) {
    if (!callback) return *this;
    SetUpdate(dict, std::move(callback));
    SetParameter(dict, "onupdateparams", std::move(param));
    return *this;
}

VorloAct& VorloAct::OnStart(Action callback) {
    if (callback) dict.SetCb("OnStart", std::move(callback));
    return *this;
}

void VorloAct::Start() {
    Console::LogError("VorloAct.Start should be override");
}

engine::Coroutine VorloAct::Complete() {
    return RunToCompletion(shared_from_this());
}

void VorloShake::Start() {
    if (engine::Time::TimeScale() == 100) return;
    byPosition ? Vorlo::ShakePosition(go, dict) : Vorlo::ShakeRotation(go, dict);
}

}  // namespace pyrrin
