/*
 * Feeds a key-value store from text, command lines and dictionaries, and reads it back by keys
 * that ignore case. The loading tests look at what is stored after good, broken and repeated
 * entries. The last test shows how a typed getter chooses between a stored value, the defaults
 * behind it and the caller's fallback.
 */
#include "services/text/properties.h"

#include <gmock/gmock.h>

#include "platform/command_line.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

TEST(Properties, ReadsSeparatorsAndEscapes) {
    // Only the first separator ends the key, so "a=:b" has the value ":b". A lone carriage return
    // ends a line, and the later of two equal keys wins.
    const std::array<const char*, 3> cases[] = {
        {"a = b", "a", "b"},
        {"a:b", "a", "b"},
        {"a \t b c", "a", "b c"},
        {"a  ==b", "a", "=b"},
        {"a=:b", "a", ":b"},
        {"lonely", "lonely", ""},
        {"!x=1", "!x", "1"},
        {R"(a\=b=c)", "a=b", "c"},
        {R"(a\\=\\\t)", "a\\", "\\\t"},
        {"Key=1\rKEY=2", "key", "2"},
        {"  # a=1\n\na=2", "a", "2"},
        {R"(键=\u0041\ud83d\uDE00)", "键", "A😀"},
    };
    for (const auto& [text, key, value] : cases) {
        Properties properties;
        properties.LoadFromText(text);
        EXPECT_EQ(properties.GetProperty(key), value) << text;
    }
}

TEST(Properties, ABadEscapeEndsTheLoadAndKeepsEarlierLines) {
    // The first escape has a digit that is not hex. The others run out of characters although more
    // text follows, because an escape cannot reach past its line.
    const std::pair<std::string, ErrorKind> cases[] = {{R"(b=\u00G0)", ErrorKind::InvalidArgument},
                                                       {R"(b=\u004)", ErrorKind::IndexOutOfRange},
                                                       {R"(b=x\)", ErrorKind::IndexOutOfRange}};
    for (const auto& bad : cases) {
        Properties properties;
        EXPECT_RAISES(properties.LoadFromText("a=1\n" + bad.first + "\nc=3"), bad.second);
        EXPECT_TRUE(properties.Contains("a"));
        EXPECT_FALSE(properties.Contains("c"));
    }
}

TEST(Properties, TakesDefinitionsAndHandsOnOtherArguments) {
    Properties properties;
    std::vector<std::string> others;
    // Moving the index forward skips "-Dx=2", so x stays 1. Moving it back by five has no effect,
    // or arguments would be seen twice.
    properties.LoadFromCommandLine("-Dx=1  --skip -Dx=2 -dz=1 -Dy=a=b", [&](std::span<const std::string> args, int& i) {
        others.push_back(args[i]);
        i += args[i] == "--skip" ? 1 : -5;
    });
    EXPECT_THAT(others, testing::ElementsAre("--skip", "-dz=1"));
    EXPECT_EQ(properties.GetPropertyInt("x", 0), 1);
    EXPECT_EQ(properties.GetProperty("y"), "a=b");

    CommandLine::I().arguments = {"program", "-D", "apart=a b", "-Dtogether=c"};
    properties.LoadFromCommandLine();
    EXPECT_EQ(properties.GetProperty("apart"), "a b");
    EXPECT_EQ(properties.GetProperty("together"), "c");

    // An empty value is refused here, though the text "lonely" loads as one.
    for (const std::string bad : {"-Dkey", "-Dkey=", "-D=value", "-D"}) {
        CommandLine::I().arguments = {"program", bad};
        EXPECT_RAISES(properties.LoadFromCommandLine(), ErrorKind::NumberFormat, bad + "格式错误");
    }
}

TEST(Properties, TypedGettersGiveTheDefaultOnlyForWhatIsNotStored) {
    Properties defaults;
    defaults.ImportDbase(Dbase::New({{"n", -7}, {"is_test", true}}).get());
    // The second import leaves the n that is already there.
    defaults.ImportDbase2(Dbase::New({{"n", 1}, {"word", "yes"}}).get());
    Properties properties(&defaults);
    EXPECT_TRUE(properties.IsTest());
    EXPECT_EQ(properties.GetPropertyInt("N", 0), -7);
    EXPECT_RAISES(properties.GetPropertyBoolean("word", true), ErrorKind::NumberFormat);
    EXPECT_RAISES(properties.GetPropertyInt("word", 1), ErrorKind::NumberFormat);

    // Returns the value seen until now, which came from the defaults. The stored null then hides
    // that -7, so the getter gives its fallback of 5.
    EXPECT_EQ(properties.SetProperty("n", std::nullopt), "-7");
    EXPECT_TRUE(properties.Contains("n"));
    EXPECT_EQ(properties.GetPropertyInt("n", 5), 5);
}

}  // namespace
}  // namespace pyrrin
