/*
 * Checks conversions and integer division at the limits, where plain C++ would be undefined.
 */
#include "base/numeric.h"

#include <cmath>

#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Numeric, ConversionsAndDivisionAreDefinedAtTheEnds) {
    // 2^63 is one more than the largest value, so it is clamped.
    EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(SaturatingCast<std::int32_t>(-INFINITY), INT32_MIN);
    EXPECT_EQ(SaturatingCast<std::int32_t>(NAN), 0);
    // The fraction is dropped before the range is checked.
    EXPECT_EQ(CheckedCast<std::int32_t>(-2147483648.9), INT32_MIN);
    EXPECT_EQ(CheckedCast<std::int64_t>(-0x1p63), INT64_MIN);
    for (const double value : {0x1p63, -0x1p64, double{NAN}}) {
        EXPECT_RAISES(CheckedCast<std::int64_t>(value), ErrorKind::Overflow);
    }
    // The true quotient, 2^63, does not fit and wraps to the dividend.
    EXPECT_EQ(Divide(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(Remainder(INT64_MIN, -1), 0);
    EXPECT_RAISES(Divide(1, 0), ErrorKind::DivideByZero);
}

}  // namespace
}  // namespace pyrrin
