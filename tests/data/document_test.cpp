/*
 * Checks the binary document form, its JSON counterpart, and the utility that picks a reader by
 * looking for the leading magic bytes. Values are written, compared with exact bytes or text, and
 * read back through Dump so that changes of kind show up. Malformed input must fail with a
 * definite error and a bounded amount of allocation. Item carries one set of fields through both
 * forms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/fjsn_stream.h"
#include "data/serialize_util.h"
#include "fixed/float.h"
#include "support/allocations.h"
#include "support/errors.h"
#include "support/temp_folder.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

enum class Quality : std::int32_t { Plain, Rare };

// The unnamed parameter serves to select the overload by enum type. The table is static because
// the returned span refers to it after the call ends.
std::span<const EnumMember> EnumMembers(Quality) {
    static constexpr EnumMember MEMBERS[] = {{"Plain", 0}, {"Rare", 1}};
    return MEMBERS;
}

struct Item : UserObject {
    std::string TypeName() const override { return "Item"; }
    // One list of bindings serves reading and writing alike, and its order is the order of the
    // written fields. The initial values below matter too: they are what a field keeps when the
    // input leaves it out.
    std::vector<Field> Fields() override {
        return {Bind("q", quality), Bind("weight", weight), Bind("rates", rates), Bind("parts", parts)};
    }

    Quality quality = Quality::Plain;
    Float weight;
    std::vector<float> rates;
    std::vector<std::shared_ptr<Item>> parts;
};

using ItemPtr = std::shared_ptr<Item>;

// The last argument bounds the size of the document, here to 1 MiB; a document that does not fit
// raises an error.
Bytes Document(const Value& value, bool skipDefaults = false) {
    return Fjsn::BinarySerialize(value, skipDefaults, 1 << 20).value();
}

// Prepends the magic and a 16-bit string count of zero, for documents that have no shared strings.
Bytes Unpooled(const std::string& body) {
    return Hex("46 4A 53 4E 00 00 " + body);
}

TEST(Fjsn, WritesAndReadsTheDocumentBytes) {
    // After the magic comes a little-endian count of shared strings, then the strings themselves,
    // then the value. In the first case the pool holds "name" and "abc"; tag 0D opens a dictionary
    // of 2 entries, "id" is written inline under tag 10, and 11 00 00 and 11 01 00 refer to pool
    // entries 0 and 1. Equal strings share one entry, so the second case stores "a" once and two
    // zero indexes. A double in a typed array takes four bytes, and 1.5 survives that exactly.
    const std::pair<Value, Bytes> cases[] = {
        {Dbase::New({{"id", 7}, {"name", "abc"}}), Hex("46 4A 53 4E 02 00 04 6E 61 6D 65 03 61 62 63 0D 02 00 00 00 "
                                                       "10 02 00 00 00 69 64 05 07 00 00 00 11 00 00 11 01 00")},
        {ValueList::ArrayOf<std::string>({"a", "a"}), Hex("46 4A 53 4E 01 00 01 61 0E 10 02 00 00 00 00 00 00 00")},
        {ValueList::ArrayOf<int>({1, 2}), Unpooled("0E 05 02 00 00 00 01 00 00 00 02 00 00 00")},
        {ValueList::ArrayOf<std::int8_t>({-1, 2}), Unpooled("0E 03 02 00 00 00 FF 02")},
        {ValueList::ArrayOf<double>({1.5}), Unpooled("0E 0C 01 00 00 00 00 00 C0 3F")},
        {ValueList::ArrayOf<Value>({nullptr, true, std::int16_t{-2}, std::uint8_t{9}, std::uint16_t{1}, 1u}),
         Unpooled("0E 0F 06 00 00 00 00 02 01 04 FE FF 07 09 08 01 00 09 01 00 00 00")},
        {std::int64_t{-2}, Unpooled("06 FE FF FF FF FF FF FF FF")},
        {std::uint64_t{1}, Unpooled("0A 01 00 00 00 00 00 00 00")},
        {"中文", Unpooled("10 06 00 00 00 E4 B8 AD E6 96 87")},
    };
    for (const auto& [value, document] : cases) {
        EXPECT_EQ(Document(value), document) << Dump(value);
        EXPECT_EQ(Dump(Fjsn::BinaryDeserialize<Value>(document)), Dump(value));
    }
}

TEST(Fjsn, ReadsTowardTheRequestedType) {
    const Value numbered = std::make_shared<IntDict>(IntDict{{3, 0.1}});
    const Bytes table = Document(Dbase::New({{"list", ValueList::ListOf<int>({1})}, {"numbered", numbered}}));
    // Without a requested type, a typed list comes back as an object array and integer keys become
    // text, while asking for IntDictPtr keeps the key 3 a number. The double 0.1 returns as a
    // float in both.
    EXPECT_EQ(Dump(Fjsn::BinaryDeserialize(table)), "Dbase{list=object[]{int32:1} numbered=Dbase{3=float:0.1}}");
    EXPECT_EQ(Dump(Fjsn::BinaryDeserialize<IntDictPtr>(Document(numbered))), "IntDict{3=float:0.1}");

    const std::string longText(300, 'x');
    const Bytes rows = Document(ValueList::ListOf<DbasePtr>({Dbase::New({{"text", longText}}), nullptr}));
    const auto records = Fjsn::BinaryDeserialize<std::vector<DbasePtr>>(rows);
    EXPECT_EQ(Dump(ValueList::ArrayOf(records)), "Dbase[]{Dbase{text='" + longText + "'} null}");
    // An array at the root gives null when no type is asked for, but raises when a record is
    // demanded.
    EXPECT_EQ(Fjsn::BinaryDeserialize(rows), nullptr);
    EXPECT_RAISES(Fjsn::BinaryDeserialize<DbasePtr>(rows), ErrorKind::InvalidCast);
    EXPECT_RAISES(Fjsn::BinaryDeserialize<std::vector<DbasePtr>>(table), ErrorKind::InvalidCast);
    // The last magic byte differs, which counts as "not this format" and gives null instead of an
    // error.
    EXPECT_EQ(Fjsn::BinaryDeserialize(AsBytes("FJSM..")), nullptr);

    const std::vector<Float> fractions{Float::New(1.5), Float::New(-2)};
    EXPECT_EQ(Fjsn::BinaryDeserialize<std::vector<Float>>(Document(ValueList::ArrayOf(fractions))), fractions);
}

TEST(Fjsn, LeavesDefaultValuesOutWhenAsked) {
    // Signed zero, false and negative floating zero are left out. Null, the empty string and
    // unsigned zero are kept, so a reader can still tell them from an absent key.
    const Value record = Dbase::New({{"a", 0}, {"b", false}, {"c", -0.0}, {"d", nullptr}, {"e", ""}, {"f", 0u}});
    EXPECT_EQ(Dump(Fjsn::BinaryDeserialize(Document(record, true))), "Dbase{d=null e='' f=uint32:0}");
    EXPECT_EQ(Fjsn::BinaryDeserialize(Document(record))->Count(), 6);
}

TEST(Fjsn, RefusesWhatItCannotWrite) {
    EXPECT_RAISES(Fjsn::BinarySerialize(true, false, 1), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(Fjsn::BinarySerialize("f", nullptr, false, 1), ErrorKind::InvalidArgument, "empty dbase! file=f");
    EXPECT_RAISES(Document(u'x'), ErrorKind::NotSupported, "Unsupported type when Serialize Json, type=char");
    // The check for default values rejects a decimal by itself, before the value would be written,
    // so this message differs from the one for char.
    EXPECT_RAISES(Document(Dbase::New({{"a", Decimal(2)}}), true), ErrorKind::NotSupported,
                  "IsDefaultValue. type=decimal value=2");
    EXPECT_RAISES(Document(ValueList::NewArray(ValueKind::String, 1)), ErrorKind::InvalidArgument);
    EXPECT_RAISES(Document(NestedRecords(MAX_NESTING + 1)), ErrorKind::BadData);

    BinaryJsonWriter writer(1 << 20);
    EXPECT_RAISES(writer.WriteObject(JSONType::eJT_Dictionary, 1), ErrorKind::InvalidArgument, "type=eJT_Dictionary");
    // The strings must differ, as equal ones share an entry. These fill indexes 0 to 65534, and
    // the next index would be 0xffff.
    for (int i = 0; i < 65535; ++i) writer.WriteSharedString(std::to_string(i));
    EXPECT_RAISES(writer.WriteSharedString("one more"), ErrorKind::Overflow, "index must less than 0xffff");
}

TEST(Fjsn, RefusesBadInputWithoutALargeAllocation) {
    struct Case {
        Bytes document;
        ErrorKind kind;
        const char* message = "";
    };
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "0E 0F 01 00 00 00 ";
    // Counts and lengths are far larger than the bytes behind them, for example 2^31 - 1
    // eight-byte elements with no data at all. The reader has to compare a claim with the
    // remaining input before it reserves room. Other cases use a variable-length integer that runs
    // past five bytes, an index into an empty pool, and a dictionary used as a key.
    const Case cases[] = {
        {Hex("46 4A 53 4E"), ErrorKind::IndexOutOfRange},
        {Hex("46 4A 53 4E FF FF 00"), ErrorKind::IndexOutOfRange},
        {Hex("46 4A 53 4E 01 00 80 80 80 80 80 00"), ErrorKind::BadData, "Failed to Read variable length int32"},
        {Unpooled("12"), ErrorKind::BadData, "Unkown JSON type, type=Dbase"},
        {Unpooled("11 00 00"), ErrorKind::IndexOutOfRange},
        {Unpooled("10 FF FF FF FF"), ErrorKind::IndexOutOfRange},
        {Unpooled("0D FF FF FF FF"), ErrorKind::IndexOutOfRange},
        {Unpooled("0E 06 FF FF FF 7F"), ErrorKind::IndexOutOfRange},
        {Unpooled("0E 0D 01 00 00 00 00"), ErrorKind::BadData, "Failed to ReadObject!  type=eJT_Dictionary"},
        {Unpooled("0D 01 00 00 00 0D 00 00 00 00 00"), ErrorKind::InvalidArgument},
        {Unpooled(deep), ErrorKind::BadData, "nested"},
    };
    for (const Case& bad : cases) {
        const auto refuse = [&] { EXPECT_RAISES(Fjsn::BinaryDeserialize(bad.document), bad.kind, bad.message); };
        EXPECT_LT(AllocationsOf(refuse).bytes, 16384u);
    }

    // Every level of a nesting claims a million elements over the same bytes.
    std::string claims;
    // The bytes 40 42 0F 00 are 1,000,000 in little-endian order. The trailing million bytes let
    // each claim pass on its own, yet honouring all 200 would reserve room for 200 million
    // elements. The reader descends to the innermost level and stops at FF, which is no type.
    for (int i = 0; i < 200; ++i) claims += "0E 0F 40 42 0F 00 ";
    Bytes greedy = Unpooled(claims);
    greedy.resize(greedy.size() + 1'000'000, 0xFF);
    const auto refuse = [&] { EXPECT_RAISES(Fjsn::BinaryDeserialize(greedy), ErrorKind::BadData, "Unkown JSON type"); };
    EXPECT_LT(AllocationsOf(refuse).bytes, 8u << 20);
}

TEST(UserObject, TravelsThroughBothFormsByItsFields) {
    // The enum is accepted by name but written back as its number, 1. The unknown member "other"
    // is ignored, leaving a part with the initial values of Item.
    const auto item = Json::ParseAs<ItemPtr>(R"({"q":"Rare","weight":1.5,"rates":[1,0.5],"parts":[{"other":1}]})");
    const std::string text =
        R"({"q":1,"weight":1.5,"rates":[1.0,0.5],"parts":[{"q":0,"weight":0.0,"rates":[],"parts":[]}]})";
    EXPECT_EQ(Json::Write(item), text);
    // Default values are skipped in this document, so equal text shows that the reader restores
    // them from the fresh object.
    EXPECT_EQ(Json::Write(Fjsn::BinaryDeserialize<ItemPtr>(Document(item, true))), text);

    EXPECT_RAISES(Json::ParseAs<ItemPtr>(R"({"weight":"heavy"})"), ErrorKind::InvalidArgument, "weight");
    EXPECT_RAISES(Fjsn::BinaryDeserialize<ItemPtr>(Document(Dbase::New({{"q", "Odd"}}))), ErrorKind::InvalidArgument,
                  "Odd");
}

TEST(Json, ChoosesTheNarrowestKinds) {
    // 2147483647 is the largest int32, one more needs int64, and 2^64 - 1 fits uint64 alone; an
    // exponent makes a number double even if it is whole. An array is typed when its elements
    // agree, and null fits among records but not among ints.
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBF [2147483647, 2147483648, 18446744073709551615, 1e2, 0.30000000000000004]",
         "object[]{int32:2147483647 int64:2147483648 uint64:18446744073709551615 double:100 "
         "double:0.30000000000000004}"},
        {R"([null, {"a": [1], "b": []}])", "Dbase[]{null Dbase{a=int32[]{int32:1} b=object[]{}}}"},
        {"[1, null]", "object[]{int32:1 null}"},
        {"\"\xFF\\ud83d\\ude00\"", "'\uFFFD😀'"},
        {" ", "null"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Dump(Json::Parse(text, Json::ObjectType::Record)), expected);
    // The explicit length keeps the zero byte and the x inside the string, so parsing must not
    // stop at the zero. The 100,000 brackets have to hit a depth check before recursion exhausts
    // the stack.
    for (const std::string& text : {std::string("[5L]"), std::string("[1,]"), std::string("{} x"),
                                    std::string("1\0x", 3), std::string(100'000, '[')}) {
        EXPECT_RAISES(Json::Parse(text), ErrorKind::BadData);
    }
}

TEST(SerializeUtil, TellsTheFormsApartByTheMagic) {
    const ByteSpan text = AsBytes(R"({"a":{}})");
    EXPECT_EQ(Dump(SerializeUtil::BinaryDeserialize(text)), "StringDict{a=StringDict{}}");
    EXPECT_EQ(Dump(SerializeUtil::BinaryDeserialize<DbasePtr>(text)), "Dbase{a=Dbase{}}");
    // Changes what an untyped read of JSON text builds, so the StringDict expectation above has to
    // run before this call.
    Json::SetDefaultObjectType(Json::ObjectType::Record);
    EXPECT_EQ(Dump(SerializeUtil::BinaryDeserialize(text)), "Dbase{a=Dbase{}}");
    EXPECT_RAISES(SerializeUtil::BinaryDeserialize(Document(5)), ErrorKind::InvalidCast);

    const TempFolder folder;
    const std::string path = folder / "table";
    SerializeUtil::BinarySerialize("", 5);
    SerializeUtil::BinarySerialize(path, Dbase::New({{"a", Dbase::New()}, {"zero", 0}}));
    // 2^17 elements of eight bytes are 1 MiB before any header, too much for a file write. The
    // earlier table must still be in the file after this failure.
    EXPECT_RAISES(SerializeUtil::BinarySerialize(path, ValueList::NewArray(ValueKind::Int64, 1 << 17)),
                  ErrorKind::IndexOutOfRange);
    // "zero" is absent because writing to a file leaves default values out. The root of a binary
    // document is a StringDict here despite the changed JSON default, with a Dbase inside.
    EXPECT_EQ(Dump(SerializeUtil::BinaryDeserialize(ReadFile(path))), "StringDict{a=Dbase{}}");
}

TEST(SerializeUtil, WritesStandardJson) {
    // NaN has no JSON form and becomes null, and the float 0.1 is printed from its own precision,
    // without the digits a widening to double would add.
    const Value value = Dbase::New({{"a", ValueList::ListOf<Value>({std::int64_t{5}, 0.1f, std::nan(""), "\t"})}});
    EXPECT_EQ(SerializeUtil::Serialize(value), R"({"a":[5,0.1,null,"\t"]})");
    EXPECT_EQ(SerializeUtil::Serialize(value, 2), "{\n  \"a\": [\n    5,\n    0.1,\n    null,\n    \"\\t\"\n  ]\n}");
    EXPECT_RAISES(SerializeUtil::Serialize(NestedRecords(MAX_NESTING + 1)), ErrorKind::BadData);
    EXPECT_RAISES(SerializeUtil::Serialize(std::make_shared<UnknownObject>()), ErrorKind::NotSupported);
}

}  // namespace
}  // namespace pyrrin
