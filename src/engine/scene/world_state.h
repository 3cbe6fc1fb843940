#pragma once

#include <optional>

#include "base/scope_exit.h"
#include "engine/scene/timeline.h"
#include "engine/scene/world.h"
#include "platform/console.h"

// The world's insides, for the classes of this folder only.

namespace pyrrin::engine {

/// The running components that override one frame hook, in the order they were enabled.
class HookList {
public:
    void Add(Component& component, std::size_t hook);
    void Remove(Component& component, std::size_t hook);

    /// A component added meanwhile waits for the next run; one removed meanwhile is skipped.
    void Run(std::size_t hook, void (Component::*method)());

private:
    std::vector<Component*> components_;  // Null where one was removed.
    bool hasGaps_ = false;
};

struct FrameTimes {
    std::int64_t frame = 0;
    float scale = 1;
    float delta = 1.0f / 60;
    float unscaledDelta = delta;
    float smoothDelta = delta;

    // Not zero, which callers keep for "never".
    double game = 1e-9;
    double unscaled = game;

    double physicsBacklog = 0;
};

struct World::State {
    /// Lets `collect` list components and then calls `call` on those still alive, so that hooks can change anything.
    template <class Collect, class Call>
    void ForSnapshot(const Collect& collect, const Call& call) {
        const std::size_t start = snapshots.size();
        const ScopeExit pop([&] { snapshots.resize(start); });
        collect(snapshots);
        for (std::size_t i = start, end = snapshots.size(); i < end; ++i) {
            Component& component = *snapshots[i];
            if (component.IsAlive()) RunReportingErrors([&] { call(component); });
        }
    }

    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> templateRoots;
    std::uint64_t structureVersion = 1;
    std::vector<Component*> snapshots;

    std::vector<Handle<Component>> awaitingStart;
    std::array<HookList, FRAME_HOOK_COUNT> hooks;
    std::array<std::vector<Action>, static_cast<std::size_t>(Phase::Present) + 1> systems;
    std::vector<Action> runningSystems;
    Timeline timeline;

    std::vector<Handle<Entity>> doomed;
    std::vector<std::unique_ptr<Entity>> retired;

    std::string sceneName;
    std::optional<std::string> nextScene;

    Clock clock;
    std::optional<double> lastReading;
    FrameTimes times;
    bool inFrame = false;
    bool shuttingDown = false;
};

}  // namespace pyrrin::engine
