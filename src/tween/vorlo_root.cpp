#include "tween/vorlo_root.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/scope_exit.h"
#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "tween/vorlo_path.h"

namespace pyrrin {

struct VorloRoot::State : Singleton<State> {
    engine::Handle<VorloRoot> instance;

    // Both are in launch order, and keep disposed tweens until a pass ends.
    std::vector<VorloPtr> all;
    std::vector<VorloPtr> late;
    int liveCount = 0;

    std::unordered_map<VorloTarget, std::vector<VorloPtr>> objectToVorlo;
    std::unordered_set<VorloTarget> objectsWithRemovals;
    std::uint64_t pass = 0;
    bool isLocked = false;

    bool IsPending(const Vorlo& tween) const { return isLocked && tween.launchedInPass_ == pass; }
    bool SitsOut(const Vorlo& tween) const {
        return !objectsWithRemovals.empty() && objectsWithRemovals.contains(tween.owner_);
    }

    template <class Predicate>
    void Unlist(VorloTarget object, const Predicate& isGone) {
        const auto found = objectToVorlo.find(object);
        if (found == objectToVorlo.end()) return;
        std::erase_if(found->second, isGone);
        if (found->second.empty()) objectToVorlo.erase(found);
    }
};

bool VorloRoot::HasVorlos(VorloTarget object) {
    const std::span<const VorloPtr> tweens = Listed(object);
    return !tweens.empty() && !State::I().IsPending(*tweens.front());
}

std::vector<VorloPtr> VorloRoot::GetVorlos(VorloTarget object) {
    const std::span<const VorloPtr> tweens = Listed(object);
    return {tweens.begin(), tweens.end()};
}

VorloPtr VorloRoot::AddVorlo(VorloTarget object, VorloDictionary args) {
    if (!object) return nullptr;
    auto tween = std::make_shared<Vorlo>(*object, std::move(args));
    tween->Wake();
    return tween;
}

VorloPtr VorloRoot::AddVorloAndAwake(VorloTarget object, VorloDictionary args) {
    if (!object) return nullptr;
    auto tween = std::make_shared<Vorlo>(*object, std::move(args));
    State& state = State::I();
    tween->registered_ = true;
    tween->launchedInPass_ = state.pass;
    state.all.push_back(tween);
    if (tween->NeedsLateTick()) state.late.push_back(tween);
    state.objectToVorlo[object].push_back(tween);
    ++state.liveCount;
    tween->Wake();
    return tween;
}

engine::RoutineId VorloRoot::StartRoutine(engine::Coroutine routine) {
    return State::I().instance->Component::StartRoutine(std::move(routine));
}

void VorloRoot::StopRoutine(engine::RoutineId id) {
    if (VorloRoot* driver = State::I().instance.Get()) driver->Component::StopRoutine(id);
}

void VorloRoot::OnCreated() {
    if (!TakeOver()) Raise(ErrorKind::InvalidOperation, "there can be only on VorloRoot instance");
}

bool VorloRoot::TakeOver() {
    State& state = State::I();
    if (state.instance) return false;
    state.instance = this;
    Owner().SurviveSceneLoads();
    return true;
}

template <class Step>
void VorloRoot::UpdateVorlo(std::vector<VorloPtr> State::*list, const Step& step) {
    State& state = State::I();
    if (state.instance.Get() != this) return;
    state.isLocked = true;
    ++state.pass;
    const ScopeExit unlock([&] { Unlock(state); });

    // Callbacks append to the list, but nothing leaves it before Unlock.
    const std::vector<VorloPtr>& tweens = state.*list;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) step(state, *tweens[i]);
}

void VorloRoot::OnUpdate() {
    const float frameTime = engine::Time::DeltaTime();
    UpdateVorlo(&State::all, [frameTime](const State& state, Vorlo& tween) {
        if (!state.SitsOut(tween) || !tween.owner_) tween.FrameTick(frameTime);
    });
}

void VorloRoot::OnLateUpdate() {
    UpdateVorlo(&State::late, [](const State& state, Vorlo& tween) {
        // A delay goes by whatever happens to the object's other tweens.
        if (!tween.IsRunning() || !state.SitsOut(tween)) tween.LateTick();
    });
}

void VorloRoot::Unlock(State& state) {
    const auto isDisposed = [](const VorloPtr& tween) { return tween->IsDisposed(); };
    state.isLocked = false;
    if (!state.objectsWithRemovals.empty()) {
        for (const VorloTarget object : std::exchange(state.objectsWithRemovals, {})) state.Unlist(object, isDisposed);
    }
    if (state.liveCount == std::ssize(state.all)) return;

    // The tweens go last, with the tables in order again: what their callbacks hold may call back in as it goes.
    std::vector<VorloPtr> disposed;
    std::copy_if(state.all.begin(), state.all.end(), std::back_inserter(disposed), isDisposed);
    std::erase_if(state.late, isDisposed);
    std::erase_if(state.all, isDisposed);
}

void VorloRoot::RemoveVorlo(Vorlo& tween) {
    State& state = State::I();
    if (tween.registered_) --state.liveCount;
    if (state.isLocked) state.objectsWithRemovals.insert(tween.owner_);
    if (!state.isLocked || state.IsPending(tween)) {
        state.Unlist(tween.owner_, [&](const VorloPtr& listed) { return listed.get() == &tween; });
    }
}

void VorloRoot::RemoveVorloInLock(Vorlo& tween) {
    State::I().objectsWithRemovals.insert(tween.owner_);
    RemoveVorlo(tween);
}

int VorloRoot::LiveCount() {
    return State::I().liveCount;
}

const std::vector<VorloPtr>& VorloRoot::All() {
    return State::I().all;
}

std::span<const VorloPtr> VorloRoot::Listed(VorloTarget object) {
    const auto& objectToVorlo = State::I().objectToVorlo;
    const auto found = objectToVorlo.find(object);
    if (!object || found == objectToVorlo.end()) return {};
    return found->second;
}

void RegisterTweenComponents() {
    engine::RegisterComponents<VorloPath, VorloRoot>();
}

}  // namespace pyrrin
