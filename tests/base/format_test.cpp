/*
 * Checks the placeholder syntax of Format, the number formats behind it, and parsing as their
 * counterpart. Tables pair inputs with exact texts, and failures are told apart: malformed text is
 * a format error, while a well-formed number that does not fit is an overflow.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Format, FillsAndAlignsPlaceholders) {
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", 'a', true), "TrueaTrue {a}");
    // Width counts characters and not bytes: the two Chinese characters take six bytes but get two
    // spaces to fill four. A text wider than its field is not cut.
    EXPECT_EQ(Format("[{0,4}][{0,-4}][{1,2}][{1,6:F1}]", "中文", 123), "[  中文][中文  ][123][ 123.0]");
    // Null and an empty optional give no text, a pointer shows its target, and braces inside an
    // argument are not expanded.
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", nullptr, std::optional<int>(), std::make_shared<int>(4), "{0}"), "||4|{0}");
}

TEST(Format, RefusesMalformedAndOversizedFormats) {
    // With a single argument, `{1}` is out of range, and `x` is refused because 1.5 is not an
    // integer.
    for (const char* format :
         {"{", "}", "{0", "{}", "{1}", "{-1}", "{0,}", "{0,99999}", "{0:F100}", "{0:Q}", "{0:x}"}) {
        EXPECT_RAISES(Format(format, 1.5), ErrorKind::NumberFormat) << format;
    }
}

TEST(NumberText, WritesEachFormat) {
    // Rounding goes by the decimal digits: the double nearest 2.675 lies just below it, yet F2
    // gives 2.68. A result that rounds to zero loses its minus, as -0.004 does.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.1, "", "0.1"},
        {-0.0, "", "0"},
        {1e14, "G", "100000000000000"},
        {1e15, "G", "1E+15"},
        {0.0001, "", "0.0001"},
        {1.5e-5, "", "1.5E-05"},
        {12345, "G3", "1.23E+04"},
        {2.675, "F2", "2.68"},
        {9.9996, "f3", "10.000"},
        {-0.004, "F", "0.00"},
        {0.5, "F0", "1"},
        {1234567, "N0", "1,234,567"},
        {0.256, "P1", "25.6%"},
        {1250, "e1", "1.3e+003"},
        {1.25, "0.#", "1.3"},
        {12.04, "0.#", "12"},
        {0.5, "#.00", ".50"},
        {-7, "000", "-007"},
        {1234.5, "#,##0万", "1,235万"},
        {0.07, "0%\\#", "7%#"},
        {-INFINITY, "F2", "-Infinity"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(NumberText(value, format), text) << format;

    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(INT64_MIN), "-9223372036854775808");
    // Hexadecimal uses the width of the argument's type, so a 16-bit -2 is fffe. The sign does not
    // count towards the three digits of `d3`.
    EXPECT_EQ(Format("{0:d3} {0:x} {1:X2}", std::int16_t{-2}, std::uint8_t{10}), "-002 fffe 0A");
}

TEST(NumberText, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseNumber<std::int32_t>(" +12\n"), 12);
    EXPECT_EQ(ParseNumber<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseNumber<double>("-.5e1"), -5);
    // A number too small for the type becomes zero, whereas one too large is an error.
    EXPECT_EQ(ParseNumber<double>("1e-999"), 0);
    // Each text is refused for integers and doubles alike, `inf` included.
    for (const char* text : {"", "-", "+-1", "1 2", "0x10", "1.2.3", "1e", "inf"}) {
        EXPECT_RAISES(ParseNumber<std::int32_t>(text), ErrorKind::NumberFormat) << text;
        EXPECT_EQ(TryParseNumber<double>(text), std::nullopt) << text;
    }
    // One more than the largest 32-bit value.
    EXPECT_RAISES(ParseNumber<std::int32_t>("2147483648"), ErrorKind::Overflow);
    EXPECT_RAISES(ParseNumber<std::uint8_t>("-1"), ErrorKind::Overflow);
    EXPECT_RAISES(ParseNumber<float>("1e39"), ErrorKind::Overflow);

    EXPECT_EQ(TryParseBool(" FaLse "), false);
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

}  // namespace
}  // namespace pyrrin
