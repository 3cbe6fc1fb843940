#include "tween/vorlo_utils.h"

#include "tween/vorlo_path.h"
#include "tween/vorlo_root.h"

namespace pyrrin {
namespace {

using Ease = Vorlo::EaseType;

template <class Builder, class... Flag>
std::shared_ptr<Builder> Make(VorloTarget go, VorloDictionary entries, Flag... flag) {
    auto builder = std::make_shared<Builder>(flag..., go);
    builder->dict = std::move(entries);
    return builder;
}

std::shared_ptr<VorloMoveTo> MakeMove(VorloTarget go, VorloDictionary::Entry way, Ease ease,
                                      VorloDictionary::Entry pace) {
    return Make<VorloMoveTo>(go, {std::move(way), {"easeType", ease}, std::move(pace), {"islocal", true}});
}

std::shared_ptr<VorloShake> MakePositionShake(VorloTarget go, VorloDictionary entries, float time) {
    entries.SetEaseType(Ease::linear);
    entries.Set("islocal", true);
    entries.Set("originalPos", Vector3{});
    entries.Set("time", time);
    return Make<VorloShake>(go, std::move(entries), true);
}

}  // namespace

auto VorloUtils::MoveTo(VorloTarget go, Vector3 point, Ease ease, float time) -> Ptr<VorloMoveTo> {
    return MakeMove(go, {"position", point}, ease, {"time", time});
}

auto VorloUtils::MoveToSpeed(VorloTarget go, Vector3 point, Ease ease, float speed) -> Ptr<VorloMoveTo> {
    return MakeMove(go, {"position", point}, ease, {"speed", speed});
}

auto VorloUtils::MoveToPath(VorloTarget go, VorloPath& path, Ease ease, float time) -> Ptr<VorloMoveTo> {
    return MakeMove(go, {"path", engine::Handle(path)}, ease, {"time", time});
}

auto VorloUtils::MoveToPath(VorloTarget go, VorloPoints path, Ease ease, float time) -> Ptr<VorloMoveTo> {
    return MakeMove(go, {"path", std::move(path)}, ease, {"time", time});
}

auto VorloUtils::MoveToPathSpeed(VorloTarget go, VorloPoints path, Ease ease, float speed) -> Ptr<VorloMoveTo> {
    return MakeMove(go, {"path", std::move(path)}, ease, {"speed", speed});
}

auto VorloUtils::Look(VorloTarget go, Object& target, float time) -> Ptr<VorloLookTo> {
    return Make<VorloLookTo>(go, {{"looktarget", engine::Handle(target.GetTransform())}, {"time", time}});
}

auto VorloUtils::LookUpdate(VorloTarget go, Vector3 pos, float time) -> Ptr<VorloLookUpdate> {
    return Make<VorloLookUpdate>(go, {{"looktarget", pos}, {"time", time}});
}

auto VorloUtils::RotateBy(VorloTarget go, Vector3 amount, float time) -> Ptr<VorloRotate> {
    return Make<VorloRotate>(go, {{"amount", amount}, {"time", time}, {"easeType", Ease::linear}, {"islocal", true}},
                             true);
}

auto VorloUtils::RotateTo(VorloTarget go, Vector3 rotation, float time) -> Ptr<VorloRotate> {
    return Make<VorloRotate>(go, {{"rotation", rotation}, {"time", time}, {"islocal", true}}, false);
}

auto VorloUtils::RotateToPath(VorloTarget go, VorloPoints path, float time) -> Ptr<VorloRotate> {
    return Make<VorloRotate>(go, {{"path", std::move(path)}, {"time", time}, {"islocal", true}}, false);
}

auto VorloUtils::RotateToPathSpeed(VorloTarget go, VorloPoints path, float speed) -> Ptr<VorloRotate> {
    return Make<VorloRotate>(go, {{"path", std::move(path)}, {"time", 0}, {"speed", speed}, {"islocal", true}}, false);
}

auto VorloUtils::ScaleTo(VorloTarget go, Vector3 scale, Ease ease, float time) -> Ptr<VorloScaleTo> {
    return Make<VorloScaleTo>(go, {{"scale", scale}, {"easeType", ease}, {"time", time}});
}

auto VorloUtils::ScaleToPath(VorloTarget go, VorloPoints scalePath, Ease ease, float time) -> Ptr<VorloScaleTo> {
    return Make<VorloScaleTo>(go, {{"path", std::move(scalePath)}, {"easeType", ease}, {"time", time}});
}

auto VorloUtils::HorizontalExtend(Object& go, Ease ease, float time) -> Ptr<VorloScaleTo> {
    return ScaleTo(go, {1, go.GetTransform().LocalScale().y, 1}, ease, time);
}

auto VorloUtils::VerticalExtend(Object& go, Ease ease, float time) -> Ptr<VorloScaleTo> {
    return ScaleTo(go, {go.GetTransform().LocalScale().x, 1, 1}, ease, time);
}

auto VorloUtils::ValueTo(VorloTarget go, float oldValue, float newValue, float time, VorloFloatCallback onUpdate)
    -> Ptr<VorloValueTo> {
    return Make<VorloValueTo>(go, {{"from", oldValue},
                                   {"to", newValue},
                                   {"easeType", Ease::linear},
                                   {"time", time},
                                   {"onupdate", std::move(onUpdate)}});
}

auto VorloUtils::ValueToSpeed(VorloTarget go, float oldValue, float newValue, float speed, VorloFloatCallback onUpdate)
    -> Ptr<VorloValueTo> {
    return ValueTo(go, oldValue, newValue, std::abs(newValue - oldValue) / speed, std::move(onUpdate));
}

auto VorloUtils::Value0To1(VorloTarget go, float time, VorloFloatCallback onUpdate) -> Ptr<VorloValueTo> {
    return ValueTo(go, 0, 1, time, std::move(onUpdate));
}

auto VorloUtils::Value1To0(VorloTarget go, float time, VorloFloatCallback onUpdate) -> Ptr<VorloValueTo> {
    return ValueTo(go, 1, 0, time, std::move(onUpdate));
}

auto VorloUtils::ShakePosition(VorloTarget go, float x, float y, float z, float time) -> Ptr<VorloShake> {
    return MakePositionShake(go, {{"x", x}, {"y", y}, {"z", z}}, time);
}

auto VorloUtils::ShakePosition(VorloTarget go, Vector3 amount, float time) -> Ptr<VorloShake> {
    return MakePositionShake(go, {{"amount", amount}}, time);
}

auto VorloUtils::ShakeRotationZ(VorloTarget go, float z, float time) -> Ptr<VorloShake> {
    return Make<VorloShake>(go, {{"z", z}, {"time", time}, {"easeType", Ease::linear}}, false);
}

bool VorloUtils::HasTween(VorloTarget go) {
    return VorloRoot::HasVorlos(go);
}

void VorloUtils::CallBackLater(VorloTarget go, float time, Action callback) {
    Vorlo::CallBackLater(go, {{"time", time}, {"onComplete", std::move(callback)}});
}

void VorloUtils::CallBackLater(VorloTarget go, float time, VorloObjectCallback callback, VorloValue param) {
    VorloDictionary args{{"time", time}, {"onComplete", std::move(callback)}};
    if (!param.IsNull()) args.Set("onCompleteParams", std::move(param));
    Vorlo::CallBackLater(go, args);
}

void VorloUtils::EndCallBack(const Action& callback) {
    if (callback) callback();
}

engine::SceneObject& VorloUtils::CreateEmpty(std::string name, engine::Transform* parent) {
    Object& object = Object::Create(std::move(name));
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(parent, engine::Keep::World);
    transform.SetLocalPosition({});
    transform.SetLocalScale({1, 1, 1});
    return object;
}

VorloTransforms VorloUtils::CreatePath(int length, engine::Transform* parent) {
    constexpr int MAX_POINTS = 10'000;
    if (length < 0 || length > MAX_POINTS) Raise(ErrorKind::InvalidArgument, "a path cannot have {} points", length);
    engine::Transform& path = CreateEmpty("path", parent).GetTransform();
    VorloTransforms points;
    for (int i = 0; i < length; ++i) points.emplace_back(CreateEmpty(fmt::format("point{}", i), &path).GetTransform());
    return points;
}

void VorloUtils::DestroyPath(const VorloTransforms& path) {
    if (!path.empty()) Require(path.front()->Owner().Parent(), "the path's object").Destroy();
}

void VorloUtils::ResetTransfrom(Object& go) {
    engine::Transform& transform = go.GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
    transform.SetLocalScale({1, 1, 1});
}

void VorloUtils::SetParent(Object& go, engine::Transform* parent) {
    // Keeping local values keeps a rectangle's anchored position, which is another place under another parent.
    const Vector3 position = go.GetTransform().LocalPosition();
    go.GetTransform().SetParent(parent, engine::Keep::Local);
    go.GetTransform().SetLocalPosition(position);
}

void VorloUtils::SetParent(Object& go, Object* parent) {
    if (parent) SetParent(go, &parent->GetTransform());
}

}  // namespace pyrrin
