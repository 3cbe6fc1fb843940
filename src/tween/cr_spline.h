#pragma once

#include <vector>

#include "base/vector.h"

namespace pyrrin {

/// A Catmull-Rom curve through points. Each section takes the same share of the way, whatever its length.
class CRSpline {
public:
    /// The curve is closed when the last point is the first. Raises InvalidArgument without points.
    explicit CRSpline(const std::vector<Vector3>& points);

    /// Outside 0 to 1 the first or last section is continued; NaN counts as 0.
    Vector3 Interp(float t) const;

    /// The curve as a polyline of twenty segments for each point.
    std::vector<Vector3> Samples() const;

    /// The points, with one control point before and one after them.
    const std::vector<Vector3>& Pts() const { return pts_; }

    /// Whether two points count as one.
    static bool Coincide(Vector3 a, Vector3 b) { return Dot(a - b, a - b) < 1e-10f; }

private:
    std::vector<Vector3> pts_;
};

}  // namespace pyrrin
