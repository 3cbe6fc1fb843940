/*
 * Pins the exact raw results of the fixed-point type Float and of the vectors, rotations and
 * matrices built on it. Many expected values differ from the mathematical ones in their last
 * digits or by more, and those differences are what the tests hold in place. Most cases go through
 * ExpectRaw as pairs of a result and its raw integer, made with N from ordinary numbers and text
 * or with Raw from the integer itself. The last test runs the self-test class and checks the shape
 * of its report.
 */
#include "fixed/float.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/singleton.h"
#include "base/text.h"
#include "fixed/test_fixed_float.h"
#include "golden_run.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin {
namespace {

// The argument's type picks the overload: an int counts whole units, a float or double is
// converted and text is parsed.
Float N(auto value) {
    return Float::New(value);
}

// A 64-bit integer is taken as the raw value unchanged, so Raw(1) is the smallest step and N(1) is
// ONE.
Float Raw(std::int64_t value) {
    return Float::New(value);
}

// One whole unit: the raw value has 20 fraction bits.
constexpr std::int64_t ONE = 0x100000;

void ExpectRaw(std::initializer_list<std::pair<Float, std::int64_t>> cases) {
    int row = 0;
    for (const auto& [actual, expected] : cases) {
        // The row number, counted from 0, tells which pair failed, since the raw integers alone
        // would not.
        EXPECT_EQ(actual.internal_value, expected) << "case " << row;
        ++row;
    }
}

TEST(Float, ALongMixedRunGivesTheGoldenHash) {
    EXPECT_EQ(test::GoldenRun().Hash(), test::GOLDEN_HASH);
}

TEST(Float, ConstructionKeepsItsRoundings) {
    // The fraction of 5 tenths comes out one step below 0x80000. It is added even to a negative
    // whole part: -0x100000 + 0x7FFFF = -0x80001, about -0.5 and not -1.5.
    ExpectRaw({{Float::PI, 0x3243F6},
               {Float::RADS_PER_DEG, 0x477D},
               {Float::New(0, 5), 0x7FFFF},
               {Float::New(-1, 5), -0x80001},
               {Float::New(0, -5), 0},
               {Float::New(7, 0, 3), 7 * ONE}});
    // Parsing is lenient: a trailing F and a second point are passed over, so "1.2.3" reads as
    // 1.23, and a minus in the middle still negates. Exactly 12.5 would be 0xC80000, three steps
    // more.
    ExpectRaw({{N("12.5"), 0xC7FFFD},
               {N("-0.25"), -262139},
               {N("7F"), 7 * ONE},
               {N("1.2.3"), 0x13AE11},
               {N("1-2"), -12 * ONE},
               {N("0.0000019"), 1},
               {N(""), 0}});
    // Conversion cuts off the rest: 0.1 * 2^20 is 104857.6. Near 123 a float moves in steps of 8
    // raw units, hence 129453000 where the double gives 129452998.
    ExpectRaw({{N(0.1f), 104857},
               {N(123.456f), 129453000},
               {N(123.456), 129452998},
               {N(1e30f), INT64_MAX},
               {N(-1e30), INT64_MIN},
               {N(INFINITY), INT64_MIN},
               {N(NAN), 0}});
    EXPECT_RAISES(N("1e5"), ErrorKind::NumberFormat, "Float construction exception! 1e5 is not a float!");
}

TEST(Float, ArithmeticWrapsAndNeverRaises) {
    // A product rounds down, so the tiniest negative one stays -1, while a quotient rounds towards
    // zero. Division by zero gives 999999 whatever the sign, and a remainder by zero gives back
    // the dividend. INT64_MIN % -1 needs its own answer, because the plain C++ operation is
    // undefined.
    ExpectRaw({{Raw(-1) * Raw(1), -1},
               {-1 / N(3), -0x55555},
               {N(-5) / 0, 999999 * ONE},
               {N(0) / 0, 999999 * ONE},
               {N(5) % 0, 5 * ONE},
               {-3.5 % N(1), -ONE / 2},
               {Raw(INT64_MIN) % Raw(-1), 0},
               {Float::maximum + 1, INT64_MIN + ONE - 1},
               {-Raw(INT64_MIN), INT64_MIN}});
    // Cutting towards zero gives -1; shifting the raw value down would give -2.
    EXPECT_EQ(N(-1.5).int_value(), -1);
    EXPECT_TRUE(N(2.5) > 2 && N(2) >= 2 && !(N(2) > 2));
    // The two 32-bit halves, 1 and 2, are folded into 3.
    EXPECT_EQ(Raw(0x100000002).GetHashCode(), 3);
}

TEST(Float, FunctionsGiveTheirKnownValues) {
    // These are the values of the approximations: 2 to the power of 10 gives about 1022.9, where
    // 1024 would be 0x40000000.
    ExpectRaw({{Float::Sqrt(N(2)), 0x16A000},
               {Float::Exp(N(0.5)), 0x1A5FFF},
               {Float::Exp(N(-1)), 0x5E2D5},
               {Float::LogE(N(2)), 0xB17D1},
               {Float::LogE(N(0)), -0x3F627F},
               {Float::Log10(N(1000)), 3 * ONE},
               {Float::Pow(N(2), N(10)), 0x3FEE8FAB}});
    // Sin, Cos and Tan take degrees, while Acos and Atan answer in radians. 390 degrees wraps to
    // 30, so the sine is close to one half, 0x80000.
    ExpectRaw({{Float::Sin(N(390)), 0x7FFFB},
               {Float::Cos(N(60)), 0x80003},
               {Float::Tan(N(-90)), 999999 * ONE},
               {Float::FastSin(N(-30)), -0x7E1A8},
               {Float::FastTan(N(45)), 0xFFFE7},
               {Float::Acos(N(0.5)), 0x10C163},
               {Float::Atan(N(0.5)), 0x76AD8},
               {Float::Atan(N(55)), 0x184160},
               {Float::Atan(N(1000)), 0x1921EE}});
}

TEST(Float, ExpFarBelowZeroIsZero) {
    ExpectRaw({{Float::Exp(N(-20.9)), 0},
               {Float::Exp(N(-21)), 0},
               {Float::Exp(Raw(INT64_MIN)), 0},
               {Float::Pow(N(-2), N(2)), 0}});
}

TEST(Float, AnAssignedZeroIsAnsweredUntilReset) {
    // Sqrt answers a negative operand with Float::zero, which can be assigned. The reset puts it
    // back, or later tests would meet a 7 there.
    Float::SetZero(N(7));
    EXPECT_EQ(Float::Sqrt(N(-1)), N(7));
    ResetSingletons();
    EXPECT_EQ(Float::zero, N(0));
}

TEST(Float, BytesAreLittleEndianAndStopAtTheEndOfTheBuffer) {
    Bytes bytes(10);
    std::int32_t offset = 0;
    // Three values need 24 bytes and the buffer has 10. What fits is written before the error, and
    // offset has already moved past the byte that failed, hence 11.
    EXPECT_RAISES(Float3::Serialize(Float3::New(Raw(0x0102030405060708), Raw(0x0A09), 0), bytes, offset),
                  ErrorKind::IndexOutOfRange);
    EXPECT_EQ(bytes, (Bytes{8, 7, 6, 5, 4, 3, 2, 1, 9, 10}));
    EXPECT_EQ(offset, 11);

    offset = 0;
    EXPECT_EQ(Float::Deserialize(bytes, offset), Raw(0x0102030405060708));
    EXPECT_EQ(offset, 8);
    offset = -1;
    EXPECT_RAISES(Float::Deserialize(bytes, offset), ErrorKind::IndexOutOfRange);
}

TEST(FloatGeometry, VectorsAndRotationsGiveTheirKnownValues) {
    EXPECT_EQ(Float3::New(3, 4, 0).normalized(), Float3::New(Raw(0x99999), Raw(0xCCCCC), 0));
    // The quotient goes through the reciprocal: 1 / 3 is 0x55555, and three times that is 0xFFFFF,
    // one step short of 1.
    EXPECT_EQ(Float3::New(3, 6, 0) / N(3), Float3::New(Raw(0xFFFFF), Raw(0x1FFFFE), 0));
    EXPECT_EQ(Float3::zero.normalized(), Float3::zero);
    EXPECT_EQ(Float3::Cross(Float3::up, Float3::right), Float3::back);
    EXPECT_EQ(Float4::one, Float4::New(0, 1, 0, 0));

    const Quat4 turn = Quat4::AngleAxis(N(90), Float3::up);
    EXPECT_EQ(turn, Quat4::New(0, Raw(0xB5049), 0, Raw(0xB5052)));
    EXPECT_EQ(turn, Quat4::Euler(Float3::New(0, 90, 0)));
    EXPECT_EQ(turn * Float3::right, Float3::New(Raw(0x10), 0, Raw(-0xFFFFC)));
    EXPECT_EQ(Mat44::GetMatrixByBiasAndScale(Float3::right, Float3::one), Mat44::identity);
}

TEST(FloatGeometry, IndicesAreChecked) {
    Mat44 matrix = Mat44::identity;
    // The pair (0, 5) lies outside a row of four and still reaches m11 without an error; the
    // single index 16 does not get through.
    EXPECT_EQ(&matrix(0, 5), &matrix.m11);
    EXPECT_RAISES(matrix[16], ErrorKind::IndexOutOfRange, "Invalid index");
    EXPECT_RAISES(matrix.SetRow(4, {}), ErrorKind::IndexOutOfRange, "Mat44 set row index out of range!");
    EXPECT_RAISES(matrix.SetColumn(-1, {}), ErrorKind::IndexOutOfRange, "Mat44 set column index out of range!");
    EXPECT_RAISES(Float3::one[3], ErrorKind::IndexOutOfRange, "invalid index!");
    EXPECT_RAISES(Quat4::identity[-1], ErrorKind::IndexOutOfRange, "invalid index!");
}

TEST(TestFixedFloat, TheReportCoversEveryGroupAndReplacesItsFile) {
    TestFixedFloat selfTest;
    selfTest.Run();
    const auto lines = SplitLines(selfTest.log);
    const std::pair<std::string_view, int> counts[] = {
        {"-----", 5}, {"fast tan  angle=", 21}, {"cos loop: ", 5},           {"arccos  cosval=", 21}, {"arctan ", 81},
        {"ceil ", 6}, {"Exp input=", 128},      {"tan  angle=90, Math=", 1},
    };
    for (const auto& expected : counts) {
        const auto matches = [&](std::string_view line) { return line.starts_with(expected.first); };
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), matches), expected.second) << expected.first;
    }

    const test::TempFolder folder;
    // The file exists already with other text, so the comparison would fail if the report were
    // appended.
    selfTest.LogToFile(folder.Write("report.txt", "older"));
    EXPECT_EQ(folder.Read("report.txt"), selfTest.log);
}

}  // namespace
}  // namespace pyrrin
