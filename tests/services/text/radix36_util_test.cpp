/*
 * Converts numbers to text and back in base 36 and in a base 32 whose digits start at "2". Each
 * row is checked in both directions.
 */
#include "services/text/radix36_util.h"

#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Radix36Util, WritesAndReadsBothAlphabets) {
    // In base 32, 36 is 1 * 32 + 4, written with the digits "3" and "6".
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {0, "0", "2"},
        {31, "V", "Z"},
        {36, "10", "36"},
        {1024, "SG", "322"},
        {INT64_MAX, "1Y2P0IJ32E8E7", "9ZZZZZZZZZZZZ"},
    };
    for (const auto& [number, base36, base32] : cases) {
        EXPECT_EQ(Radix36Util::ConvertTo36(number), base36);
        EXPECT_EQ(Radix36Util::ConvertTo10(base36), number);
        EXPECT_EQ(Radix36Util::ConvertTo32(number), base32);
        EXPECT_EQ(Radix36Util::Convert32To10(base32), number);
    }
    EXPECT_EQ(Radix36Util::ConvertTo36(-1), "");
    // One above INT64_MAX wraps to the minimum without raising.
    EXPECT_EQ(Radix36Util::ConvertTo10("1Y2P0IJ32E8E8"), INT64_MIN);
    EXPECT_RAISES(Radix36Util::ConvertTo10("A你"), ErrorKind::General, "存在不合法字符:你");
    EXPECT_RAISES(Radix36Util::Convert32To10("1"), ErrorKind::KeyNotFound);
}

}  // namespace
}  // namespace pyrrin
