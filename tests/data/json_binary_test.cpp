/*
 * Pins down the JsonBinary wire format in both of its variants: keys spelled out in place, or keys
 * replaced by numbers with a table of strings after the body. Exact bytes are compared first, then
 * values are read back through Dump, including kinds that change on the way and forms the writer
 * does not produce. The remaining cases cover the limits on writing and input that must be refused
 * with little memory used.
 */
#include "data/json_binary.h"

#include <gtest/gtest.h>

#include "fixed/float.h"
#include "support/allocations.h"
#include "support/errors.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

// Makes keys from consecutive numbers, so calls with ranges that do not overlap contribute
// distinct keys to one table.
DbasePtr WithKeys(int first, int count) {
    DbasePtr record = Dbase::New();
    for (int i = first; i < first + count; ++i) record->Set(std::to_string(i), i);
    return record;
}

TEST(JsonBinary, WritesAndReadsTheWireBytes) {
    // The first byte is 1 for the table form, followed by a big-endian body length, the body and
    // the table. In the first case the body is six bytes, 90 4E is the variable-length number
    // 10000 that stands for "level", and the table is empty. "hp" has no such number, so it is key
    // 0 and its text sits in the table. A zero length is followed by one more byte: 00 for null,
    // 01 for empty. Scalar ints are variable-length, so a negative int16 takes five bytes.
    const std::pair<Value, const char*> cases[] = {
        {Dbase::New({{"level", 5}}), "01 00 00 00 06 0E 01 90 4E 08 05 00"},
        {Dbase::New({{"level", 5}}), "00 0E 01 05 6C 65 76 65 6C 08 05"},
        {Dbase::New({{"hp", -1}}), "01 00 00 00 09 0E 01 00 08 FF FF FF FF 0F 01 02 68 70"},
        {Dbase::New({{"talentv", Dbase::New({{"", nullptr}})}}), "01 00 00 00 08 0E 01 9C 4E 0E 01 00 00 01 00 01"},
        {5, "01 00 00 00 02 08 05 00"},
        {ValueList::ArrayOf<int>({1, 2}), "00 11 02 08 00 00 00 01 00 00 00 02"},
        {ValueList::ArrayOf(ValueKind::String, {"a", nullptr}), "00 11 02 01 00 01 61 00 00 00"},
        {ValueList::ArrayOf<DbasePtr>({nullptr, Dbase::New()}), "00 11 02 0E 00 00 00 01"},
        {std::make_shared<IntDict>(IntDict{{300, ""}}), "00 10 01 AC 02 01 00 01"},
        {Dbase::New(), "00 0E 00 01"},
        {nullptr, "00 00"},
        {true, "00 02 01"},
        {u'中', "00 03 4E 2D"},
        {std::int8_t{-1}, "00 04 FF"},
        {std::uint8_t{200}, "00 05 C8"},
        {std::int16_t{-2}, "00 06 FE FF FF FF 0F"},
        {std::uint16_t{300}, "00 07 AC 02"},
        {300u, "00 09 AC 02"},
        {std::int64_t{-1}, "00 0A FF FF FF FF FF FF FF FF FF 01"},
        {std::uint64_t{1}, "00 0B 01"},
        {1.5f, "00 0C 3F C0 00 00"},
        {1.5, "00 0D 3F F8 00 00 00 00 00 00"},
        {Float::New(1), "00 13 00 00 00 00 00 10 00 00"},
        {Decimal(1, 1), "00 14 3F B9 99 99 99 99 99 9A"},
    };
    for (const auto& [value, hex] : cases) {
        const Bytes wire = Hex(hex);
        // The expected first byte doubles as the choice of form to ask for.
        EXPECT_EQ(JsonBinary::Serialize(value, wire[0] == 1), wire) << hex;
        EXPECT_EQ(Dump(JsonBinary::Deserialize(wire)), Dump(value));
    }
}

TEST(JsonBinary, ArraysHaveFixedWidthElements) {
    const std::pair<Value, std::size_t> cases[] = {{true, 1},
                                                   {u'x', 2},
                                                   {std::int8_t{-1}, 1},
                                                   {std::uint8_t{255}, 1},
                                                   {std::int16_t{-1}, 2},
                                                   {std::uint16_t{1}, 2},
                                                   {1u, 4},
                                                   {std::int64_t{-1}, 8},
                                                   {std::uint64_t{1}, 8},
                                                   {0.5f, 4},
                                                   {0.5, 8},
                                                   {Decimal(5), 8}};
    for (const auto& [element, width] : cases) {
        const Value array = ValueList::ArrayOf(element.Kind(), {element, element});
        const Bytes wire = JsonBinary::Serialize(array, false);
        // Four bytes precede the elements: the form, the array tag, the count and the element
        // type. An int16 of -1 takes two bytes here, against five as a single value.
        EXPECT_EQ(wire.size(), 4 + 2 * width) << Dump(array);
        EXPECT_EQ(Dump(JsonBinary::Deserialize(wire)), Dump(array));
    }
}

TEST(JsonBinary, SomeKindsComeBackAsOthers) {
    // A list is written with the type of its elements, whereas an object array stays one even if
    // its elements agree. Float and nested arrays lose their element type, and so does an empty
    // int array.
    const std::pair<Value, const char*> cases[] = {
        {ValueList::ListOf<Value>({1, 2}), "int32[]{int32:1 int32:2}"},
        {ValueList::ArrayOf<Value>({1, 2}), "object[]{int32:1 int32:2}"},
        {ValueList::ArrayOf<int>({}), "object[]{}"},
        {ValueList::ArrayOf<Float>({Float::New(2)}), "object[]{Float:2}"},
        {ValueList::ArrayOf<ValueListPtr>({ValueList::ArrayOf<int>({1}), nullptr}), "object[]{int32[]{int32:1} null}"},
        {std::make_shared<StringDict>(StringDict{{"a", 1}}), "Dbase{a=int32:1}"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Dump(JsonBinary::Deserialize(JsonBinary::Serialize(value, true))), expected);
    }
}

TEST(JsonBinary, ReadsFormsThatItNeverWrites) {
    // Tag 15 reads as int32, variable-length when single and four bytes wide in an array. A
    // repeated text key keeps its last value, and an array of count zero followed by 00 is null.
    const std::pair<const char*, const char*> cases[] = {
        {"02 00 00 00 02 15 05 00", "int32:5"},
        {"00 11 01 15 00 00 00 05", "int32[]{int32:5}"},
        {"00 11 01 13 00 00 00 00 00 10 00 00", "Float[]{Float:1}"},
        {"00 0E 02 01 61 08 01 01 61 08 02", "Dbase{a=int32:2}"},
        {"00 11 00 00", "null"},
    };
    for (const auto& [hex, expected] : cases) EXPECT_EQ(Dump(JsonBinary::Deserialize(Hex(hex))), expected);
}

TEST(JsonBinary, FallsBackToPlainKeysWhenTheTableIsFull) {
    // Table keys take the numbers 0 to 9999, because 10000 already stands for "level"; one key
    // more forces the whole value into the plain form. The keys are spread over two records since
    // a single one may hold at most 9999 entries. "name" must not use up a table slot either, or
    // 10000 keys would not fit.
    for (const int keys : {10000, 10001}) {
        const Value value = Dbase::New({{"name", WithKeys(0, 9999)}, {"level", WithKeys(9999, keys - 9999)}});
        PacketWriter writer;
        // A byte written beforehand shows that the form byte goes where the value starts, at index
        // 1, even after the fallback, and that reading works from an offset.
        writer.WriteUint8(0xAA);
        JsonBinary::Serialize(writer, value, true);
        const Bytes wire = writer.ToArray().value();
        EXPECT_EQ(wire[1], keys == 10000 ? 1 : 0);
        EXPECT_EQ(Dump(JsonBinary::Deserialize(wire, 1, std::ssize(wire) - 1)), Dump(value));
    }
}

TEST(JsonBinary, RefusesWhatItCannotWrite) {
    const auto write = [](const Value& value) { return JsonBinary::Serialize(value, true); };
    EXPECT_RAISES(write(WithKeys(0, 10000)), ErrorKind::BadData, "The length of dbase is overflow");
    EXPECT_RAISES(write(std::make_shared<UnknownObject>()), ErrorKind::NotSupported, "无法序列化类型:UnknownObject");
    EXPECT_RAISES(write(Dbase::New({{std::string(256, 'k'), 1}})), ErrorKind::InvalidArgument, "255");
    // The first element of a list sets the element type: a leading null offers none, and after an
    // int the text cannot be cast.
    EXPECT_RAISES(write(ValueList::ListOf<Value>({nullptr, "a"})), ErrorKind::NullValue);
    EXPECT_RAISES(write(ValueList::ListOf<Value>({1, "a"})), ErrorKind::InvalidCast);
    EXPECT_RAISES(write(NestedRecords(MAX_NESTING + 1)), ErrorKind::BadData);
    EXPECT_NE(JsonBinary::Deserialize<DbasePtr>(write(NestedRecords(MAX_NESTING))), nullptr);
}

TEST(JsonBinary, RefusesBadInputWithoutALargeAllocation) {
    struct Case {
        std::string hex;
        ErrorKind kind;
        const char* message = "";
    };
    std::string deep = "00";
    for (int i = 0; i < 300; ++i) deep += " 11 01 12";
    // The type byte is signed, so FF is reported as -1. 90 4E is a count of 10000 and breaks the
    // limit, while 8F 4E is 9999, passes it and fails for lack of data. FF FF FF FB is a body
    // length of -5, which would lead back over the five header bytes. 9D 4E is 10013, one past the
    // number of "talentv". A repeated integer key is an error here, unlike a repeated text key.
    const Case cases[] = {
        {"00 FF", ErrorKind::BadData, "Failed to parse type:-1"},
        {"00 12", ErrorKind::BadData, "Failed to parse type:18"},
        {"00 11 01 16 00", ErrorKind::BadData, "Failed to parse type:22"},
        {"00 0E 90 4E", ErrorKind::BadData, "The length of dictionary is overflow"},
        {"00 0E 8F 4E 00", ErrorKind::IndexOutOfRange},
        {"00 11 FF FF FF 7F 0A 00", ErrorKind::IndexOutOfRange},
        {"00 0E 01 00 00 00", ErrorKind::InvalidArgument, "null"},
        {"00 10 02 01 00 01 00", ErrorKind::InvalidArgument},
        {"00 14 7F F0 00 00 00 00 00 00", ErrorKind::Overflow},
        {"01 FF FF FF FB 00", ErrorKind::IndexOutOfRange},
        {"01 00 00 00 01 00 FF FF FF FF 07", ErrorKind::IndexOutOfRange},
        {"01 00 00 00 04 0E 01 00 00 00", ErrorKind::IndexOutOfRange},
        {"01 00 00 00 05 0E 01 9D 4E 00 00", ErrorKind::IndexOutOfRange},
        {deep, ErrorKind::BadData, "nested"},
    };
    for (const Case& bad : cases) {
        const Bytes wire = Hex(bad.hex);
        const auto refuse = [&] { EXPECT_RAISES(JsonBinary::Deserialize(wire), bad.kind, bad.message) << bad.hex; };
        EXPECT_LT(AllocationsOf(refuse).bytes, 16384u);
    }
    // The third byte exists in the buffer but lies outside the given length of 2, so it must not
    // be read.
    EXPECT_RAISES(JsonBinary::Deserialize(Hex("00 08 05"), 0, 2), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(JsonBinary::Deserialize<DbasePtr>(Hex("00 08 05")), ErrorKind::InvalidCast);

    // Every level of a nesting claims a million elements over the same bytes: a long table gets its room at once, but
    // the claims cannot add up.
    std::string claims = "00";
    // C0 84 3D is 1,000,000 as a variable-length number: 64 + 4 * 128 + 61 * 16384. At 200 levels
    // the depth check is not reached, so the error comes from the first FF after the innermost
    // claim.
    for (int i = 0; i < 200; ++i) claims += " 11 C0 84 3D 12";
    Bytes greedy = Hex(claims);
    greedy.resize(greedy.size() + 1'000'000, 0xFF);
    const auto refuse = [&] { EXPECT_RAISES(JsonBinary::Deserialize(greedy), ErrorKind::BadData, "type:-1"); };
    EXPECT_LT(AllocationsOf(refuse).bytes, 8u << 20);
}

}  // namespace
}  // namespace pyrrin
