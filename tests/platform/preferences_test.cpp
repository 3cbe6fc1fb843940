#include "platform/preferences.h"

#include "platform/environment.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin {
namespace {

TEST(Preferences, SurviveARestartAndAFailedWrite) {
    const test::TempFolder folder;
    Environment::I().persistentDataPath = folder / "data";
    Preferences::I().SetString("a \"key\"", "two\nlines\\ 你");
    Preferences::I().SetString("gone", "");
    Preferences::I().DeleteKey("gone");

    Preferences restarted;
    EXPECT_EQ(restarted.GetString("a \"key\""), "two\nlines\\ 你");
    EXPECT_EQ(restarted.GetString("gone", "fallback"), "fallback");

    std::filesystem::remove_all(folder / "data");
    folder.Write("data", "a file in the folder's place");
    EXPECT_RAISES(restarted.SetString("new", "1"), ErrorKind::Io);
    EXPECT_FALSE(restarted.HasKey("new"));
}

}  // namespace
}  // namespace pyrrin
