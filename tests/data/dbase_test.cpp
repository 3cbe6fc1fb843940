/*
 * Exercises the Dbase record and the DbaseExtension getters: key matching, layered defaults,
 * sharing of entries, copying, text parsing and typed reads. The cases build a small record,
 * change it, and compare either its Dump text, which shows the kind of a value, or its ToString
 * JSON, which does not. The order of steps often matters, because a record and a view or holder
 * made from it share entries until an import succeeds. In the last two cases the kind of the
 * stored value decides between a conversion, a default and an error.
 */
#include "data/dbase.h"

#include <gtest/gtest.h>

#include "data/dbase_extension.h"
#include "fixed/float.h"
#include "support/errors.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

using Get = DbaseExtension;

TEST(Dbase, IgnoresCaseWhateverTheFlagSaysButItsCopyDoesNot) {
    Dbase db(false);
    db.Set("Ключ", 1);
    EXPECT_TRUE(db["кЛЮЧ"] == 1);
    // Forty more entries move lookups onto the index. The second spelling must find the first one
    // there and replace its value, so the count is 41 and not 42.
    for (int i = 0; i < 40; ++i) db.Set("a rather long key " + std::to_string(i), i);
    db.Set("КЛЮЧ", 2);
    EXPECT_TRUE(db["A RATHER LONG KEY 7"] == 7);
    EXPECT_EQ(db.Count(), 41);

    // The copy matches case exactly, and the key it holds is the first spelling: the 2 written
    // under "КЛЮЧ" is found under "Ключ", while "ключ" gives null.
    const Dbase copy(db);
    EXPECT_TRUE(copy["Ключ"] == 2);
    EXPECT_TRUE(copy["ключ"].IsNull());
}

TEST(Dbase, IgnoringCaseFoldsWholeCharacters) {
    struct Case {
        const char* stored;
        const char* asked;
        bool same;
    };
    const Case cases[] = {
        {"\U00010400", "\U00010428", true},  // Deseret, beyond the 16-bit range
        {"x\U00010428y", "X\U00010400Y", true},
        {"\u017F", "S", true},       // long s has S for its upper case
        {"\u01C6", "\u01C5", true},  // so have both of these
        {"\u212A", "k", false},      // the Kelvin sign folds to k, but has no upper case of its own
        {"\U00010400", "\U00010401", false},
    };
    // Both sizes must give the same answers, since a small record and an indexed one find their
    // keys in different ways.
    for (const int padding : {0, 40}) {
        for (const auto& [stored, asked, same] : cases) {
            Dbase db(true);
            // Enough entries that lookups go through the index.
            for (int i = 0; i < padding; ++i) db.Set("key " + std::to_string(i), i);
            db.Set(stored, 1);
            EXPECT_EQ(!db[asked].IsNull(), same) << stored << " " << asked << " " << padding;
        }
    }
}

TEST(Dbase, PairsAddAndRemoveLookAtKeysOnly) {
    // The flat vector is read as key and value pairs. The pair 5, 2 is dropped because its key is
    // not text, and the trailing "b" because it has no value; "n" stays as a real entry holding
    // null.
    const auto db = std::make_shared<Dbase>(std::vector<Value>{"a", 1, 5, 2, "n", nullptr, "b"});
    // Adding a key that is already there overwrites it instead of raising.
    db->Add("a", 2);
    EXPECT_EQ(Dump(db), "Dbase{a=int32:2 n=null}");
    EXPECT_TRUE(db->At("n").IsNull());
    EXPECT_RAISES(db->At("b"), ErrorKind::KeyNotFound);
    // The entry removed holds 2, not 99: the value in the pair is not compared.
    EXPECT_TRUE(db->Remove(Dbase::Entry{"a", 99}));
    EXPECT_FALSE(db->Contains({"a", 2}));
}

TEST(Dbase, DerivedTypesSeeEveryRoutedWrite) {
    struct Recording : Dbase {
        void Set(SharedString key, Value value) override {
            keys += key.View();
            Dbase::Set(key, value);
        }
        std::string keys;
    } db;
    db.Add("a", 1);
    db.CopyDbase(*Dbase::New({{"b", 1}}));
    db.DeepCopyDbase(*Dbase::New({{"c", Dbase::New({{"x", 1}})}}));
    Get::QueryOrNewDbase(db, "d");
    db.ImportJson(R"({"y":1})");
    // Add, both copies and QueryOrNewDbase go through the virtual Set. ImportJson does not, so "y"
    // is missing, and neither is "x" recorded, since it is written into the nested copy and not
    // into this record.
    EXPECT_EQ(db.keys, "abcd");
}

TEST(Dbase, DefaultsAreOneLevelDeepAndOnlyForQuery) {
    const auto middle = std::make_shared<ObjectDbase>();
    middle->SetDefaultDb(Dbase::New({{"far", 1}}));
    middle->CopyDbase(*Dbase::New({{"near", "text"}, {"hidden", 3}}));
    ObjectDbase db;
    db.SetDefaultDb(middle);
    // An entry that holds null still counts as present, so it hides the 3 that the default record
    // has under the same key.
    db.Set("hidden", nullptr);

    EXPECT_EQ(Get::QueryString(db, "near"), "text");
    // Passing a default of one's own bypasses the default record: "near" now gives "d" and not
    // "text".
    EXPECT_EQ(Get::QueryString(db, "near", "d"), "d");
    EXPECT_EQ(Get::QueryString(db, "hidden", "d"), std::nullopt);
    // The index operator finds nothing for "far", which lies two levels down, and ToString lists
    // the record's own entries alone.
    EXPECT_TRUE(db["far"].IsNull());
    EXPECT_EQ(db.ToString(), R"({"hidden":null})");
}

TEST(Dbase, SharedEntriesPartOnlyWithASuccessfulImport) {
    Dbase db;
    ReadOnlyDbase view(db);
    // A failed import must leave the view attached. The write of "a" that follows goes through the
    // view and still shows up in db; the successful import then gives the view entries of its own.
    EXPECT_RAISES(view.ImportJson("{"), ErrorKind::BadData);
    EXPECT_RAISES(view.ImportJson("[1]"), ErrorKind::InvalidCast);
    view.Set("a", 1);
    view.ImportJson(R"({"b":2})");
    EXPECT_EQ(db.ToString() + view.ToString(), R"({"a":1}{"b":2})");
}

TEST(Dbase, ARecordAndItsEntriesMadeTogetherLiveApart) {
    // Made in one allocation, they are still two objects: whichever goes first leaves the other whole.
    const std::string text = "a text too long to be kept inline";
    Dbase holder;
    StringDictPtr entries;
    {
        const DbasePtr made = Dbase::New({{"n", 1}, {"t", text}});
        // After this import the holder and the local pointer refer to the same entries, so the
        // later write of "m" through the holder raises the count seen by the pointer to 3.
        holder.ImportDbase(*made);
        entries = made->Data();
    }
    holder.Set("m", 2);
    EXPECT_EQ(holder.ToString(), R"({"n":1,"t":")" + text + R"(","m":2})");
    // Importing replaces the holder's entries with new ones, leaving the pointer as the last owner
    // of the old ones.
    holder.ImportJson("{}");
    EXPECT_EQ(entries->Count(), 3);
    entries.reset();

    // The opposite order: here the entries made with the record are replaced while the record
    // lives on.
    const DbasePtr alone = Dbase::WithRoom(2);
    alone->ImportJson(R"({"x":3})");
    EXPECT_EQ(alone->ToString(), R"({"x":3})");
    EXPECT_RAISES(Dbase::WithRoom(-1), ErrorKind::InvalidArgument);
}

TEST(Dbase, DeepCopyCopiesRecordsAndSharesOtherContainers) {
    const DbasePtr row = Dbase::New({{"n", 1}});
    const DbasePtr source = Dbase::New({{"row", row},
                                        {"array", ValueList::ArrayOf<DbasePtr>({row, nullptr})},
                                        {"list", ValueList::ListOf<DbasePtr>({row})},
                                        {"mixed", ValueList::ArrayOf<Value>({row})}});
    const DbasePtr copy = Dbase::New();
    copy->DeepCopyDbase(*source);
    // Changing the source row afterwards tells copies from shared objects. The direct record, the
    // typed array and the typed list keep 1, while the object array is shared as a whole and shows
    // 2.
    row->Set("n", 2);
    EXPECT_EQ(Dump(copy),
              "Dbase{row=Dbase{n=int32:1} array=Dbase[]{Dbase{n=int32:1} null} list=List<Dbase>{Dbase{n=int32:1}} "
              "mixed=object[]{Dbase{n=int32:2}}}");

    // The depth limit is inclusive: MAX_NESTING levels copy, one more raises.
    copy->DeepCopyDbase(*NestedRecords(MAX_NESTING));
    EXPECT_RAISES(copy->DeepCopyDbase(*NestedRecords(MAX_NESTING + 1)), ErrorKind::BadData);
}

TEST(Dbase, ChangesDuringEnumerationRaiseButCopyingIntoItselfIsSafe) {
    const DbasePtr db = Dbase::New({{"a", 1}, {"b", Dbase::New()}});
    db->CopyDbase(*db);
    db->DeepCopyDbase(*db);
    EXPECT_EQ(db->ToString(), R"({"a":1,"b":{}})");

    const auto removeAll = [&] {
        for (const SharedString& key : db->Keys()) db->Remove(key);
    };
    EXPECT_RAISES(removeAll(), ErrorKind::InvalidOperation);
}

TEST(Dbase, RestoresPropertiesAndQueryStrings) {
    // One text covers escapes in keys, all three line endings, a comment line, a key without a
    // value, and the separators equals sign, colon and tab. Values are parsed as JSON, which is
    // why a bare abc below is an error.
    EXPECT_EQ(Dump(Dbase::RestoreProperties("a\\u0041 = 7\r# x=1\r\n k \nb\\:c:[1,2]\n\\uD83D\\uDE00\t\"x\\ty\"")),
              "Dbase{aA=int32:7 k=null b:c=int32[]{int32:1 int32:2} 😀='x\ty'}");
    EXPECT_RAISES(Dbase::RestoreProperties("a=abc"), ErrorKind::BadData, "Could not find token at index 0 at line 1");
    EXPECT_RAISES(Dbase::RestoreProperties("a=:1"), ErrorKind::BadData, "Unrecognized token");
    for (const char* text : {"a\\u12=1", "a\\u12g4=1"}) {
        EXPECT_RAISES(Dbase::RestoreProperties(text), ErrorKind::BadData, "Malformed \\uxxxx encoding.");
    }
    // Empty parts and the part without an equals sign are dropped, the first equals sign splits
    // name from value, an empty name is kept, and %20 stays undecoded.
    EXPECT_EQ(Dump(Dbase::RestoreHttpParam("a=1&&b=x=y&c&=%20")), "Dbase{a='1' b='x=y' ='%20'}");
}

TEST(DbaseGetters, ConvertOnlyBetweenTheKindsTheyName) {
    const DbasePtr record = Dbase::New({{"long", std::int64_t{0x1FFFFFFFF}},
                                        {"int", -7},
                                        {"odd", 16777217},
                                        {"7", "text"},
                                        {"null", nullptr},
                                        {"dict", std::make_shared<StringDict>()}});
    Dbase& db = *record;
    // Integer reads keep the low bits: 0x1FFFFFFFF ends in 32 one bits, which is -1 as an int.
    // Reading -7 as unsigned gives 2^64 - 7 in the same way.
    EXPECT_EQ(Get::QueryInt(db, "long"), -1);
    EXPECT_EQ(Get::QueryLong(db, "int"), -7);
    EXPECT_EQ(Get::QueryUInt64(db, "int"), 0xFFFFFFFFFFFFFFF9);
    // 16777217 is 2^24 + 1, the first integer a float cannot hold, so it rounds down. The
    // fixed-point value is scaled by 2^20, making -7 into -0x700000.
    EXPECT_EQ(Get::QueryFloat(db, "odd"), 16777216.0f);
    EXPECT_EQ(Get::QueryFixedFloat(db, "int").internal_value, -0x700000);
    EXPECT_EQ(Get::QueryDouble(db, "null", 2.5), 2.5);
    // An integer key is looked up by its decimal text.
    EXPECT_TRUE(Get::Query(db, 7) == "text");
    EXPECT_EQ(Get::SafeQueryString(&db, "int"), std::nullopt);
    EXPECT_EQ(Get::SafeQueryString(nullptr, "7"), std::nullopt);
    EXPECT_NE(Get::QueryDbase(db, "dict"), nullptr);
    EXPECT_EQ(Get::QueryOrNewDbase(db, "new"), Get::QueryOrNewDbase(db, "new"));

    EXPECT_RAISES(Get::UncheckQueryInt(db, "long"), ErrorKind::InvalidCast);
    EXPECT_RAISES(Get::QueryFloat(db, "long"), ErrorKind::InvalidCast);
    EXPECT_RAISES(Get::QueryDouble(db, "int"), ErrorKind::InvalidCast);
    EXPECT_RAISES(Get::SafeQueryInt(db, "7"), ErrorKind::InvalidCast);

    int number = 1;
    DbasePtr inner;
    EXPECT_TRUE(db.TryGetValueInt("long", number) && number == -1);
    // On a missing key the output is reset to 0, so the -1 from the previous call does not
    // survive.
    EXPECT_TRUE(!db.TryGetValueInt("missing", number) && number == 0);
    EXPECT_RAISES(db.TryGetValueInt("null", number), ErrorKind::NullValue);
    // This call insists on a Dbase, although QueryDbase above accepts the same StringDict.
    EXPECT_RAISES(db.TryGetValueDbase("dict", inner), ErrorKind::InvalidCast);
}

TEST(DbaseGetters, ShareAMatchingCollectionAndCopyAnyOther) {
    const ValueListPtr ints = ValueList::ArrayOf<int>({1, 2});
    const DbasePtr db = Dbase::New({{"ints", ints},
                                    {"holes", ValueList::ArrayOf<Value>({1, nullptr})},
                                    {"texts", ValueList::ListOf<Value>({"a", nullptr})}});
    // A collection of the requested kind is returned as the very same object; asking for a list of
    // the same ints makes a new one.
    EXPECT_EQ(Get::QueryIntArray(*db, "ints"), ints);
    EXPECT_EQ(Dump(Get::QueryIntList(*db, "ints")), "List<int32>{int32:1 int32:2}");
    EXPECT_EQ(Dump(Get::QueryStringArray(*db, "texts")), "string[]{'a' null}");
    EXPECT_EQ(Get::QueryDbaseList(*db, "missing"), nullptr);
    // Elements are not widened from int to long, and a null has no int form, whereas the string
    // array above keeps its null.
    EXPECT_RAISES(Get::QueryLongArray(*db, "ints"), ErrorKind::InvalidCast);
    EXPECT_RAISES(Get::QueryIntArray(*db, "holes"), ErrorKind::NullValue);
}

}  // namespace
}  // namespace pyrrin
