/*
 * Compares vectors within a tolerance and finds points on segments and rectangle outlines.
 * NearestRect walks the four edges and leaves each to NearestSegment, while IntersectTowardsRect
 * solves the line through the centre. No state is kept between calls.
 */
#include "services/math_utils.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/error.h"

namespace pyrrin {
namespace {

constexpr float SHORTEST_SEGMENT = 1e-5f;

bool OnSameSide(float centre, float a, float b) {
    return (centre - a) * (centre - b) > 0;
}

}  // namespace

bool MathUtils::CompareVector2(Vector2 a, Vector2 b, float epsilon) {
    return CompareFloat(a.x, b.x, epsilon) && CompareFloat(a.y, b.y, epsilon);
}

bool MathUtils::CompareVector3(Vector3 a, Vector3 b, float epsilon) {
    return CompareVector2(ToVector2(a), ToVector2(b), epsilon) && CompareFloat(a.z, b.z, epsilon);
}

float MathUtils::Distance(Vector3 a, Vector3 b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

Vector2 MathUtils::NearestSegment(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 direction = b - a;
    const float squaredLength = Dot(direction, direction);
    const float along = Dot(direction, c - a);
    // A segment this short is treated as the point a, which also keeps the division below away
    // from zero.
    if (squaredLength < SHORTEST_SEGMENT * SHORTEST_SEGMENT || along < 0) return a;
    // The quotient is the fraction of the way from a to b. For a (0, 0), b (10, 0) and c (4, 3) it
    // is 40 / 100, which gives (4, 0).
    return along > squaredLength ? b : a + direction * (along / squaredLength);
}

Vector2 MathUtils::NearestRect(Rect rect, Vector2 c) {
    const Vector2 min = rect.Min(), max = rect.Max();
    // The first corner is repeated at the end, so five points make four edges.
    const Vector2 outline[] = {min, {max.x, min.y}, max, {min.x, max.y}, min};
    std::optional<Vector2> nearest;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < std::size(outline); ++i) {
        const Vector2 point = NearestSegment(outline[i - 1], outline[i], c);
        // The strict comparison keeps the earlier edge on a tie. A NaN or infinite distance is
        // never less, so nearest can stay empty.
        if (const float distance = Length(point - c); distance < least) {
            least = distance;
            nearest = point;
        }
    }
    if (!nearest) Raise(ErrorKind::IndexOutOfRange, "no edge is a finite distance from ({}, {})", c.x, c.y);
    return *nearest;
}

Vector2 MathUtils::IntersectTowardsRect(Rect rect, Vector2 point) {
    const Vector2 min = rect.Min(), max = rect.Max(), centre = rect.Center();
    if (rect.width == 0 || rect.height == 0) return centre;
    if (rect.Contains(point)) return point;
    // A vertical line has no slope, so it must be answered before the division below.
    if (point.x == centre.x) return {centre.x, OnSameSide(centre.y, point.y, min.y) ? min.y : max.y};

    const float slope = (centre.y - point.y) / (centre.x - point.x);
    const float intercept = centre.y - centre.x * slope;
    const float sideX = OnSameSide(centre.x, point.x, max.x) ? max.x : min.x;
    const float sideY = intercept + slope * sideX;
    // With corners (0, 0) and (4, 2) and the point (6, 2), the slope is 0.25 and the intercept
    // 0.5, so the line meets x = 4 at y = 1.5 and leaves through that side.
    if (sideY >= min.y && sideY <= max.y) return {sideX, sideY};
    const float edgeY = OnSameSide(centre.y, point.y, max.y) ? max.y : min.y;
    return {(edgeY - intercept) / slope, edgeY};
}

std::int32_t MathUtils::ClampInt(std::int32_t n, std::int32_t min, std::int32_t max) {
    return std::min(std::max(n, min), max);
}

}  // namespace pyrrin
