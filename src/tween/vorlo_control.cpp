/*
 * Pauses, resumes, stops and counts tweens in bulk. A call first gathers tweens from VorloRoot,
 * for one target or for all, then narrows the list by type prefix or by name and applies its
 * action to what is left. The lists hold shared pointers, so a tween in one stays alive until the
 * call is done with it.
 */
#include <algorithm>

#include "base/unicode.h"
#include "tween/vorlo_root.h"

namespace pyrrin {
namespace {

using Tweens = std::vector<VorloPtr>;

// With children, the tree search serves as a walk: collect returns false for each object, so none
// counts as the match that would end it.
Tweens TweensOf(VorloTarget target, bool includeChildren) {
    if (!target || !includeChildren) return VorloRoot::GetVorlos(target);
    Tweens tweens;
    const auto collect = [&](engine::SceneObject& object) {
        for (VorloPtr& tween : VorloRoot::GetVorlos(object)) tweens.push_back(std::move(tween));
        return false;
    };
    target->FindInTree(collect, true);
    return tweens;
}

Tweens OfType(Tweens tweens, std::string_view type) {
    if (type.empty()) return tweens;
    const std::string prefix = ToLower(type);
    // Only the given type is lower-cased, so the match relies on the stored type and method being
    // lower-case. For type "move" and method "to", "Mov" and "moveTo" match "moveto", while "to"
    // does not.
    std::erase_if(tweens,
                  [&](const VorloPtr& tween) { return !(tween->Type() + tween->Method()).starts_with(prefix); });
    return tweens;
}

Tweens Named(Tweens tweens, std::optional<std::string_view> name) {
    // Names compare exactly, case included. A missing name equals only a missing name, not an
    // empty one.
    std::erase_if(tweens, [&](const VorloPtr& tween) { return tween->Name() != name; });
    return tweens;
}

void EnableAll(const Tweens& tweens, bool enabled) {
    for (const VorloPtr& tween : tweens) tween->SetEnabled(enabled);
}

void DisposeAll(const Tweens& tweens) {
    for (const VorloPtr& tween : tweens) tween->Dispose();
}

}  // namespace

std::vector<VorloPtr> Vorlo::Tweens() {
    const std::vector<VorloPtr>& all = VorloRoot::All();
    std::vector<VorloPtr> live;
    // Walks the registry backwards to put the newest first, and drops disposed tweens that it
    // still holds.
    std::copy_if(all.rbegin(), all.rend(), std::back_inserter(live),
                 [](const VorloPtr& tween) { return !tween->IsDisposed(); });
    return live;
}

void Vorlo::Pause(std::string_view type) {
    EnableAll(OfType(Tweens(), type), false);
}

void Vorlo::Pause(Target target, std::string_view type, bool includechildren) {
    EnableAll(OfType(TweensOf(target, includechildren), type), false);
}

void Vorlo::Resume(std::string_view type) {
    EnableAll(OfType(Tweens(), type), true);
}

void Vorlo::Resume(Target target, std::string_view type, bool includechildren) {
    EnableAll(OfType(TweensOf(target, includechildren), type), true);
}

void Vorlo::Stop(std::string_view type) {
    DisposeAll(OfType(Tweens(), type));
}

void Vorlo::Stop(Target target, std::string_view type, bool includechildren) {
    DisposeAll(OfType(TweensOf(target, includechildren), type));
}

void Vorlo::StopByName(std::optional<std::string_view> name) {
    DisposeAll(Named(Tweens(), name));
}

void Vorlo::StopByName(Target target, std::optional<std::string_view> name, bool includechildren) {
    DisposeAll(Named(TweensOf(target, includechildren), name));
}

int Vorlo::Count(std::string_view type) {
    // Without a type the root's own count answers, and no list is built.
    return type.empty() ? VorloRoot::LiveCount() : static_cast<int>(OfType(Tweens(), type).size());
}

int Vorlo::Count(Target target, std::string_view type) {
    return static_cast<int>(OfType(VorloRoot::GetVorlos(target), type).size());
}

}  // namespace pyrrin
