#include <gmock/gmock.h>

#include "log/log_mgr.h"
#include "support/console.h"
#include "support/scene.h"
#include "support/script.h"

namespace pyrrin {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

TEST(LogBindings, MessagesFormatsAndTagsAreToldApart) {
    EXPECT_TRUE(test::Script().Runs(R"lua(
        local Shop = class("Game.Shop")
        LogMgr.I:Debug("hidden")
        LogMgr.I.GSetting.Level = LogLevel.ALL
        LogMgr.I:Debug("{0}")
        LogMgr.I:Info(nil)
        LogMgr.I:Info("{0,3}|{1:F1}|{2}", 7, 0.25, Float.New(1.5))
        LogMgr.I:Info(Shop, "no item {0}", 3)
        LogMgr.I:Info(Dbase, "{plain}")
        AssertX.CheckCondition(false, "never stops a script")
    )lua"));
    EXPECT_THAT(test::TakeMessages(Severity::Info),
                ElementsAre("{0}", "(null)", "  7|0.3|1.5", "[Shop]no item 3", "[Dbase]{plain}"));
}

TEST(LogBindings, EachLevelReachesItsChannel) {
    EXPECT_TRUE(test::Script().Runs(R"lua(
        LogMgr.I = LogMgr.I
        LogMgr.I.GSetting.Level = LogLevel.DEBUG
        LogMgr.I:Debug(Dbase, "{0} rows", 2)
        LogMgr.I:Warning("{0} left", 1)
        LogMgr.I:Error("{0} left", 0)
        LogMgr.I:Exception(class("Shop"), setmetatable({}, {__tostring = function() return "closed" end}))
    )lua"));
    EXPECT_THAT(test::TakeMessages(Severity::Info), ElementsAre("[Dbase]2 rows"));
    EXPECT_THAT(test::TakeWarnings(), ElementsAre("1 left"));
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("<color=red>0 left</color>"),
                                                ContainsRegex("^closed\n.*stack traceback:.*test.lua:7")));
}

TEST(LogBindings, AMarkedEntryShowsTheScriptsOwnStack) {
    EXPECT_TRUE(test::Script().Runs(R"lua(
        local function refuse()
            LogMgr.I:Error("{0} refused", "sale")
        end
        local function sell() refuse() end
        QuickSortX.SortX({2, 1}, function(a, b) sell(); return a - b end, true)
    )lua"));
    const std::vector<std::string> errors = test::TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], MatchesRegex("<color=red>sale refused</color>\r\n"
                                        "  at test.lua:3 in refuse\n  at test.lua:5 in sell\n"
                                        "  at test.lua:6[^\n]*\n  at test.lua:6[^\n]*"));
    EXPECT_THAT(errors[0], Not(HasSubstr("test_bindings")));
}

TEST(LogBindings, AnErrorShowsWhereItWasRaisedHoweverItGetsToTheLog) {
    constexpr std::string_view SHOP = R"lua(
        local Shop = class("Game.Shop")
        function Shop:Buy(price, token) error("sold out") end
        function buy() Shop.new():Buy(5, "secret") end
    )lua";
    const char* routes[] = {
        "buy()",
        "LogMgr.I:Exception(select(2, pcall(buy)))",
        "xpcall(function() QuickSortX.SortX({1, 2}, buy, true) end, function(e) LogMgr.I:Exception(e) end)",
        "local go = coroutine.wrap(pcall); go(function() coroutine.yield() buy() end); LogMgr.I:Exception(select(2, "
        "go()))",
        "ThreadUtil.New('', buy):Start()",
    };
    for (const char* route : routes) {
        test::Script lua;
        lua.domain.Compile(SHOP, "shop.lua").Call();
        RunLoggingErrors([&] { lua.Run(route); });
        test::Step(2);
        EXPECT_THAT(test::TakeErrors(), ElementsAre(ContainsRegex(
                                            "shop.lua:3: sold out\nthis:Game.Shop\nLocal Variables:\nprice: number 5\n"
                                            "token: string\nstack traceback:.*shop.lua:4")))
            << route;
    }
}

}  // namespace
}  // namespace pyrrin
