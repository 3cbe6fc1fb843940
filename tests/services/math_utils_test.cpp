/*
 * Checks nearest points on segments and rectangle outlines, and where the line from a rectangle's
 * centre to a point leaves it.
 */
#include "services/math_utils.h"

#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(MathUtils, FindsPointsOnSegmentsAndOutlines) {
    constexpr Rect SQUARE{0, 0, 10, 10};
    // From the centre (5, 5) towards (-15, 15) the left edge is reached after a quarter of the
    // way, at y = 5 + 10 / 4 = 7.5. The segment from (1, 1) to itself has no length to divide by
    // and yields its one point.
    const std::pair<Vector2, Vector2> cases[] = {
        {MathUtils::NearestSegment({0, 0}, {10, 0}, {-3, 2}), {0, 0}},
        {MathUtils::NearestSegment({0, 0}, {10, 0}, {12, 1}), {10, 0}},
        {MathUtils::NearestSegment({1, 1}, {1, 1}, {5, 5}), {1, 1}},
        {MathUtils::NearestRect(SQUARE, {5, 5}), {5, 0}},
        {MathUtils::NearestRect(SQUARE, {-4, 5}), {0, 5}},
        {MathUtils::IntersectTowardsRect(SQUARE, {3, 3}), {3, 3}},
        {MathUtils::IntersectTowardsRect(SQUARE, {-15, 15}), {0, 7.5f}},
        {MathUtils::IntersectTowardsRect(SQUARE, {15, -15}), {7.5f, 0}},
        {MathUtils::IntersectTowardsRect(SQUARE, {5, 20}), {5, 10}},
        {MathUtils::IntersectTowardsRect(SQUARE, {10, 10}), {10, 10}},
        {MathUtils::IntersectTowardsRect({0, 0, 0, 10}, {9, 9}), {0, 5}},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
    EXPECT_RAISES(MathUtils::NearestRect(SQUARE, {NAN, 0}), ErrorKind::IndexOutOfRange);
}

}  // namespace
}  // namespace pyrrin
