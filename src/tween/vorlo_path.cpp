/*
 * Registers scene paths by lower-case name while they are enabled, and measures, follows and draws
 * the curve through a list of points. Length and drawing go through CurveOf, which samples a
 * CRSpline. Drawing only sends one event per segment to OnDebugLine, so a listener has to put the
 * lines on screen. The registry and the event are shared through State.
 */
#include "tween/vorlo_path.h"

#include <algorithm>
#include <unordered_map>

#include "base/singleton.h"
#include "base/unicode.h"
#include "engine/scene/fields.h"
#include "platform/console.h"
#include "tween/cr_spline.h"
#include "tween/vorlo.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    std::unordered_map<std::string, engine::Handle<VorloPath>> paths;
    Event<Vector3, Vector3, Color> onDebugLine;
};

VorloPoints CurveOf(const VorloPoints& path) {
    // With fewer than two points there is no curve: the length is then 0 and nothing is drawn.
    return path.size() < 2 ? VorloPoints() : CRSpline(path).Samples();
}

}  // namespace

void VorloPath::Declare(engine::ComponentSchema& schema) {
    schema.Field("pathName", &VorloPath::pathName)
        .Field("pathColor", &VorloPath::pathColor)
        .Field("nodes", &VorloPath::nodes)
        .Field("nodeCount", &VorloPath::nodeCount)
        .Field("initialized", &VorloPath::initialized)
        .Field("initialName", &VorloPath::initialName)
        .Field("pathVisible", &VorloPath::pathVisible);
}

std::optional<VorloPoints> VorloPath::GetPath(std::string_view name) {
    const auto& paths = State::I().paths;
    // Copies the nodes, so the result can be changed without touching the component, as
    // GetPathReversed does.
    if (const auto found = paths.find(ToLower(name)); found != paths.end()) return found->second->nodes;
    Console::Log(fmt::format("No path with that name ({}) exists! Are you sure you wrote it correctly?", name));
    return std::nullopt;
}

std::optional<VorloPoints> VorloPath::GetPathReversed(std::string_view name) {
    std::optional<VorloPoints> points = GetPath(name);
    if (points) std::reverse(points->begin(), points->end());
    return points;
}

void VorloPath::DrawSelected() const {
    if (pathVisible) Vorlo::DrawPath(nodes, pathColor);
}

void VorloPath::OnEnabled() {
    std::string name = ToLower(pathName);
    // An existing entry is kept by emplace, so a second path of the same name stays out and leaves
    // registeredAs_ empty.
    if (State::I().paths.emplace(name, this).second) registeredAs_ = std::move(name);
}

void VorloPath::OnDisabled() {
    // Uses the name stored at registration, as pathName may have changed since. A path that lost
    // its name to another must not erase that one's entry.
    if (registeredAs_) State::I().paths.erase(*std::exchange(registeredAs_, std::nullopt));
}

VorloPoints Vorlo::PointsOf(const VorloTransforms& path) {
    VorloPoints points;
    points.reserve(path.size());
    for (const engine::Handle<engine::Transform> transform : path) points.push_back(transform->Position());
    return points;
}

float Vorlo::PathLength(const VorloPoints& path) {
    const VorloPoints curve = CurveOf(path);
    float length = 0;
    // Adds up the straight gaps between samples. Starting at 1 also covers an empty curve.
    for (std::size_t i = 1; i < curve.size(); ++i) length += Distance(curve[i - 1], curve[i]);
    return length;
}

Vector3 Vorlo::PointOnPath(const VorloPoints& path, float percent) {
    return CRSpline(path).Interp(percent);
}

void Vorlo::PutOnPath(engine::Transform& target, const VorloPoints& path, float percent) {
    target.SetPosition(PointOnPath(path, percent));
}

Event<Vector3, Vector3, Color>& Vorlo::OnDebugLine() {
    return State::I().onDebugLine;
}

void Vorlo::DrawLine(const VorloPoints& line, Color color) {
    for (std::size_t i = 1; i < line.size(); ++i) OnDebugLine()(line[i - 1], line[i], color);
}

void Vorlo::DrawPath(const VorloPoints& path, Color color) {
    DrawLine(CurveOf(path), color);
}

void Vorlo::DrawLineHandles(const VorloPoints& line, Color /*color*/) {
    // One error per segment, so three points log two.
    for (std::size_t i = 1; i < line.size(); ++i) Console::LogError("Vorlo Error: Drawing with handles is disabled.");
}

void Vorlo::DrawPathHandles(const VorloPoints& path, Color color) {
    DrawLineHandles(CurveOf(path), color);
}

}  // namespace pyrrin
