/*
 * Pins two CSV dialects with tables of text and expected rows. The raw one leaves quotes and
 * escapes in the cells, while the standard one decodes them and raises when rows differ in width.
 */
#include "services/text/csv.h"

#include "support/console.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using Case = std::pair<std::string_view, CsvTable>;

TEST(Csv, TheRawDialectKeepsQuotesAndEscapes) {
    // A backslash outside quotes does not protect a comma here, and a blank line still gives a row
    // with one empty cell.
    const Case cases[] = {
        {R"(a, "b,c" ,d)", {{"a", R"("b,c")", "d"}}},
        {R"("x""y")", {{R"("x\"y")"}}},
        {R"("a\"b\\",c)", {{R"("a\"b\\")", "c"}}},
        {"\"a,b\r\nc\",d", {{"\"a,b\nc\"", "d"}}},
        {"\xEF\xBB\xBF #x,1\nx,#1\n\na\\,b\n\"open", {{"x", "#1"}, {""}, {"a\\", "b"}, {"\"open"}}},
    };
    for (const auto& [text, table] : cases) EXPECT_EQ(CsvHelper::TryParse(ToBytes(text)), table);

    // The logged error has to be taken, since one left behind fails the test.
    EXPECT_EQ(CsvHelper::TryParse(std::nullopt), std::nullopt);
    EXPECT_EQ(test::TakeErrors().size(), 1u);
}

TEST(Csv, TheStandardDialectDecodesAndChecksTheFieldCount) {
    // An unclosed quote ends with its line.
    const Case cases[] = {
        {R"(a, "b,c" ,"x""y")", {{"a", "b,c", "x\"y"}}},
        {R"(a\nb,\q\\,\,z\)", {{"a\nb", "q\\", "", "z\\"}}},
        {"\"a,b\n  \n # note\nc", {{"a,b"}, {"c"}}},
    };
    for (const auto& [text, table] : cases) EXPECT_EQ(CsvStandard(text).ReadWhole(), table);
    EXPECT_RAISES(CsvStandard("1,2,3\n4,5,6\n7,8").ReadWhole(), ErrorKind::BadData, "字段数量不一致");
}

}  // namespace
}  // namespace pyrrin
