/*
 * Evaluates a cubic over a window of four neighbouring control points. The constructor pads the
 * given points at both ends, so pts_ holds at least four entries and each section between two
 * given points has a full window.
 */
#include "tween/cr_spline.h"

#include <algorithm>

#include "base/numeric.h"

namespace pyrrin {

CRSpline::CRSpline(const std::vector<Vector3>& points) {
    if (points.empty()) Raise(ErrorKind::InvalidArgument, "a path needs at least one point");
    const Vector3 first = points.front();
    const Vector3 last = points.back();
    if (points.size() == 1) {
        pts_.assign(4, first);
        return;
    }
    const Vector3 second = points[1];
    const Vector3 lastButOne = points[points.size() - 2];
    const bool closed = Coincide(first, last);
    pts_.reserve(points.size() + 2);
    // An open path mirrors its second point through the first: 0 and 3 give -3. A closed one
    // borrows the neighbour from across the seam, so the direction agrees where the ends meet.
    pts_.push_back(closed ? lastButOne : first + (first - second));
    pts_.insert(pts_.end(), points.begin(), points.end());
    pts_.push_back(closed ? second : last + (last - lastButOne));
}

Vector3 CRSpline::Interp(float t) const {
    const std::size_t sections = pts_.size() - 3;
    if (t == 1) return pts_[sections + 1];
    const float along = std::isnan(t) ? 0 : t * static_cast<float>(sections);
    // With 4 sections, a t of 0.625 gives 2.5 along, so section 2 at u = 0.5.
    const std::size_t i = std::min(SaturatingCast<std::size_t>(along), sections - 1);
    const float u = along - static_cast<float>(i);
    const Vector3 a = pts_[i];
    const Vector3 b = pts_[i + 1];
    const Vector3 c = pts_[i + 2];
    const Vector3 d = pts_[i + 3];
    return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (c - a) * u + b * 2) *
           0.5f;
}

std::vector<Vector3> CRSpline::Samples() const {
    // Three given points make five control points, hence 60 segments and 61 samples.
    const std::size_t segments = 20 * (pts_.size() - 2);
    std::vector<Vector3> samples(segments + 1);
    for (std::size_t i = 0; i <= segments; ++i)
        samples[i] = Interp(static_cast<float>(i) / static_cast<float>(segments));
    return samples;
}

}  // namespace pyrrin
