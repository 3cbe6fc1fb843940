#pragma once

#include "engine/scene/matrix.h"
#include "engine/scene/scene_object.h"

namespace pyrrin::engine {

enum class Space { World, Self };

/// An object's position, rotation and scale in its parent's space. The hierarchy itself is the SceneObject's.
/// A zero scale is fine anywhere: going from world to local space, a flattened axis gives 0.
class Transform : public Component {
public:
    static void Declare(ComponentSchema& schema);

    Vector3 LocalPosition() const { return position_; }
    virtual void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const { return scale_; }
    void SetLocalScale(Vector3 scale);
    Quaternion LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quaternion rotation);

    /// The angles as they were set, each brought into [0, 360).
    Vector3 LocalEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);

    /// The product of the scales from the top down; exact unless a rotation lies between uneven scales.
    Vector3 WorldScale() const;

    Vector3 Right() const { return TransformDirection({1, 0, 0}); }
    Vector3 Up() const { return TransformDirection({0, 1, 0}); }
    Vector3 Forward() const { return TransformDirection({0, 0, 1}); }

    /// `offset` is in world units, along the object's own axes or the world's.
    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self);

    /// Nothing happens for a target at the object's own position.
    void LookAt(Vector3 target, Vector3 up = {0, 1, 0});

    /// Cached until the object or an ancestor moves.
    const Matrix& LocalToWorld() const {
        if (worldIsStale_) RefreshWorld();
        return world_;
    }

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Rotation alone.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Transform* Parent() const;
    void SetParent(Transform* parent, Keep keep = Keep::World);
    int ChildCount() const { return Owner().ChildCount(); }
    Transform& Child(int index) const { return Owner().Child(index).GetTransform(); }

private:
    friend class RectTransform;
    friend class SceneObject;

    void RefreshWorld() const;
    void InvalidateWorld();
    void SetWorldScale(Vector3 scale);

    Vector3 position_;
    Vector3 scale_{1, 1, 1};
    Vector3 euler_;
    Quaternion rotation_;
    mutable Matrix world_;
    mutable bool worldIsStale_ = true;
};

}  // namespace pyrrin::engine
