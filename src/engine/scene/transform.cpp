/*
 * Stores position, rotation and scale relative to the parent and derives world values from the
 * chain of parents. World setters convert to local space and go through the local setters, which
 * mark the cached matrix of this transform and its descendants as stale. LocalToWorld rebuilds
 * that matrix on demand. The rotation is held both as a quaternion and as Euler angles, and the
 * two have to change together.
 */
#include "engine/scene/transform.h"

#include "engine/scene/fields.h"

namespace pyrrin::engine {
namespace {

// Gives `fallback` on an axis that is flattened, or so nearly that the quotient would overflow.
Vector3 DivideBy(Vector3 value, Vector3 scale, Vector3 fallback) {
    // Each axis is decided by itself: (4, 6, 5) by (2, 0, 1) gives 2, the fallback's y, and 5.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-20f) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

}  // namespace

void Transform::Declare(ComponentSchema& schema) {
    // Fields go through the setters, so a loaded value also updates the quaternion and marks
    // matrices as stale.
    schema.Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Field("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    // The exchange stores the new value and yields the old one, so setting an equal position keeps
    // the cached matrices of the whole subtree.
    if (std::exchange(position_, position) != position) InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(scale_, scale) != scale) InvalidateWorld();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == rotation_) return;
    euler_ = rotation.ToEuler();
    // Going through the angles also keeps repeated turns from drifting off unit length.
    rotation_ = Quaternion::FromEuler(euler_);
    InvalidateWorld();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    const Vector3 wrapped{WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
    // Compares the angles after wrapping, so 370 over 10 changes nothing.
    if (std::exchange(euler_, wrapped) == wrapped) return;
    rotation_ = Quaternion::FromEuler(wrapped);
    InvalidateWorld();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * rotation_ : rotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    const Quaternion rotation = Rotation();
    // When the parents add no turn, the stored angles are returned as set; converting the
    // quaternion could give a different triple for the same rotation.
    return rotation == rotation_ ? euler_ : rotation.ToEuler();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    const Transform* parent = Parent();
    // Under a parent without rotation, the angles are stored directly and so survive unchanged.
    // Otherwise they have to pass through a quaternion.
    if (parent && parent->Rotation() != Quaternion{}) {
        SetRotation(Quaternion::FromEuler(degrees));
    } else {
        SetLocalEulerAngles(degrees);
    }
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * scale_ : scale_;
}

void Transform::SetWorldScale(Vector3 scale) {
    const Transform* parent = Parent();
    // A world scale of 6 under a parent scale of 3 becomes 2. Under a flattened parent no local
    // scale would help, so that axis keeps the one it has.
    SetLocalScale(parent ? DivideBy(scale, parent->WorldScale(), scale_) : scale);
}

void Transform::Translate(Vector3 offset, Space space) {
    Vector3 step = space == Space::Self ? TransformDirection(offset) : offset;
    // Adding in local space leaves the other coordinates exactly as they are.
    if (const Transform* parent = Parent()) {
        // The difference of two converted points cancels the parent's position and leaves only the
        // offset. Under a parent scaled by 2, a step of 4 becomes 2.
        step = parent->InverseTransformPoint(parent->Position() + step) -
               parent->InverseTransformPoint(parent->Position());
    }
    SetLocalPosition(position_ + step);
}

void Transform::Rotate(Vector3 degrees, Space space) {
    const Quaternion turn = Quaternion::FromEuler(degrees);
    if (space == Space::Self) {
        // The order picks the axes: a turn on the right is about the object's own, and one on the
        // left, as below, about the world's.
        SetLocalRotation(rotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 forward = Normalized(target - Position());
    if (forward != Vector3{}) SetRotation(Quaternion::LookRotation(forward, up));
}

// Undoes one level at a time, which needs no inverse matrix.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes the position, then the rotation, then the scale. With position 10, scale 2 and no
    // rotation, 14 in the parent's space becomes 2.
    return DivideBy(rotation_.Inverse() * (inParent - position_), scale_, {});
}

Transform* Transform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, keep);
}

void Transform::RefreshWorld() const {
    const Matrix local = Matrix::Compose(position_, rotation_, scale_);
    const Transform* parent = Parent();
    // Asking the parent refreshes it first if it is stale, so no fresh matrix ever sits below a
    // stale one. InvalidateWorld relies on that when it stops early.
    world_ = parent ? parent->LocalToWorld() * local : local;
    worldIsStale_ = false;
}

// Everything below a stale transform is stale already.
void Transform::InvalidateWorld() {
    if (std::exchange(worldIsStale_, true)) return;
    for (SceneObject* child : Owner().Children()) child->GetTransform().InvalidateWorld();
}

}  // namespace pyrrin::engine
