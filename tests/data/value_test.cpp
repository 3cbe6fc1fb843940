/*
 * Tests the value types that the data code is built on: Value with its kinds and conversions,
 * SharedString with its repair of malformed UTF-8, ValueList in its packed and boxed forms, and
 * the insertion-ordered dictionary. Beside plain results, the tests look at ownership, such as a
 * value assigned from its own contents, a very long chain being released, and texts that outlive
 * the zone they came from.
 */
#include "data/value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

#include "base/format.h"
#include "fixed/float.h"
#include "support/errors.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

TEST(Value, TheKindIsPartOfTheValue) {
    const std::string longText(40, 'x');
    // No two entries may be equal, though many of them stand for five: an int32 5 differs from an
    // int64 5, and "5" from u'5'. Records and unknown objects compare by identity, so two empty
    // ones differ while a copied Value still equals its source. NaN equals its own copy here,
    // unlike a plain double.
    const std::vector<Value> values{nullptr,
                                    5,
                                    std::int64_t{5},
                                    5u,
                                    5.0,
                                    5.0f,
                                    Decimal(5),
                                    Float::New(5),
                                    "5",
                                    "",
                                    u'5',
                                    true,
                                    longText,
                                    std::nan(""),
                                    Dbase::New(),
                                    Dbase::New(),
                                    std::make_shared<UnknownObject>(),
                                    std::make_shared<UnknownObject>()};
    const std::vector<Value> copies = values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) EXPECT_EQ(values[i] == copies[j], i == j) << i << " " << j;
    }
    // Values that are equal need equal hashes, or a hashed lookup would miss them. The risky pairs
    // are the two zeros, whose bits differ, and a null record pointer, which counts as plain null.
    for (const auto& [a, b] : {std::pair<Value, Value>{longText, longText}, {0.0, -0.0}, {DbasePtr(), nullptr}}) {
        EXPECT_TRUE(a == b);
        EXPECT_EQ(a.Hash(), b.Hash());
    }
}

TEST(Value, ConversionsAreChecked) {
    EXPECT_RAISES(Value(5).As<std::int64_t>(), ErrorKind::InvalidCast, "int32 as int64");
    EXPECT_RAISES(Value().As<int>(), ErrorKind::NullValue);
    EXPECT_RAISES(Value("5").ToDouble(), ErrorKind::InvalidCast);
    EXPECT_RAISES(Value(5.0).ToInt64(), ErrorKind::InvalidCast);
    EXPECT_RAISES(Value(Dbase::New()).ListRef(), ErrorKind::InvalidCast);
    EXPECT_EQ(Value().As<DbasePtr>(), nullptr);
    EXPECT_EQ(Value(std::int8_t{-3}).ToInt64(), -3);
    EXPECT_EQ(Value(UINT32_MAX).ToDouble(), 4294967295.0);
    EXPECT_EQ(Format("{0:F2} {1:X} {2} [{3}]", Value(1.5), Value(-1), Value(true), Value()), "1.50 FFFFFFFF True []");
}

TEST(Value, CanBeAssignedSomethingThatItOwns) {
    Value value = Dbase::New({{"inner", std::string(40, 'x')}});
    // The source lies inside the record that the target owns. If the old content were released
    // before the new one is secured, the text would be read from freed memory.
    value = *value.RecordRef().Data()->Find("inner");
    EXPECT_EQ(value.As<std::string>(), std::string(40, 'x'));
}

TEST(Value, ALongChainIsReleasedWithoutOverflowingTheStack) {
    auto last = ValueList::NewList();
    const std::weak_ptr<ValueList> watched = last;
    // Moving leaves the chain as the sole owner, so the weak pointer shows whether release got
    // down to the innermost list. A destructor that called itself once per level would need
    // 100,000 nested calls.
    Value chain = std::move(last);
    for (int i = 0; i < 100'000; ++i) chain = ValueList::ListOf<Value>({chain});
    chain = nullptr;
    EXPECT_TRUE(watched.expired());
}

TEST(SharedString, DecodeRepairsMalformedBytesWhereverTheyStand) {
    // A three-byte sequence cut short becomes one replacement character, but the three bytes of an
    // encoded surrogate become three.
    const std::pair<std::string, std::string> cases[] = {
        {"中", "中"}, {"\xFF", "\uFFFD"}, {"\xE4\xB8", "\uFFFD"}, {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}};
    const std::string alphabet = "abcdefghijklmnopqrst";
    // Shifting the damage through every offset from 0 to 20, with and without text behind it,
    // catches a decoder that looks at several bytes at a time and mishandles a border or the end.
    for (std::size_t split = 0; split <= alphabet.size(); ++split) {
        for (const std::string& tail : {std::string(), alphabet}) {
            const std::string head = alphabet.substr(0, split);
            for (const auto& [bytes, text] : cases) {
                EXPECT_EQ(SharedString::Decode(head + bytes + tail).View(), head + text + tail);
            }
        }
    }
}

TEST(SharedString, TextsOfAZoneOutliveItAndEachOtherOnAnyThread) {
    std::vector<std::pair<SharedString, std::string>> kept;
    {
        SharedString::Zone zone;
        for (int i = 0; i < 300; ++i) {
            // Lengths run past what the zone takes; every fifth text needs repairing.
            std::string bytes;
            for (int j = 0; j < i % 150; ++j) bytes += static_cast<char>('a' + (i + j) % 26);
            if (i % 5 == 0) bytes += "\xFF";
            SharedString text = zone.Decode(bytes);
            ASSERT_EQ(text.View(), SharedString::Decode(bytes).View());
            // Some go at once while the zone still fills, and some are kept twice.
            if (i % 3 == 0) continue;
            // Here the repaired text is stored beside the copy, not the raw bytes. The comparison
            // below decodes it once more, which changes nothing in well-formed text.
            if (i % 4 == 0) kept.emplace_back(text, text.ToString());
            kept.emplace_back(std::move(text), bytes);
        }
    }
    std::vector<SharedString> elsewhere;
    for (std::size_t i = 0; i < kept.size(); i += 2) elsewhere.push_back(std::move(kept[i].first));
    // The zone is gone by now, and half of the texts go away with the thread. The others, partly
    // copies of the same texts, must not notice.
    std::thread([gone = std::move(elsewhere)] {}).join();

    // Counting starts at 1 because the even entries have been moved from.
    for (std::size_t i = 1; i < kept.size(); i += 2) {
        EXPECT_EQ(kept[i].first.View(), SharedString::Decode(kept[i].second).View());
    }
}

TEST(ValueList, EditsPackedAndBoxedElementsAlike) {
    for (const ValueKind kind : {ValueKind::Int32, ValueKind::Any}) {
        // Both kinds go through the same states: 1 -9 2 3 4, then 1 -9 4, then 1 -9 4 7, then 8 -9
        // 4 7, and last 8 -9 7. Remove takes a value, not an index, so its second call finds no 4.
        // RemoveRange(2, 2) then fails, as index 2 is the last one.
        const ValueListPtr list = ValueList::ListOf(kind, {1, 2, 3, 4});
        list->Insert(1, -9);
        list->RemoveRange(2, 2);
        list->Add(7);
        list->Set(0, 8);
        EXPECT_TRUE(list->Remove(4));
        EXPECT_FALSE(list->Remove(4));
        EXPECT_EQ(list->ToVector<int>(), (std::vector{8, -9, 7}));
        EXPECT_RAISES(list->Get(3), ErrorKind::IndexOutOfRange);
        EXPECT_RAISES(list->Insert(-1, 0), ErrorKind::IndexOutOfRange);
        EXPECT_RAISES(list->RemoveRange(2, 2), ErrorKind::IndexOutOfRange);
    }
}

TEST(ValueList, AnArrayKeepsItsKindAndLength) {
    const ValueListPtr array = ValueList::NewArray(ValueKind::Int32, 2);
    EXPECT_RAISES(array->Set(0, 1.0), ErrorKind::InvalidCast);
    // The first element would fit, yet the array still holds two zeros at the end, so a refused
    // Assign must not have stored part of its input.
    EXPECT_RAISES(array->Assign({1, nullptr}), ErrorKind::NullValue);
    EXPECT_RAISES(array->Assign({1}), ErrorKind::NotSupported);
    EXPECT_RAISES(array->Add(1), ErrorKind::NotSupported);
    EXPECT_EQ(Dump(array), "int32[]{int32:0 int32:0}");
}

TEST(Dictionary, AgreesWithAPlainListWhileItGrowsAndShrinks) {
    // One starts on the heap, the other in the room of its own allocation, which it outgrows, drops and copies.
    for (const StringDictPtr& dictionary : {std::make_shared<StringDict>(), StringDict::WithRoom(8)}) {
        std::vector<std::pair<std::string, int>> model;
        // The fixed seed makes a failure repeatable.
        std::mt19937 random(1);
        const auto entriesOf = [](const StringDict& entries) {
            decltype(model) result;
            for (const auto& entry : entries) result.emplace_back(entry.key.View(), entry.value.As<int>());
            return result;
        };
        for (int step = 0; step < 3000; ++step) {
            const auto number = random() % 80;
            // Eighty keys of 0 to 21 characters, including the empty one, are few enough to be hit
            // again and again, so overwriting and removing known keys happen often.
            const std::string key = number == 0 ? "" : std::string(number % 20, 'k') + std::to_string(number);
            const auto known =
                std::find_if(model.begin(), model.end(), [&](const auto& entry) { return entry.first == key; });
            ASSERT_TRUE(dictionary->Query(key) == (known == model.end() ? Value() : Value(known->second)));

            // The phase changes every 500 steps: removals are two in ten while growing and nine in
            // ten while shrinking. Clear at step 1700 falls into a shrinking phase, and growth
            // starts again at 2000.
            const bool shrinking = step / 500 % 2 == 1;
            if (step == 1700) {
                dictionary->Clear();
                model.clear();
            } else if (random() % 10 < (shrinking ? 9u : 2u)) {
                ASSERT_EQ(dictionary->Remove(key), known != model.end());
                if (known != model.end()) model.erase(known);
            } else {
                dictionary->Set(key, step);
                (known == model.end() ? model.emplace_back(key, 0) : *known).second = step;
            }

            // Entries are compared in order after each step, so a fault shows at the step that
            // caused it.
            ASSERT_EQ(entriesOf(*dictionary), model);
            ASSERT_EQ(dictionary->Count(), std::ssize(model));
        }
        EXPECT_EQ(entriesOf(StringDict(*dictionary)), model);
    }
}

}  // namespace
}  // namespace pyrrin
