/*
 * Measures and arranges trees of layout objects. MarkDirty climbs to the outermost object that a
 * change can affect and queues it, and Flush rebuilds the queued roots in rounds. A rebuild
 * handles the width completely before the height, each time measuring from the children up and
 * then arranging from the parent down. The queue, the set of dirty roots and the stack of running
 * rebuilds are shared through State.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "base/scope_exit.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_system.h"
#include "platform/console.h"

namespace pyrrin::engine {
namespace {

// One rebuild can call for another, of a group further down. Layouts that never settle go on in the next frame.
constexpr int MAX_ROUNDS = 16;

struct State : Singleton<State> {
    // It is the canvas update that calls Flush.
    State() { CanvasSystem::I(); }

    bool IsRunning(const SceneObject& root) const {
        return std::find(running.begin(), running.end(), &root) != running.end();
    }

    void Enqueue(SceneObject& root) {
        // The set keeps duplicates out of the queue. RebuildNow removes a root from the set alone,
        // and Flush skips the entry left in the queue.
        if (dirty.insert(root).second) queue.emplace_back(root);
    }

    std::vector<Handle<SceneObject>> queue;
    std::unordered_set<Handle<SceneObject>> dirty;
    std::vector<const SceneObject*> running;
    std::int64_t arranged = 0;
};

template <class Role>
Role* InRole(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Role*>(&component) : nullptr;
}

// By index, since `visit` may add or remove components.
template <class Role, class Visit>
void ForEachInRole(const SceneObject& object, const Visit& visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (Role* role = InRole<Role>(*object.Components()[i])) visit(*role);
    }
}

// With ofChildren set, only controllers that arrange their children count; otherwise one that
// sizes just its own object is enough.
bool HasController(const SceneObject& object, bool ofChildren = false) {
    bool found = false;
    ForEachInRole<LayoutController>(object, [&](auto& c) { found = found || !ofChildren || c.ArrangesChildren(); });
    return found;
}

void Measure(SceneObject& object, int axis) {
    // Children come first because a group's sizes can be built from theirs. Below an object
    // without a controller nothing is measured.
    if (HasController(object)) {
        for (SceneObject* child : std::vector(object.Children())) Measure(*child, axis);
    }
    ForEachInRole<LayoutSource>(object, [&](auto& source) { RunReportingErrors([&] { source.MeasureLayout(axis); }); });
}

void Arrange(SceneObject& object, int axis) {
    if (!HasController(object)) return;
    // Arrange runs once for each axis, so counting on the first alone counts an object once per
    // rebuild.
    if (axis == 0) ++State::I().arranged;
    // Controllers of the object itself go first, so that those arranging its children divide up
    // its new size.
    for (const bool ofChildren : {false, true}) {
        ForEachInRole<LayoutController>(object, [&](LayoutController& controller) {
            if (controller.ArrangesChildren() == ofChildren) RunReportingErrors([&] { controller.ApplyLayout(axis); });
        });
    }
    for (SceneObject* child : std::vector(object.Children())) Arrange(*child, axis);
}

int DepthOf(const SceneObject* object) {
    int depth = 0;
    for (; object; object = object->Parent()) ++depth;
    return depth;
}

/// The winner so far among the sources of one size.
struct Bid {
    void Offer(float offered, int offeredPriority) {
        // The negated test turns away NaN as well as negative sizes, so a source can offer a
        // negative size to abstain. Offers of 50 at priority 0, then 30 and 40 at priority 1, then
        // -1 at priority 2 end at 40: higher priority replaces, equal priority takes the larger.
        if (!(offered >= 0) || offeredPriority < priority) return;
        size = offeredPriority > priority ? offered : std::max(size, offered);
        priority = offeredPriority;
    }

    float size = 0;
    int priority = std::numeric_limits<int>::min();
};

}  // namespace

void Padding::Declare(Schema<Padding>& schema) {
    schema.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void Layout::MarkDirty(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent() && HasController(*root->Parent(), true)) root = root->Parent();
    // A root being rebuilt is not queued, or the changes its own controllers make would call for
    // yet another rebuild.
    if (HasController(*root) && !State::I().IsRunning(*root)) State::I().Enqueue(*root);
}

void Layout::RebuildNow(SceneObject& object) {
    State& state = State::I();
    // A nested call for the same object is put off to the queue instead of recursing without end.
    if (state.IsRunning(object)) return state.Enqueue(object);
    state.dirty.erase(object);
    state.running.push_back(&object);
    // Takes the object off the stack even if the rebuild throws; otherwise it would count as
    // running and MarkDirty would ignore it.
    const ScopeExit leave([&] { state.running.pop_back(); });
    for (const int axis : {0, 1}) {
        Measure(object, axis);
        Arrange(object, axis);
    }
}

void Layout::Flush() {
    State& state = State::I();
    for (int round = 0; round < MAX_ROUNDS && !state.queue.empty(); ++round) {
        std::vector<std::pair<int, Handle<SceneObject>>> roots;
        for (const Handle<SceneObject> root : state.queue) roots.emplace_back(DepthOf(root.Get()), root);
        // Emptied before the rebuilds, so roots queued by them go to the next round.
        state.queue.clear();
        // Outer roots go first, so that an inner one is arranged within the size its ancestors
        // have just given it.
        std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, root] : roots) {
            // Skips a root that an earlier rebuild in this round has already dealt with, and one
            // that has been destroyed.
            if (state.dirty.erase(root) != 0 && root) RebuildNow(*root);
        }
    }
}

bool Layout::IsRebuilding() {
    return !State::I().running.empty();
}

LayoutSizes Layout::SizesOf(const SceneObject& object, int axis) {
    CheckIndex(axis, 2);
    Bid min;
    Bid preferred;
    Bid flexible;
    ForEachInRole<LayoutSource>(object, [&](const LayoutSource& source) {
        const LayoutSizes sizes = source.GetLayoutSizes(axis);
        min.Offer(sizes.min, source.LayoutPriority());
        preferred.Offer(sizes.preferred, source.LayoutPriority());
        flexible.Offer(sizes.flexible, source.LayoutPriority());
    });
    // Each size is decided separately, so its winner may be a different source. Preferred is
    // raised to the minimum: 80 and 50 give 80 for both.
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

float Layout::PreferredSize(SceneObject& object, int axis) {
    CheckIndex(axis, 2);
    // A height can depend on what was found across the width.
    for (int measured = 0; measured <= axis; ++measured) Measure(object, measured);
    return SizesOf(object, axis).preferred;
}

std::int64_t Layout::ArrangedCount() {
    return State::I().arranged;
}

void LayoutComponent::MarkLayoutDirty() const {
    // InRole passes over an inactive component, so a change to it cannot affect the layout.
    if (IsActiveAndEnabled()) Layout::MarkDirty(Owner());
}

}  // namespace pyrrin::engine
