#include <gmock/gmock.h>

#include "support/console.h"
#include "support/script.h"

namespace pyrrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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

TEST(LogBindings, ACaughtErrorCanBeLogged) {
    EXPECT_TRUE(test::Script().Runs(R"lua(
        local _, problem = pcall(error, "sold out")
        LogMgr.I:Exception(problem)
        LogMgr.I:Exception(class("Shop"), problem)
    )lua"));
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("sold out"), HasSubstr("sold out")));
}

}  // namespace
}  // namespace pyrrin
