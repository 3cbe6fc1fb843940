/*
 * Pins down the dialect of JsonText in both directions: the exact text written for each kind of
 * value, and what comes back from loose or broken text. Expected results stand in tables of
 * literals. What is read without a target type is compared through Dump, which shows kinds as well
 * as amounts, so an int32 and an int64 of the same amount do not pass for each other.
 */
#include "data/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "fixed/float.h"
#include "support/errors.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

TEST(JsonText, WritesEachKind) {
    // A suffix often tells the kind, but not in every case: the uint64 7 is written bare, and so
    // are two of the five int64 values. NaN becomes null, as JSON has no word for it. A Float goes
    // out as its raw integer, so 1 is written as 1048576, which is 2 to the 20th.
    const std::pair<Value, const char*> cases[] = {
        {Dbase::New({{"a", 1}, {"b", "x\"y"}, {"c", Dbase::New()}}), R"({"a":1,"b":"x\"y","c":{}})"},
        {"<\1\b\n\\/中", R"("\u003C\u0001\b\n\\/中")"},
        {ValueList::ArrayOf<std::int64_t>({5, 123456789012345, 10000000000000000, 1234567890123456, INT64_MIN}),
         "[5L,123456789012345L,10000000000000000L,1234567890123456,-9223372036854775808]"},
        {ValueList::ListOf<Value>({std::nan(""), 0.5f, 7u, std::uint64_t{7}, u'a', std::int8_t{-1}, nullptr}),
         R"([null,0.5F,7U,7,"a",-1,null])"},
        {std::make_shared<IntDict>(IntDict{{-3, true}}), R"({"-3":true})"},
        {Float::New(1), "1048576L"},
        {Decimal(25, 1), "2.5D"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(JsonText::Serialize(value), text);
    EXPECT_RAISES(JsonText::Serialize(std::make_shared<UnknownObject>()), ErrorKind::NotSupported,
                  "无法序列化类型:UnknownObject");
}

TEST(JsonText, FloatingNumbersReadBackBitForBit) {
    for (const double number : {0.1, -0.0, 7.0, 9007199254740993.0, 1.2345678901234568e20, 1e308, 5e-324}) {
        const auto read = JsonText::Deserialize<double>(JsonText::Serialize(number));
        // Bits are compared because -0.0 == 0.0 holds, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(number)) << number;
    }
    for (const float number : {0.1f, 1.2345679e10f, 3.4028235e38f}) {
        EXPECT_EQ(JsonText::Deserialize<float>(JsonText::Serialize(number)), number);
    }
}

TEST(JsonText, ADerivedWriterChangesANumberFormatInOnePlace) {
    struct Quoting : JsonTextWriter {
        // An int64 and the raw integer of a Float both pass through this one override, so the
        // second check sees quotes around 1048576 too.
        void WriteInt64(std::int64_t value) override { Append('"' + std::to_string(value) + '"'); }
    } writer;
    EXPECT_EQ(writer.Encode(std::int64_t{5}), R"("5")");
    EXPECT_EQ(writer.Encode(Float::New(1)), R"("1048576")");
}

TEST(JsonText, ReadsTheDialect) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "null"},
        {"truex", "bool:True"},
        {"[-2147483648 2147483648 5L 3000000000U 1.5F 7D +.5e1L 1e-999]",
         "object[]{int32:-2147483648 int64:2147483648 int64:5 uint32:3000000000 float:1.5 double:7 double:5 double:0}"},
        {"[1-2,-,18446744073709551615,]", "int32[]{int32:-12 int32:0 int32:-1}"},
        {R"({,"a":1 "b":null,"a":2,,})", "Dbase{a=int32:2 b=null}"},
        {R"("a\qb\中\/\u00e9\uD83D\uDE00\uDC00\u004z")", "'ab/é😀\uFFFD@'"},
        {R"("\u04")", "'04'"},
        {"[,]", "object[]{}"},
        {R"(["a",null])", "string[]{'a' null}"},
        {R"([null,"a"])", "object[]{null 'a'}"},
        {"[1,null,1]", "object[]{int32:1 null int32:1}"},
        {"[{},{}]", "Dbase[]{Dbase{} Dbase{}}"},
        {"[[1],[2]]", "array[]{int32[]{int32:1} int32[]{int32:2}}"},
        {"[[1],[]]", "object[]{int32[]{int32:1} object[]{}}"},
        {R"([["a"],[],[{}]])", "array[]{string[]{'a'} object[]{} Dbase[]{Dbase{}}}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Dump(JsonText::Deserialize(text)), expected) << text;
}

TEST(JsonText, ErrorsNameThePlaceInSixteenBitUnits) {
    // With "中😀" the value stands at unit 7 counted from zero, one unit for 中 and two for 😀, and
    // the message says 8; UTF-8 bytes would give 12. The index runs on across lines, while a line
    // break inside an unclosed string does not raise the line number.
    const std::pair<const char*, const char*> cases[] = {
        {"   ", "Reached end of string unexpectedly at line 1"},
        {"[1", "Reached end of string unexpectedly at line 1"},
        {R"({"a" 1})", "Expected colon at index 6 at line 1"},
        {R"({"中😀" true})", "Expected colon at index 8 at line 1"},
        {"}", "Unrecognized token at index1 at line 1"},
        {"{1:2}", "Unrecognized token at index2 at line 1"},
        {"[1,\nx]", "Could not find token at index 4 at line 2"},
        {R"("\u004")", "Unexpectedly reached end of string at line 1"},
        {"\"\n\\", "Unexpectedly reached end of string at line 1"},
    };
    for (const auto& bad : cases) EXPECT_RAISES(JsonText::Deserialize(bad.first), ErrorKind::BadData, bad.second);
    for (const char* text : {"1.2.3", "1e", "+-1.0", "."})
        EXPECT_RAISES(JsonText::Deserialize(text), ErrorKind::NumberFormat);
    // A number too large is refused, whereas one too small, such as 1e-999, reads as 0.
    EXPECT_RAISES(JsonText::Deserialize("1e999"), ErrorKind::Overflow);
}

TEST(JsonText, NestingIsLimitedWhichAlsoEndsACycle) {
    EXPECT_NE(Dbase::RestoreJson(NestedRecords(MAX_NESTING)->ToString()), nullptr);
    EXPECT_RAISES(JsonText::Deserialize(std::string(100'000, '[')), ErrorKind::BadData, "nested");

    const DbasePtr cycle = Dbase::New();
    cycle->Set("self", cycle);
    EXPECT_RAISES(cycle->ToString(), ErrorKind::BadData, "nested");
    // The record holds itself, so the reference is taken out before the test ends.
    cycle->Clear();
}

}  // namespace
}  // namespace pyrrin
