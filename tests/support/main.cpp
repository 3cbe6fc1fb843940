/*
 * Runs all tests in one process and keeps their state apart. Restart resets the singletons and
 * installs a console sink that files messages by severity; tests claim them with TakeMessages, and
 * after each test Isolation turns unclaimed errors into failures.
 */
#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "base/singleton.h"
#include "support/console.h"

namespace pyrrin::test {
namespace {

std::mutex messagesMutex;
std::map<Severity, std::vector<std::string>> messages;

// The fixture of every test: it starts from fresh singletons and may leave no error unclaimed.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // Comes before the check, so that errors logged while the singletons go down still count
        // against the test that caused them.
        Restart();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error on the console: " << error;
        messages.clear();
    }
};

}  // namespace

std::vector<std::string> TakeMessages(Severity severity) {
    const std::lock_guard lock(messagesMutex);
    return std::exchange(messages[severity], {});
}

void Restart() {
    ResetSingletons();
    Console::SetSink([](Severity severity, std::string_view text) {
        const std::lock_guard lock(messagesMutex);
        messages[severity].emplace_back(text);
    });
}

}  // namespace pyrrin::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new pyrrin::test::Isolation);
    // Isolation acts only after a test, so the first one needs its fresh start here.
    pyrrin::test::Restart();
    return RUN_ALL_TESTS();
}
