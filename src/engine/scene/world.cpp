/*
 * Runs the world frame by frame and owns its clock, systems, hooks and scene switches. Step
 * measures or takes a frame length, updates the times and the timeline, then runs the phases in a
 * fixed order. Components join the per-frame hook lists at their first start. Destruction and
 * scene loads that were asked for during the frame wait for its end. The Time functions read the
 * same state that Step writes.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <chrono>

#include "base/file.h"
#include "base/numeric.h"
#include "engine/assets/package_file.h"
#include "engine/assets/tree_builder.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"
#include "platform/system_clock.h"

namespace pyrrin::engine {
namespace {

// Keeps a measured frame above zero even if the clock has not moved.
constexpr float SHORTEST_FRAME = 1e-5f;
// A stall of 10 seconds counts as a third of a second.
constexpr float LONGEST_FRAME = 1.0f / 3;
constexpr float MAX_TIME_SCALE = 100;
constexpr float SMOOTHING = 0.2f;

// Enough for the longest frame at the highest time scale.
constexpr double MAX_PHYSICS_BACKLOG = LONGEST_FRAME * MAX_TIME_SCALE;

}  // namespace

// The component remembers its index, so Remove needs no search.
void HookList::Add(Component& component, std::size_t hook) {
    component.hookSlots_[hook] = static_cast<std::uint32_t>(components_.size());
    components_.push_back(&component);
}

void HookList::Remove(Component& component, std::size_t hook) {
    // Leaves a gap instead of erasing, because Run may be going through the list by index.
    components_[component.hookSlots_[hook]] = nullptr;
    hasGaps_ = true;
}

void HookList::Run(std::size_t hook, void (Component::*method)()) {
    // Gaps are closed only before a pass, and the slots are numbered anew: in [A, null, C], C
    // moves from slot 2 to 1. A stale slot would make Remove clear another component.
    if (std::exchange(hasGaps_, false)) {
        std::erase(components_, nullptr);
        for (std::uint32_t i = 0; i < components_.size(); ++i) components_[i]->hookSlots_[hook] = i;
    }
    // Components added by a hook wait for the next pass, and those removed by one are skipped as
    // null.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        if (Component* component = components_[i]) RunReportingErrors([&] { (component->*method)(); });
    }
}

World::World() : state_(std::make_unique<State>()) {
    state_->clock = [start = SystemClock::I().MonotonicTime()] {
        return std::chrono::duration<double>(SystemClock::I().MonotonicTime() - start).count();
    };
}

World::~World() {
    // What the last hooks create never becomes active, so this comes to an end.
    state_->shuttingDown = true;
    state_->systems = {};
    // Hooks that run during destruction can create new roots, so this repeats until both lists are
    // empty.
    while (!state_->roots.empty() || !state_->templateRoots.empty()) {
        DestroyRoots(true);
        while (!state_->templateRoots.empty()) state_->templateRoots.back()->DestroyNow();
        FreeRetired();
    }
    FreeRetired();
}

void World::Step() {
    const double now = state_->clock();
    const std::optional<double> before = std::exchange(state_->lastReading, now);
    // The first step has no earlier reading to subtract, so it takes the default frame length.
    Step(before ? Clamp(static_cast<float>(now - *before), SHORTEST_FRAME, LONGEST_FRAME) : FrameTimes().delta);
}

void World::Step(float seconds) {
    if (state_->inFrame) Raise(ErrorKind::InvalidOperation, "a frame is already running");
    // The negated comparison also turns away NaN, which fails every comparison.
    if (!(seconds >= 0) || std::isinf(seconds)) Raise(ErrorKind::InvalidArgument, "a frame cannot last {} s", seconds);
    state_->inFrame = true;
    // Clears the flag on an exception too; otherwise every later Step would be refused.
    const ScopeExit leave([&] { state_->inFrame = false; });

    FrameTimes& times = state_->times;
    times.unscaledDelta = seconds;
    times.delta = seconds * times.scale;
    // The first frame sets the average, and later ones move it a fifth of the way: from 0.02, a
    // frame of 0.07 gives 0.03.
    times.smoothDelta = times.frame == 0 ? times.delta : Lerp(times.smoothDelta, times.delta, SMOOTHING);
    times.game += times.delta;
    times.unscaled += seconds;
    // Comes before any hook or system, so that delays and routines started in this frame count
    // from its time.
    state_->timeline.SetNow(++times.frame, times.game);

    RunSystems(Phase::Input);
    // Precedes the physics and update hooks, so a component that starts here gets them in the same
    // frame.
    RunFirstStarts();
    RunPhysicsSteps();
    RunHook(FrameHook::Update, &Component::OnUpdate);
    state_->timeline.RunCalls();
    state_->timeline.RunRoutines();
    RunSystems(Phase::Sequences);
    RunHook(FrameHook::LateUpdate, &Component::OnLateUpdate);
    RunSystems(Phase::CanvasUpdate);
    RunSystems(Phase::Draw);
    RunHook(FrameHook::Gui, &Component::OnGui);
    RunSystems(Phase::Present);
    FinishFrame();
}

void World::SetClock(Clock clock) {
    Require(clock.GetTarget(), "clock");
    state_->clock = std::move(clock);
    // Readings of two different clocks cannot be subtracted, so the next Step begins afresh.
    state_->lastReading.reset();
}

void World::UseFrameClock() {
    // This clock moves only when a step adds its length, so RealTime stands still for the rest of
    // the frame.
    SetClock([&times = state_->times] { return times.unscaled; });
}

void World::AddSystem(Phase phase, Action system) {
    state_->systems[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void World::RemoveSystem(Phase phase, const Action& system) {
    std::erase(state_->systems[static_cast<std::size_t>(phase)], system);
    // Blanks the system in the running copy, so one removed during its own phase is not called
    // later in that pass. Erasing would upset the loop in RunSystems.
    std::replace(state_->runningSystems.begin(), state_->runningSystems.end(), system, Action());
}

const std::vector<SceneObject*>& World::Roots() const {
    return state_->roots;
}

std::uint64_t World::StructureVersion() const {
    return state_->structureVersion;
}

void World::LoadScene(std::string name) {
    // A later request in the same frame replaces this one; FinishFrame loads the last.
    state_->nextScene = std::move(name);
}

const std::string& World::SceneName() const {
    return state_->sceneName;
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyAll(const Callback<void(Component&)>& hook) {
    const auto collect = [&](std::vector<Component*>& components) {
        for (SceneObject* root : state_->roots) {
            for (Component* component : root->GetComponentsInChildren<Component>()) components.push_back(component);
        }
    };
    state_->ForSnapshot(collect, [&](Component& component) {
        // Tested at the time of the call, since an earlier hook may have deactivated the object.
        if (component.created_ && component.Owner().ActiveInHierarchy()) hook(component);
    });
}

void World::RunSystems(Phase phase) {
    // Iterates over a copy, so systems can be added or removed while they run. Added ones wait
    // until the phase runs again.
    state_->runningSystems = state_->systems[static_cast<std::size_t>(phase)];
    for (const Action& system : state_->runningSystems) {
        if (system) RunReportingErrors(system);
    }
    state_->runningSystems.clear();
}

void World::RunFirstStarts() {
    // The list grows by what the hooks create.
    for (std::size_t i = 0; i < state_->awaitingStart.size(); ++i) {
        Component* component = state_->awaitingStart[i].Get();
        // Skips components that are gone, not running, or listed a second time after they have
        // started.
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        for (std::size_t hook = 0; hook < FRAME_HOOK_COUNT; ++hook) {
            // Joins only the lists of hooks that the type overrides, so the others cost nothing
            // per frame.
            if (component->type_->overrides[hook]) state_->hooks[hook].Add(*component, hook);
        }
        RunReportingErrors([&] { component->OnFirstStart(); });
    }
    state_->awaitingStart.clear();
}

void World::RunPhysicsSteps() {
    FrameTimes& times = state_->times;
    // Time short of a full step carries over: a backlog of 0.05 runs two steps and leaves about
    // 0.01.
    times.physicsBacklog = std::min(times.physicsBacklog + times.delta, MAX_PHYSICS_BACKLOG);
    // DeltaTime reads this field, so it holds the fixed step while the physics hooks run and is
    // restored afterwards.
    const float frameDelta = std::exchange(times.delta, Time::PHYSICS_STEP);
    for (; times.physicsBacklog >= Time::PHYSICS_STEP; times.physicsBacklog -= Time::PHYSICS_STEP) {
        RunHook(FrameHook::PhysicsStep, &Component::OnPhysicsStep);
    }
    times.delta = frameDelta;
}

void World::RunHook(FrameHook hook, void (Component::*method)()) {
    const auto index = static_cast<std::size_t>(hook);
    state_->hooks[index].Run(index, method);
}

void World::FinishFrame() {
    // Goes by index and reads the size each time, so whatever is doomed during the loop is
    // destroyed in the same frame.
    for (std::size_t i = 0; i < state_->doomed.size(); ++i) {
        Entity* entity = state_->doomed[i].Get();
        if (auto* object = dynamic_cast<SceneObject*>(entity)) object->DestroyNow();
        if (auto* component = dynamic_cast<Component*>(entity)) component->DestroyNow();
    }
    state_->doomed.clear();
    // The request is taken before the switch. A failed load is therefore not repeated every frame,
    // and a request made by the new scene's hooks is kept for the next frame.
    if (const auto name = std::exchange(state_->nextScene, std::nullopt))
        RunReportingErrors([&] { SwitchScene(*name); });
    FreeRetired();
}

void World::SwitchScene(const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    // A name that leads outside the root is not read and ends in the same error as a missing
    // scene. The old scene is still untouched then.
    const std::optional<Bytes> json = EscapesRoot(file) ? std::nullopt : ReadThroughArchive(PackagePath(file));
    if (!json) Raise(ErrorKind::Io, "there is no scene named '{}'", name);

    // The new scene is built before the old one goes, but runs no hook until then.
    const std::vector<SceneObject*> tops = TreeBuilder::BuildScene(AsText(*json), file);
    DestroyRoots(false);
    state_->sceneName = name;
    TreeBuilder::Wake(tops);
}

void World::DestroyRoots(bool includeSurvivors) {
    // Works on a copy, because destroying a root changes the list.
    for (SceneObject* root : std::vector(state_->roots)) {
        // The parent is checked because a hook may have attached a root elsewhere since the copy
        // was made.
        const bool stays = root->survivesSceneLoads_ || root->dormant_ || root->parent_;
        if (includeSurvivors || !stays) root->DestroyNow();
    }
}

// Each batch is moved out before it is cleared, so what its destructors retire lands in a fresh
// list.
void World::FreeRetired() {
    // A destructor can retire more, by letting go of a template.
    while (!state_->retired.empty()) std::exchange(state_->retired, {}).clear();
}

float Time::DeltaTime() {
    return World::I().state_->times.delta;
}

float Time::UnscaledDeltaTime() {
    return World::I().state_->times.unscaledDelta;
}

float Time::SmoothDeltaTime() {
    return World::I().state_->times.smoothDelta;
}

float Time::GameTime() {
    // Only the result is narrowed to float; the running sum is not.
    return static_cast<float>(World::I().state_->times.game);
}

float Time::UnscaledTime() {
    return static_cast<float>(World::I().state_->times.unscaled);
}

double Time::RealTime() {
    return World::I().state_->clock();
}

float Time::TimeScale() {
    return World::I().state_->times.scale;
}

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused as well. Step reads the scale once, at the
    // start of a frame.
    if (!(scale >= 0 && scale <= MAX_TIME_SCALE)) {
        Raise(ErrorKind::InvalidArgument, "the time scale {} is not from 0 to {}", scale, MAX_TIME_SCALE);
    }
    World::I().state_->times.scale = scale;
}

std::int64_t Time::FrameCount() {
    return World::I().state_->times.frame;
}

}  // namespace pyrrin::engine
