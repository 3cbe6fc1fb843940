/*
 * Takes components through their lives and finds their classes by name. Changes of activity come
 * together in SyncWithOwner, which runs OnCreated once and then lets SetRunning do the switching
 * on or off. Removal runs the last hooks first, then takes the component from its owner and ends
 * its jobs. Routines and timed calls are both jobs of the component, and the world's timeline
 * schedules them.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/scene/built_in_components.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world_state.h"

namespace pyrrin::engine {
namespace {

// Holds plain pointers, so a registered descriptor must outlive it.
struct Registry : Singleton<Registry, ShutdownPhase::Foundation> {
    Registry() {
        for (const ComponentType* type : BuiltInComponentTypes()) types.emplace(type->name, type);
    }

    std::map<std::string, const ComponentType*, std::less<>> types;
};

// Timed calls have the default id, which is how the two kinds of job are told apart.
bool IsRoutine(const Job& job) {
    return job.id != RoutineId{};
}

bool IsCall(const Job& job, std::string_view key) {
    return !IsRoutine(job) && job.key == key;
}

}  // namespace

void RegisterComponentType(const ComponentType& type) {
    // Names carry no namespace, so a later class with the same simple name takes the place of the
    // earlier one, built-in or not.
    Registry::I().types.insert_or_assign(type.name, &type);
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto& types = Registry::I().types;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

std::string detail::SimpleName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // The demangled text comes from malloc. The result is copied into a string before this runs,
    // and freeing the null of a failed call does nothing.
    const ScopeExit release([&] { std::free(demangled); });
    const std::string_view name = demangled ? demangled : type.name();
    // Searching back from the first '<' skips colons in template arguments: "a::Box<b::Item>"
    // gives "Box<b::Item>".
    const std::size_t colon = name.rfind(':', name.find('<'));
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

std::shared_ptr<const ComponentSchema> detail::MakeSchema(void (*declare)(ComponentSchema&)) {
    auto schema = std::make_shared<ComponentSchema>();
    declare(*schema);
    return schema;
}

const std::string& Component::Name() const {
    return owner_->Name();
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

RectTransform& Component::GetRectTransform() const {
    return owner_->GetRectTransform();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) SyncWithOwner();
}

void Component::Destroy() {
    if (this == &GetTransform()) Raise(ErrorKind::InvalidOperation, "the transform of '{}' cannot be removed", Name());
    World::I().state_->doomed.emplace_back(this);
}

void Component::DestroyNow() {
    if (this == &GetTransform()) Raise(ErrorKind::InvalidOperation, "the transform of '{}' cannot be removed", Name());
    // A hook run by RunLastHooks may call this again; the outer call then finishes the work.
    if (dying_) return;
    RunLastHooks();
    if (!IsAlive()) return;  // A hook destroyed the whole object.

    auto& siblings = owner_->components_;
    // Searched for only now, since the hooks may have added or removed siblings.
    const auto self = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // The world takes over ownership, because this method, and perhaps a hook further up the
    // stack, is still running on the object.
    World::I().state_->retired.push_back(std::move(*self));
    siblings.erase(self);
    Retire();
}

RoutineId Component::StartRoutine(RoutinePtr routine) {
    Require(routine, "routine");
    if (!owner_->ActiveInHierarchy() || !IsAlive()) {
        Console::LogError(fmt::format("A routine cannot start on '{}', which is not active", owner_->Path()));
        // The default id matches no routine, so the caller can pass it to StopRoutine or
        // IsRoutineRunning without effect.
        return {};
    }
    return World::I().state_->timeline.StartRoutine(*this, std::move(routine));
}

RoutineId Component::StartRoutine(Coroutine routine) {
    return StartRoutine(std::make_shared<Coroutine>(std::move(routine)));
}

void Component::StopRoutine(RoutineId id) {
    Timeline::EndJobs(*this, [id](const Job& job) { return IsRoutine(job) && job.id == id; });
}

void Component::StopAllRoutines() {
    Timeline::EndJobs(*this, IsRoutine);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [id](const auto& job) { return IsRoutine(*job) && job->id == id; });
}

void Component::CallAfter(std::string_view key, float delay, Action action) {
    if (IsAlive()) World::I().state_->timeline.AddCall(*this, key, delay, std::nullopt, std::move(action));
}

void Component::CallRepeating(std::string_view key, float delay, float interval, Action action) {
    if (IsAlive()) World::I().state_->timeline.AddCall(*this, key, delay, interval, std::move(action));
}

void Component::CancelCalls(std::string_view key) {
    Timeline::EndJobs(*this, [key](const Job& job) { return IsCall(job, key); });
}

void Component::CancelAllCalls() {
    Timeline::EndJobs(*this, [](const Job& job) { return !IsRoutine(job); });
}

bool Component::HasCall(std::string_view key) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [key](const auto& job) { return IsCall(*job, key); });
}

// Works from the present state rather than from what changed, so hooks may switch things back and forth.
void Component::SyncWithOwner() {
    // While OnCreated runs, it may enable, disable or deactivate things; these nested calls return
    // here, and the outer call acts on the final state. Without this, OnEnabled could run in the
    // middle of OnCreated.
    if (!owner_ || creating_) return;
    if (owner_->ActiveInHierarchy() && !created_ && !dying_) {
        created_ = creating_ = true;
        RunReportingErrors([&] { OnCreated(); });
        creating_ = false;
    }
    // Only an inactive object ends routines; a component that is merely disabled keeps them.
    if (!owner_->ActiveInHierarchy()) StopAllRoutines();
    SetRunning(enabled_ && !dying_ && owner_->ActiveInHierarchy());
}

void Component::SetRunning(bool running) {
    // The flag changes before any hook runs, so a nested call sees the new state. If OnEnabled
    // disables the component, OnDisabled runs inside it and the outer call has nothing left to do.
    if (std::exchange(running_, running) == running) return;
    World::State& world = *World::I().state_;
    ++world.structureVersion;
    // Before its first start a component is kept out of the frame's hook lists and waits in
    // `awaitingStart` instead. Afterwards it joins or leaves just the lists of the hooks that its
    // class overrides.
    for (std::size_t hook = 0; started_ && hook < FRAME_HOOK_COUNT; ++hook) {
        if (type_->overrides[hook]) (world.hooks[hook].*(running ? &HookList::Add : &HookList::Remove))(*this, hook);
    }
    if (running && !started_) world.awaitingStart.emplace_back(this);
    RunReportingErrors([&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::RunLastHooks() {
    // Once set, this keeps SyncWithOwner from switching the component on again, whatever the hooks
    // do. OnDisabled comes before OnDestroyed, which is left out if OnCreated never ran.
    if (std::exchange(dying_, true)) return;
    SetRunning(false);
    if (created_) RunReportingErrors([&] { OnDestroyed(); });
}

void Component::Retire() {
    // Marked first, so that StartRoutine and the timed calls, which ask IsAlive, take no new jobs
    // while the old ones are ended.
    MarkDestroyed();
    ++World::I().state_->structureVersion;
    Timeline::EndJobs(*this, [](const Job&) { return true; });
}

}  // namespace pyrrin::engine
