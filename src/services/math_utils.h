#pragma once

#include <cstdint>

#include "base/rect.h"

namespace pyrrin {

/// Single-precision geometry for the UI and the camera.
struct MathUtils {
    /// Whether the two differ by `epsilon` at most, in every component.
    static bool CompareFloat(float a, float b, float epsilon) { return std::abs(a - b) <= epsilon; }
    static bool CompareVector2(Vector2 a, Vector2 b, float epsilon);
    static bool CompareVector3(Vector3 a, Vector3 b, float epsilon);

    /// Whether `a` is above, or below, `b` by more than `epsilon`.
    static bool MoreFloat(float a, float b, float epsilon) { return std::abs(a - b) > epsilon && a - b > 0; }
    static bool LessFloat(float a, float b, float epsilon) { return MoreFloat(b, a, epsilon); }

    /// The larger of the distances along x and along y.
    static float Distance(Vector3 a, Vector3 b);

    /// The point between `a` and `b` that is nearest to `c`.
    static Vector2 NearestSegment(Vector2 a, Vector2 b, Vector2 c);

    /// The point of the outline that is nearest to `c`. A tie goes to the first of bottom, right, top and left.
    /// Raises IndexOutOfRange when no distance is finite.
    static Vector2 NearestRect(Rect rect, Vector2 c);

    /// Where the ray from the centre to `point` leaves the rectangle. A point inside stays as it is, and a rectangle
    /// without area gives its centre.
    static Vector2 IntersectTowardsRect(Rect rect, Vector2 point);

    /// `max` wins when the bounds cross.
    static std::int32_t ClampInt(std::int32_t n, std::int32_t min, std::int32_t max);

    /// The low edges are inside, the high ones outside.
    static bool RectContains(Vector2 pos, Vector2 size, Vector2 pt) {
        return Rect{pos.x, pos.y, size.x, size.y}.Contains(pt);
    }
};

}  // namespace pyrrin
