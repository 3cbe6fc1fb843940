/*
 * Sets the data path, platform and screen size from C++ and checks that a script reads the same
 * values, then writes, reads and deletes a string preference.
 */
#include "engine/app/screen.h"
#include "platform/environment.h"
#include "support/script.h"
#include "support/temp_folder.h"

namespace pyrrin {
namespace {

TEST(ApplicationBindings, ScriptsSeeTheScreenPathsAndPreferences) {
    const test::TempFolder folder;
    Environment::I().persistentDataPath = folder.Path();
    Environment::I().kind = PlatformKind::Ios;
    engine::Screen::SetSize(300, 500);
    test::Script lua;
    EXPECT_EQ(lua.Eval<std::string>("Application.PersistentDataPath"), folder.Path());
    // The first GetString expects no stored "server" value, so it falls back to its second
    // argument, "none". The key is deleted at the end.
    EXPECT_TRUE(lua.Runs(R"(
        equal(Screen.Width, 300); equal(Screen.Height, 500)
        equal(Application.Platform, PlatformKind.Ios)
        equal(Preferences.I:GetString("server", "none"), "none")
        Preferences.I:SetString("server", "east"); equal(Preferences.I:GetString("server"), "east")
        Preferences.I:DeleteKey("server"); equal(Preferences.I:HasKey("server"), false)
    )"));
}

}  // namespace
}  // namespace pyrrin
