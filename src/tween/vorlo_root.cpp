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
    /// The registered tweens of one object, in launch order.
    struct Listing {
        VorloTarget object;
        std::vector<VorloPtr> tweens;
    };

    engine::Handle<VorloRoot> instance;

    // In launch order, keeping disposed tweens until a pass ends.
    std::vector<VorloPtr> all;
    int liveCount = 0;

    // A pass takes one object after another, each with all its tweens. Disposed tweens keep their place until the pass
    // ends, and an object leaves once it has none, outside a pass, when the last object takes its place.
    std::vector<Listing> listings;
    std::unordered_map<VorloTarget, std::size_t> places;

    // The listings in a row, for the passes to walk without a detour through each object. They are laid out again at
    // the start of a pass that follows a change, and nothing they point to is freed before a pass ends.
    std::vector<Vorlo*> steps;
    std::vector<Vorlo*> lateSteps;
    bool isLaidOut = true;

    std::unordered_set<VorloTarget> objectsWithRemovals;
    std::uint64_t pass = 0;
    bool isLocked = false;

    bool IsPending(const Vorlo& tween) const { return isLocked && tween.launchedInPass_ == pass; }
    bool SitsOut(const Vorlo& tween) const {
        return !objectsWithRemovals.empty() && objectsWithRemovals.contains(tween.owner_);
    }

    Listing* Find(VorloTarget object) {
        const auto found = places.find(object);
        return found == places.end() ? nullptr : &listings[found->second];
    }

    template <class Predicate>
    void Unlist(VorloTarget object, const Predicate& isGone) {
        Listing* listing = Find(object);
        if (!listing) return;
        if (std::erase_if(listing->tweens, isGone) > 0) isLaidOut = false;
        if (!listing->tweens.empty() || isLocked) return;
        const std::size_t place = places.extract(object).mapped();
        if (place + 1 != listings.size()) {
            listings[place] = std::move(listings.back());
            places[listings[place].object] = place;
        }
        listings.pop_back();
    }

    void LayOut() {
        if (std::exchange(isLaidOut, true)) return;
        steps.clear();
        lateSteps.clear();
        for (const Listing& listing : listings) {
            for (const VorloPtr& tween : listing.tweens) {
                steps.push_back(tween.get());
                if (tween->NeedsLateTick()) lateSteps.push_back(tween.get());
            }
        }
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
    const auto [place, isNew] = state.places.try_emplace(object, state.listings.size());
    if (isNew) state.listings.push_back({object, {}});
    state.listings[place->second].tweens.push_back(tween);
    state.isLaidOut = false;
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
void VorloRoot::UpdateVorlo(bool late, const Step& step) {
    State& state = State::I();
    if (state.instance.Get() != this) return;
    state.isLocked = true;
    ++state.pass;
    const ScopeExit unlock([&] { Unlock(state); });

    // What callbacks launch waits for the next pass.
    state.LayOut();
    const std::vector<Vorlo*>& tweens = late ? state.lateSteps : state.steps;
    for (Vorlo* tween : tweens) step(state, *tween);
}

void VorloRoot::OnUpdate() {
    const float frameTime = engine::Time::DeltaTime();
    UpdateVorlo(false, [frameTime](const State& state, Vorlo& tween) {
        if (!state.SitsOut(tween) || !tween.owner_) tween.FrameTick(frameTime);
    });
}

void VorloRoot::OnLateUpdate() {
    UpdateVorlo(true, [](const State& state, Vorlo& tween) {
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
    const State::Listing* listing = object ? State::I().Find(object) : nullptr;
    if (!listing) return {};
    return listing->tweens;
}

void RegisterTweenComponents() {
    engine::RegisterComponents<VorloPath, VorloRoot>();
}

}  // namespace pyrrin
