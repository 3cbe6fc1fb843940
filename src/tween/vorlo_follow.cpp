/*
 * Brings a value or an object a little nearer to its goal on each call, for callers that do so
 * once per frame. The plain value functions cover a share of the gap set by speed and frame time.
 * The object functions read the present state, damp it towards the goal from the arguments and
 * write it back. Nothing is kept here between calls, so the goal may change at will. Position and
 * rotation are written through Place, which takes account of a rigid body.
 */
#include "engine/scene/state_components.h"
#include "engine/scene/time.h"
#include "platform/console.h"
#include "tween/kinds/arguments.h"
#include "tween/kinds/audio.h"
#include "tween/kinds/color.h"
#include "tween/kinds/look_step.h"
#include "tween/vorlo.h"

namespace pyrrin {
namespace {

using engine::Transform;
using tween::Damp;
using tween::Property;
using tween::VectorArgument;

template <class T>
T Approach(T current, T target, float speed) {
    // Speed 5 at a frame of 0.02 s covers 0.1 of the gap that is left. The share is not limited,
    // so above 1 the value lands past the target.
    return LerpUnclamped(current, target, speed * engine::Time::DeltaTime());
}

// A given time is scaled by updateTimePercentage, while the default is used as it is.
float SmoothTime(Vorlo::Args args) {
    const std::optional<float> time = args.Get<float>("time");
    return time ? *time * Vorlo::Defaults::updateTimePercentage : Vorlo::Defaults::updateTime;
}

Vector3 DampTowards(Vector3 current, const VectorArgument& goal, float smoothTime) {
    // The goal is resolved against the present value once, before any axis changes.
    const Vector3 target = goal.Resolve(current);
    for (int axis = 0; axis < 3; ++axis) current[axis] = Damp(current[axis], target[axis], smoothTime);
    return current;
}

// An object with a rigid body is moved through that, which takes world values.
void Place(Transform& transform, Property (*propertyOf)(bool local), bool local, Vector3 value,
           void (engine::RigidBody::*move)(Vector3)) {
    const Property property = propertyOf(local);
    const Vector3 former = property.Get(transform);
    property.Set(transform, value);
    if (auto* body = transform.GetComponent<engine::RigidBody>()) {
        const Vector3 inWorld = propertyOf(false).Get(transform);
        // The value was set only to let the transform turn it into world space. It is taken back
        // so that the body makes the move from the former place.
        property.Set(transform, former);
        (body->*move)(inWorld);
    }
}

}  // namespace

float Vorlo::FloatUpdate(float current, float target, float speed) {
    return Approach(current, target, speed);
}

Vector2 Vorlo::Vector2Update(Vector2 current, Vector2 target, float speed) {
    return Approach(current, target, speed);
}

Vector3 Vorlo::Vector3Update(Vector3 current, Vector3 target, float speed) {
    return Approach(current, target, speed);
}

Rect Vorlo::RectUpdate(Rect current, Rect target, float speed) {
    // Corner and size approach separately, so the rectangle can move and grow at once.
    const Vector2 corner = Approach(current.Min(), target.Min(), speed);
    const Vector2 size = Approach(current.Size(), target.Size(), speed);
    return {corner.x, corner.y, size.x, size.y};
}

void Vorlo::MoveUpdate(Target target, Args args) {
    Transform& transform = target->GetTransform();
    const bool local = tween::IsLocal(args);
    const Vector3 next =
        DampTowards(Property::Position(local).Get(transform), VectorArgument::Position(args), SmoothTime(args));
    // Turned before the move, while the object is still at its old place and `next` is where it
    // will go.
    tween::LookStep(args).Turn(transform, tween::OrientsToPath(args) ? std::optional(next) : std::nullopt);
    Place(transform, Property::Position, local, next, &engine::RigidBody::MovePosition);
}

void Vorlo::ScaleUpdate(Target target, Args args) {
    Transform& transform = target->GetTransform();
    transform.SetLocalScale(DampTowards(transform.LocalScale(), VectorArgument::Scale(args), SmoothTime(args)));
}

void Vorlo::RotateUpdate(Target target, Args args) {
    Transform& transform = target->GetTransform();
    const bool local = tween::IsLocal(args);
    const Vector3 start = Property::Angles(local).Get(transform);
    const Vector3 next = tween::DampAngles(start, VectorArgument::Rotation(args).Resolve(start), SmoothTime(args));
    Place(transform, Property::Angles, local, next, &engine::RigidBody::MoveRotation);
}

void Vorlo::LookUpdate(Target target, Args args) {
    if (!args.Contains("looktarget"))
        return Console::LogError("Vorlo Error: LookUpdate needs a 'looktarget' property!");
    tween::LookStep(args).Turn(target->GetTransform());
}

void Vorlo::ColorUpdate(Target target, Args args) {
    if (tween::IncludesChildren(args)) {
        // Each child gets the same arguments and so passes them on to its own children.
        for (engine::SceneObject* child : target->Children()) ColorUpdate(child, args);
    }
    const tween::ObjectColor color(*target);
    const Color from = color.Get();
    const Color to = tween::ColorArgument(args).Resolve(from);
    const float time = SmoothTime(args);
    color.Set({Damp(from.r, to.r, time), Damp(from.g, to.g, time), Damp(from.b, to.b, time), Damp(from.a, to.a, time)});
}

void Vorlo::FadeUpdate(Target target, Args args) {
    // Works on a copy, so the caller's map gets no "a" key.
    VorloDictionary withAlpha = args;
    withAlpha.Set("a", args.Required<float>("alpha"));
    ColorUpdate(target, withAlpha);
}

void Vorlo::AudioUpdate(Target target, Args args) {
    const tween::AudioArguments goal(args);
    engine::AudioSource* source = goal.Source(*target);
    if (!source) return Console::LogError("Vorlo Error: AudioUpdate requires an AudioSource.");
    const Vector2 from = tween::AudioArguments::Levels(*source);
    const Vector3 next = tween::DampAngles(ToVector3(from), ToVector3(goal.Resolve(from)), SmoothTime(args));
    tween::AudioArguments::SetLevels(*source, ToVector2(next));
}

}  // namespace pyrrin
