#pragma once

#include "base/vector.h"
#include "engine/scene/scene_object.h"

namespace pyrrin::engine {

/// A touch area outside any canvas, in the object's own units. It is hit while it is active and enabled. Of several,
/// the one whose sprite renderer is drawn last comes first, then the one nearest to the camera.
class Collider2D : public Component {
public:
    static void Declare(ComponentSchema& schema);

    bool ContainsLocalPoint(Vector2 point) const { return Covers(point - offset); }

    Vector2 offset;

private:
    virtual bool Covers(Vector2 fromCentre) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    static void Declare(ComponentSchema& schema);

    Vector2 size{1, 1};

private:
    bool Covers(Vector2 fromCentre) const override;
};

class CircleCollider2D : public Collider2D {
public:
    static void Declare(ComponentSchema& schema);

    float radius = 0.5f;

private:
    bool Covers(Vector2 fromCentre) const override { return Length(fromCentre) <= radius; }
};

class PolygonCollider2D : public Collider2D {
public:
    static void Declare(ComponentSchema& schema);

    /// The outline, which may be concave.
    std::vector<Vector2> points;

private:
    bool Covers(Vector2 fromCentre) const override;
};

}  // namespace pyrrin::engine
