/*
 * Checks the one-line text made of nested values, both directly and through a format string.
 * Containers are written by going into their elements, so one that holds itself has to raise.
 */
#include "services/text/pretty_print.h"

#include "data/dbase.h"
#include "data/value_list.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

std::string Printed(const Value& value) {
    return PrettyFormater::Instance.Format("PrettyFormater", value);
}

TEST(PrettyPrint, WritesEveryShapeOnOneLine) {
    // Quotes and backslashes inside a string are not escaped, while a space character is written
    // as its hex code.
    const std::pair<Value, const char*> cases[] = {
        {ValueList::ArrayOf<Value>({1, true, nullptr, "a\"b\\"}), R"({{ 1, true, null, "a\"b\" }})"},
        {ValueList::ArrayOf<char16_t>({u'剑', u'\t', u' ', u'\'', 0}), R"({{ '剑', '\t', '\x20', '\'', '\x0' }})"},
        {ValueList::NewList(), "{{  }}"},
        {Dbase::New({{"a", 1}, {"b", Dbase::New()}}), R"({{{{ "a", 1 }}, {{ "b", {{}} }}}})"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Printed(value), text);
    // 255 is ff in hex, padded on the left to width three.
    EXPECT_EQ(PrettyFormater::Instance.FormatWith("{0:PrettyFormater} {0} {1,3:x}", std::vector<Value>{"s", 255}),
              "\"s\" s  ff");
}

TEST(PrettyPrint, ACycleRaises) {
    const DbasePtr record = Dbase::New();
    record->Set("self", record);
    EXPECT_RAISES(Printed(record), ErrorKind::BadData);
    // Breaks the cycle, so that the record no longer keeps itself alive.
    record->Clear();
}

}  // namespace
}  // namespace pyrrin
