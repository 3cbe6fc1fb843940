/*
 * Checks which entries LogMgr passes on, to which console channel and with what text. The tests
 * log through the singleton and then take the messages of a severity, comparing the whole list, so
 * an entry too many fails as well as a missing one. Settings, global or registered for a tag,
 * decide what is recorded.
 */
#include "log/log_mgr.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/call_stack.h"
#include "support/allocations.h"
#include "support/console.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using testing::ElementsAre;

// Without arguments the text is not treated as a format, so "{0} stays" survives. An inserted
// argument is not formatted again, and {0,-3} pads 7 on the right to three columns.
TEST(LogMgr, EntriesReachTheChannelOfTheirLevel) {
    LogMgr& log = LogMgr::I();
    log.Debug("hidden");
    log.Info(nullptr);
    log.Info("{0} stays");
    log.Warning("{0,-3}|{1}", 7, "{0}");
    log.Error(LogTag{"Shop"}, "no item {0}", 5);
    // Only the complete colour code becomes a tag, which is closed before the stack. The other
    // sequence and the unfinished one pass through unchanged.
    log.Error("\x1b[32mgreen\x1b[K \x1b[3");
    log.Exception(Error(ErrorKind::Io, "disk"));
    log.LogConsole(LogLevel::INFO, "to no device");

    EXPECT_THAT(test::TakeMessages(Severity::Info), ElementsAre("(null)", "{0} stays"));
    EXPECT_THAT(test::TakeWarnings(), ElementsAre("7  |{0}"));
    EXPECT_THAT(
        test::TakeErrors(),
        ElementsAre("[Shop]no item 5",
                    testing::StartsWith("<color=red><color=green>green\x1b[K \x1b[3</color>\r\n  at "), "Io: disk"));
    // Write formats even with no arguments, unlike Info above, so {0} has nothing to refer to.
    EXPECT_RAISES(log.Write(LogLevel::INFO, LogTag{"Shop"}, "{0}", FormatArgs()), ErrorKind::NumberFormat);
}

/// Gives the stack of its own caller.
[[gnu::noinline]] std::string LogAnErrorAndTellWhoCalled() {
    // Must not be inlined: it needs a frame of its own for the return address to lie in the
    // caller.
    LogMgr::I().Error("here");
    return CallStackTextFrom(__builtin_return_address(0));
}

TEST(LogMgr, AMarkedEntrysStackStartsAtItsCaller) {
    const std::string callers = LogAnErrorAndTellWhoCalled();
    const std::vector<std::string> errors = test::TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    const std::string stack = errors[0].substr(errors[0].find("\r\n") + 2);
    // One frame within the function that logged, then the same callers.
    const std::size_t firstLine = stack.find('\n');
    // The first lines differ, as they lie in different places, so the comparison takes the second
    // line of the entry's stack and the first of the caller's.
    EXPECT_EQ(stack.substr(firstLine + 1, callers.find('\n')), callers.substr(0, callers.find('\n')));
    EXPECT_EQ(stack.substr(0, stack.find('+')), "  at test_log");
}

TEST(LogMgr, ATagsOwnSettingDecidesForIt) {
    LogMgr& log = LogMgr::I();
    const auto verbose = std::make_shared<LogSetting>();
    verbose->SetLevel(LogLevel::ALL);
    verbose->BindDevice(1, std::make_shared<ConsoleLogDevice>(false));
    EXPECT_RAISES(verbose->UnbindDevice(2), ErrorKind::IndexOutOfRange);
    log.RegisterSettingOfType("Net", verbose);
    // The global level is turned off after "Net" has its own setting, so whatever still appears
    // must come through that one. "net" does not match it, as tags are case-sensitive.
    log.GSetting()->SetLevel(LogLevel::OFF);

    log.Debug(LogTag{"Net"}, "shown");
    log.Error(LogTag{"net"}, "another tag");
    log.Exception(Error(ErrorKind::Io, "off"));
    log.UnregisterSettingOfType("Net");
    log.Debug(LogTag{"Net"}, "global again");
    EXPECT_THAT(test::TakeMessages(Severity::Info), ElementsAre("[Net]shown"));
}

// Locals and `this` appear only once they are set, and `this` comes first although it is set
// later.
TEST(LogMgr, AScriptsErrorShowsWhereItHappened) {
    TracedError error("no gold", "shop.lua:3");
    error.localInfo = "price = 5";
    LogMgr::I().Exception(error);
    error.thisInfo = "Shop";
    LogMgr::I().Exception(error);
    EXPECT_THAT(test::TakeErrors(), ElementsAre("no gold\nLocal Variables:\nprice = 5\nshop.lua:3\n",
                                                "no gold\nthis:Shop\nLocal Variables:\nprice = 5\nshop.lua:3\n"));
}

// Formatting would throw, and copying either long text into a std::string would allocate, so a
// count of zero shows that neither happens before the level is checked.
TEST(LogMgr, AnEntryThatIsNotRecordedIsNotFormatted) {
    struct Costly {
        std::string ToString() const { throw std::logic_error("formatted"); }
    };
    LogMgr& log = LogMgr::I();
    const auto logBelowTheLevel = [&] {
        log.Debug("a format too long for a small string {0}", Costly());
        log.Debug(LogTag{"a tag too long for a small string"}, Costly());
    };
    EXPECT_EQ(test::AllocationsOf(logBelowTheLevel).count, 0u);
}

// Both levels let warnings through, and "Net" switches between the global setting and none. So
// whatever the timing, each of the 2000 entries must arrive exactly once.
TEST(LogMgr, SettingsMayChangeWhileOtherThreadsLog) {
    LogMgr& log = LogMgr::I();
    std::jthread writer([&] {
        for (int i = 0; i < 2000; ++i) log.Warning(LogTag{"Net"}, "entry {0}", i);
    });
    for (int i = 0; i < 2000; ++i) {
        log.GSetting()->BindDevice(0, std::make_shared<ConsoleLogDevice>(false));
        log.GSetting()->SetLevel(i % 2 == 0 ? LogLevel::ALL : LogLevel::INFO);
        log.RegisterSettingOfType("Net", i % 2 == 0 ? log.GSetting() : nullptr);
    }
    writer.join();
    EXPECT_EQ(test::TakeWarnings().size(), 2000u);
}

}  // namespace
}  // namespace pyrrin
