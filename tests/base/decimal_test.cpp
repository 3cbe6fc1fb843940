/*
 * Checks how doubles become decimals and that equality goes by value and not by scale.
 */
#include "base/decimal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Decimal, FromDoubleKeepsFifteenDigitsAndTwentyEightPlaces) {
    // Fifteen significant digits are kept, so 9.999999999999999 with its sixteen rounds to 10. At
    // most 28 places follow the point: -6e-29 rounds to one unit in the last place, and -1e-300 to
    // a zero without a sign.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {-1200, "-1200"},
        {2.0 / 3, "0.666666666666667"},
        {9.999999999999999, "10"},
        {-7.9e28, "-79000000000000000000000000000"},
        {1.23456e-25, "0.0000000000000000000000001235"},
        {-6e-29, "-0.0000000000000000000000000001"},
        {-1e-300, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Decimal::FromDouble(value).ToString(), text);
    for (const double value : {8e28, -8e28, HUGE_VAL, std::nan("")}) {
        EXPECT_RAISES(Decimal::FromDouble(value), ErrorKind::Overflow);
    }
}

TEST(Decimal, EqualNumbersAreEqualHoweverTheyWereMade) {
    // 1500 with three places is 1.500, and trailing zeros do not affect equality.
    EXPECT_EQ(Decimal(1500, 3), Decimal::FromDouble(1.5));
    EXPECT_EQ(Decimal(1500), Decimal::FromDouble(1500));
    EXPECT_NE(Decimal(15, 1), Decimal(-15, 1));
    EXPECT_EQ(Decimal(-1, 1).ToDouble(), -0.1);
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
}

}  // namespace
}  // namespace pyrrin
