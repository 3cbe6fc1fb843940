/*
 * Registers the fields of the 2D touch shapes with the component schema and tests whether a point,
 * already taken relative to the shape's offset, lies within a box or polygon.
 */
#include "engine/ui/input/collider_2d.h"

#include "engine/scene/fields.h"

namespace pyrrin::engine {

void Collider2D::Declare(ComponentSchema& schema) {
    schema.Field("offset", &Collider2D::offset);
}

void BoxCollider2D::Declare(ComponentSchema& schema) {
    Collider2D::Declare(schema);
    schema.Field("size", &BoxCollider2D::size);
}

bool BoxCollider2D::Covers(Vector2 fromCentre) const {
    return std::abs(fromCentre.x) <= size.x / 2 && std::abs(fromCentre.y) <= size.y / 2;
}

void CircleCollider2D::Declare(ComponentSchema& schema) {
    Collider2D::Declare(schema);
    schema.Field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::Declare(ComponentSchema& schema) {
    Collider2D::Declare(schema);
    schema.Field("points", &PolygonCollider2D::points);
}

// A point is inside when a ray from it to the right crosses the outline an odd number of times.
bool PolygonCollider2D::Covers(Vector2 fromCentre) const {
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i] - fromCentre;
        const Vector2 b = points[(i + 1) % points.size()] - fromCentre;
        // Of two edges sharing a corner at y 0, just the ones that go above it count. An edge with
        // a.y equal to b.y fails the first test, so the division never meets zero. From (1, -1) to
        // (3, 1) the crossing is at x = 2, to the right, and flips the result.
        if ((a.y > 0) != (b.y > 0) && a.x + (b.x - a.x) * a.y / (a.y - b.y) > 0) inside = !inside;
    }
    return inside;
}

}  // namespace pyrrin::engine
