/*
 * Covers language tables, font choice and the small text and number helpers. Localize loads its
 * tables from the bundles localize and fontselections, then answers lookups by language and falls
 * back to the key itself or to a default font. The UCSUtil tests are tables of exact results,
 * including zero, negative and overflowing input.
 */
#include "data/json.h"
#include "resources/text/localize.h"
#include "resources/text/ucs_util.h"
#include "support/canvas.h"
#include "support/console.h"
#include "support/content.h"
#include "support/errors.h"
#include "support/values.h"

namespace pyrrin::test {
namespace {

TEST(Localize, CountsAsLoadedOnlyAfterSuccess) {
    Content content;
    content.AddBundle("localize", {{"localize.json", R"({"是": {"en": "yes"}})"}});
    // The unfinished JSON makes loading raise, and the state must then still read as not loaded.
    content.AddBundle("fontselections", {{"fontselections.json", "{"}});
    EXPECT_EQ(Localize::GetString("是"), "是");
    EXPECT_RAISES(Localize::LoadLocalizeCfgs(), ErrorKind::BadData);
    EXPECT_FALSE(Localize::IsLoadResource());

    Restart();
    content.Install();
    // A bundle without the expected JSON is no failure, unlike the broken one before the restart.
    content.AddBundle("fontselections", {{"other.json", ""}});
    Localize::LoadLocalizeCfgs();
    EXPECT_TRUE(Localize::IsLoadResource());
    EXPECT_EQ(Localize::GetString("是"), "是");
    const Localize::LocalizeHandler english{"en", Localize::localizeInfo()};
    EXPECT_EQ(english.GetString("是"), "yes");
    EXPECT_EQ(english.GetString("否"), "否");
}

TEST(Localize, PicksFontsByTheSelections) {
    Content content;
    content.AddBundle("localize", {{"localize.json", "{}"}});
    // The selection tw finds the font MY_Tw despite the case. The other languages fall back:
    // absent names no font, 1 is not a string, and de has no entry.
    content.AddBundle("fontselections", {{"fontselections.json", R"({"cn": "tw", "en": "absent", "fr": 1})"}});
    Localize::LoadLocalizeCfgs();
    // The text asset named MY and the null pointer must be passed over when fonts are collected.
    const std::vector<engine::AssetPtr> assets{
        std::make_shared<test::FixedFont>("MY"), std::make_shared<test::FixedFont>("MY_Tw"),
        std::make_shared<test::FixedFont>("Other"), std::make_shared<engine::TextAsset>("MY", Bytes()), nullptr};
    Localize::LoadAllFont(assets);
    EXPECT_EQ(Localize::GetLanguageFont(), assets[1]);
    for (const char* language : {"en", "fr", "de"}) {
        EXPECT_EQ(Localize::GetLanguageFont(language), engine::Font::BuiltIn() ? engine::Font::BuiltIn() : assets[0]);
    }
    EXPECT_RAISES(Localize::LoadAllFont(assets), ErrorKind::InvalidArgument);
}

TEST(Localize, TranslateCopiesRecordsAndSharesLists) {
    const auto record = Json::ParseAs<DbasePtr>(R"({"inner": {"a": "b"}, "list": ["c"], "n": 1})");
    const DbasePtr copy = Localize::Translate(*record);
    EXPECT_EQ(Dump(copy), Dump(record));
    // The nested record is a new object while the list is the same one, so a later change to the
    // list shows in both records.
    EXPECT_NE(copy->Query("inner"), record->Query("inner"));
    EXPECT_EQ(copy->Query("list"), record->Query("list"));
    EXPECT_RAISES(Localize::Translate(*NestedRecords(300)), ErrorKind::BadData);
}

TEST(UCSUtil, Texts) {
    // Division cuts toward zero, so -65 seconds give -1 minutes and -5 seconds. For countdowns,
    // 3725 is 1 hour, 2 minutes and 5 seconds. With true, leading zero parts vanish together with
    // the text after them, but zeros after the first used part stay, as in 86405, a day and 5
    // seconds. Numbers from 10000 up are divided: 123456 becomes 12.3万. G3 keeps three significant
    // digits and writes no exponent, hence 1230.
    const std::pair<std::string, std::string> cases[] = {
        {UCSUtil::GetFormatTime(0), "00:00"},
        {UCSUtil::GetFormatTime(3599), "59:59"},
        {UCSUtil::GetFormatTime(3600), "01:00:00"},
        {UCSUtil::GetFormatTime(360000), "100:00:00"},
        {UCSUtil::GetFormatTime(-65), "-1:-5"},
        {UCSUtil::GetFormatTime2(59), "00:00:59"},
        {UCSUtil::GetIntString(std::vector{INT32_MIN, 0, 7}, ',', 0), "-2147483648,,7"},
        {UCSUtil::FormatCountdown(3725, true, "dd天HH时mm分ss秒"), "01时02分05秒"},
        {UCSUtil::FormatCountdown(3725, "dd天HH时mm分ss秒"), "0天01时02分05秒"},
        {UCSUtil::FormatCountdown(86405, true, "d-H:mm:ss"), "1-0:00:05"},
        {UCSUtil::FormatCountdown(-5, true, "d-H:mm:ss"), "00"},
        {UCSUtil::FormatCountdown(5, true, "<H时>"), "<"},
        {UCSUtil::GetFormatNumber(9999, "0.#"), "9999"},
        {UCSUtil::GetFormatNumber(123456, "0.#"), "12.3万"},
        {UCSUtil::GetFormatNumber(100000000, "F1"), "1.0亿"},
        {UCSUtil::QFormat(1234.5, "G3"), "1230"},
        {UCSUtil::QFormat(0.00001, "G3"), "0"},
        {UCSUtil::Convert2ChineseNumber(20) + UCSUtil::Convert2ChineseNumber(21) + UCSUtil::SingleNumToWord(-1),
         "二十21-1"},
        {UCSUtil::Convert2ChineseWeekDesc(0) + UCSUtil::Convert2ChineseWeekDesc(7) +
             UCSUtil::Convert2ChineseWeekDesc(8),
         "日"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_RAISES(UCSUtil::GetIntString(std::vector{1, 2}, ':', 32), ErrorKind::IndexOutOfRange);
}

TEST(UCSUtil, Arithmetic) {
    // The result is the first argument times the second, divided by the third. Here the product is
    // 150 billion, too large for 32 bits.
    EXPECT_EQ(UCSUtil::GetInt64Value(3'000'000'000, 50, 100), 1'500'000'000);
    // The product does not fit into 64 bits although the result does, so it has to be formed
    // without losing the high part. When the result itself does not fit, as with INT64_MAX * 3 /
    // 2, the call raises.
    EXPECT_EQ(UCSUtil::GetInt64Value(INT64_MIN, 3, 4), INT64_MIN / 4 * 3);
    EXPECT_EQ(UCSUtil::GetInt64Value(-7, 1, 2), -3);
    EXPECT_EQ(UCSUtil::GetInt64Value(3'000'000'000, 50, 0), 0);
    EXPECT_RAISES(UCSUtil::GetInt64Value(INT64_MAX, 3, 2), ErrorKind::Overflow);
    // Rounds up, although 4 is nearer to 5.
    EXPECT_EQ(UCSUtil::NearestPowerOfTwo(5), 8);
    EXPECT_EQ(UCSUtil::GetPowerOfTwo(1), 1);
    EXPECT_EQ(UCSUtil::GetPowerOfTwo(3), 3);
}

}  // namespace
}  // namespace pyrrin::test
