/*
 * Runs the codec comparison of TestRecordCodecs once on a small record and checks its console
 * output line by line. Timings vary from run to run, so just the label and the ending of each line
 * are compared.
 */
#include "data/test_record_codecs.h"

#include <gtest/gtest.h>

#include "data/json.h"
#include "support/errors.h"
#include "support/values.h"

namespace pyrrin {
namespace {

using namespace test;

TEST(TestRecordCodecs, PrintsOneLinePerCodecAndLeavesTheJsonSettingAlone) {
    // This is set beforehand so that the last check can tell whether the run, which also goes
    // through Json, put the default back.
    Json::SetDefaultObjectType(Json::ObjectType::Record);
    testing::internal::CaptureStdout();
    TestRecordCodecs::Test(Dbase::New({{"level", std::int64_t{5}}}), 1);
    const std::string output = testing::internal::GetCapturedStdout();

    const std::pair<std::string, const char*> expected[] = {
        {"ser.dbase.binary:", " 11bytes"}, {"ser.dbase.binary.sharestring:", " 12bytes"},
        {"ser.dbase.json:", " 11bytes"},   {"ser.dbase.jsontext:", " 12bytes"},
        {"deser.dbase.binary:", "us"},     {"deser.dbase.binary.sharestring:", "us"},
        {"deser.dbase.json:", "us"},       {"deser.dbase.jsontext:", "us"},
    };
    const auto lines = SplitLines(output);
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The label fills a column of 35 characters, and the padding is trimmed before comparing.
        EXPECT_EQ(TrimEnd(lines[i].substr(0, 35)), expected[i].first);
        EXPECT_TRUE(lines[i].ends_with(expected[i].second)) << lines[i];
    }
    EXPECT_EQ(Json::DefaultObjectType(), Json::ObjectType::Record);
    EXPECT_RAISES(TestRecordCodecs::Test(Dbase::New(), 0), ErrorKind::InvalidArgument);
}

}  // namespace
}  // namespace pyrrin
