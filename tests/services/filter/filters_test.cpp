/*
 * Checks a literal word filter and a regular-expression filter by loading words, then comparing
 * masked text and yes-or-no answers with fixed results. Apart from one test with a filter of its
 * own, the filters are shared instances reached through I(), so words loaded by one test are still
 * there when the next begins. A test therefore loads its own words before it relies on them.
 */
#include "data/value_list.h"
#include "services/filter/regex_filter.h"
#include "services/filter/word_filter.h"
#include "support/chinese_words.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin {
namespace {

void SetPatterns(const std::vector<std::string>& words) {
    RegexFilter::I().UpdateRegexWords(ValueList::ArrayOf(words));
}

TEST(WordFilter, MasksTheLongestWordThroughNoise) {
    // Words, no-sense characters, text, masked text.
    const std::array<std::string, 4> cases[] = {
        {"ab\nabc", "", "xABCx", "x***x"},
        {"[list]\n abc \n", "-", "-a-b c-", "-*****-"},
        {"abc", "", "a bc [list]", "a bc [list]"},
        {"ABC", "", "ABC abc", "ABC abc"},
        {"你好", "", "你a好", "***"},
        {"ab\nbcd", "-", "a-bcd", "***cd"},
        {"b\n坏\néa", "-", "aB坏 É-A é", "a** *** é"},
        {"😀", "", "a😀砚池听松", "a******"},
    };
    // A mask covers the noise inside a match and the scan resumes behind it: with the words ab and
    // bcd, "a-bcd" gives "***cd", because the b is already used up and bcd can no longer match. In
    // the last row five characters follow the a but six stars come out, as the emoji counts as
    // two.
    for (const auto& [words, noSense, text, masked] : cases) {
        WordFilter::I().LoadBanWords(words, noSense);
        EXPECT_EQ(WordFilter::I().FiltrateSensitiveWord(text), masked);
        EXPECT_EQ(WordFilter::I().HasntSensitiveWord(text), text == masked);
    }
}

TEST(WordFilter, RefusesEverythingUntilLoadedAndSurvivesAFailedLoad) {
    WordFilter filter;
    EXPECT_EQ(filter.FiltrateSensitiveWord("hello"), "****");
    EXPECT_FALSE(filter.HasntSensitiveWord("hello"));
    EXPECT_FALSE(filter.HasntGameBandWord("hello"));

    filter.LoadBanNameWords("admin");
    // The failed load must leave the earlier names in force, so "admin" is still found in
    // "TheAdmin", whatever its case.
    EXPECT_RAISES(filter.LoadBanNameWords(std::nullopt), ErrorKind::NullValue);
    EXPECT_FALSE(filter.HasntGameBandWord("TheAdmin"));
    EXPECT_TRUE(filter.HasntGameBandWord("砚池"));
}

TEST(WordFilter, TheListToolsDropRedundantLines) {
    const test::TempFolder folder;
    // The first tool trims lines and drops blank and repeated ones. The second also drops abc,
    // since any text holding it already holds b, and keeps the space before xyz.
    const std::string source = folder.Write("source", "abc\nb\n\n xyz\nb\n");
    WordFilter::MinWordText(source, folder / "unique");
    WordFilter::MinWordText2(source, folder / "minimal");
    EXPECT_EQ(folder.Read("unique"), "\uFEFFabc\nb\nxyz");
    EXPECT_EQ(folder.Read("minimal"), "\uFEFFb\n xyz");
}

TEST(Filters, BothTakeFiftyThousandWords) {
    const std::vector<std::string> words = test::ChineseWords(50000, 1);
    FTree tree;
    for (const std::string& word : words) tree.InsertWord(word);
    SetPatterns(words);
    for (const std::string& word : {words.front(), words.back()}) {
        EXPECT_FALSE(tree.Validate("<" + word + ">"));
        EXPECT_FALSE(RegexFilter::I().HasntSensitiveWord("<" + word + ">"));
    }
    EXPECT_TRUE(tree.Validate("一 word"));
    EXPECT_TRUE(RegexFilter::I().HasntSensitiveWord("一 word"));
}

TEST(Filters, AVeryLongWordDoesNotOverflowTheStack) {
    // Code that recursed once per character would go 300,001 levels deep here, whether matching or
    // tearing the tree down.
    const std::string word = "b" + std::string(300000, 'a');
    FTree tree;
    tree.InsertWord(word);
    EXPECT_FALSE(tree.Validate(word));
    SetPatterns({word});
    EXPECT_EQ(RegexFilter::I().FiltrateSensitiveWord(word), "****");
}

TEST(RegexFilter, WordsArePatternsAndChangesTakeEffect) {
    RegexFilter& filter = RegexFilter::I();
    EXPECT_EQ(filter.FiltrateSensitiveWord(std::nullopt), std::nullopt);
    SetPatterns({"bäd", "", "wor.d"});
    EXPECT_EQ(filter.GetPattern(), "bäd|wor.d");
    EXPECT_EQ(filter.FiltrateSensitiveWord("BÄD wor你d"), "**** ****");
    filter.SetRegexOption(0);
    EXPECT_TRUE(filter.HasntSensitiveWord("BÄD"));
    SetPatterns({"", ""});
    EXPECT_EQ(filter.FiltrateSensitiveWord("bäd"), "bäd");
    // The empty alternative is tried first, then a real match at the same place. On "aa" that
    // makes five matches, empty, a, empty, a, empty, and four stars for each give twenty.
    SetPatterns({"|a"});
    EXPECT_EQ(filter.FiltrateSensitiveWord("aa"), std::string(20, '*'));
}

TEST(RegexFilter, ABadPatternOrAnExhaustedLimitIsAnErrorAndNeverClean) {
    SetPatterns({"(open"});
    EXPECT_RAISES(RegexFilter::I().HasntSensitiveWord("x"), ErrorKind::InvalidArgument);
    // Nested repeats make the matcher try the many ways to split forty letters before the "!"
    // defeats the $. Running out of steps must raise an error, because "no match" would let the
    // text pass.
    SetPatterns({"(*LIMIT_MATCH=1000)(a+)+$"});
    EXPECT_RAISES(RegexFilter::I().HasntSensitiveWord(std::string(40, 'a') + "!"), ErrorKind::InvalidOperation);
    EXPECT_RAISES(RegexFilter::I().FiltrateSensitiveWord(std::string(40, 'a') + "!"), ErrorKind::InvalidOperation);
}

TEST(RegexFilter, ANewCreatorServesOnceTheHolderIsDropped) {
    SetPatterns({"bad"});
    EXPECT_FALSE(RegexFilter::I().HasntSensitiveWord("bad"));
    // Registering a creator does not touch the expression already held, so "bad" is still refused.
    // Once the holder is dropped, this creator supplies null and the same text passes.
    RegexFilter::AddThreadingRegexCreator("off", [](RegexFilter&) { return nullptr; });
    EXPECT_FALSE(RegexFilter::I().HasntSensitiveWord("bad"));
    RegexFilter::I().ClearThreadingRegexOnPatternChanged();
    EXPECT_TRUE(RegexFilter::I().HasntSensitiveWord("bad"));
    EXPECT_RAISES(RegexFilter::AddThreadingRegexCreator("off", nullptr), ErrorKind::InvalidArgument);
}

}  // namespace
}  // namespace pyrrin
