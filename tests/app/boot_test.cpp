/*
 * Runs the client from the command line and judges its boot by exit status and output. A test
 * packs the content it needs, may put patches under data/LocalPatch, and then starts the client.
 * What the data folder holds carries over from one run to the next, so tests that count visits
 * clear it first.
 */
#include "app/client_runner.h"
#include "support/scene.h"

namespace pyrrin {
namespace {

using testing::HasSubstr;
using testing::Not;

using Boot = test::ClientTest;

// The printed line is the marker by which a test can tell that this script, and not the usual one,
// has run.
const std::map<std::string, std::string> OTHER_GAME{
    {"scripts/game/main.lua", "print('the other game runs') class('GameRoot')"}};

TEST_F(Boot, GoesThroughBothStagesAndRemembersItsVisitsOnEveryPlatform) {
    for (const char* platform : {"desktop", "ios", "android"}) {
        // Android takes its package as a zip. It comes last in the list because the content stays
        // switched from here on.
        if (platform == std::string_view("android")) content = Pack("game.zip");
        // Starts the count again for the platform. The second run keeps the data of the first and
        // must therefore report visit 2.
        std::filesystem::remove_all(files / "data");
        for (const char* visit : {"砚池听松 1.0.0, visit 1\n", "visit 2\n"}) {
            const test::CommandResult run = Run(fmt::format("--platform {}", platform));
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_THAT(run.output, HasSubstr(visit)) << platform;
        }
    }
}

TEST_F(Boot, OnlyAnAssemblySignedWithTheClientsKeyEverRuns) {
    const std::string genuine = Pack("genuine", OTHER_GAME);
    test::RunCommand(BIN_FOLDER "/pyrrin-pack keygen --out " + files / "keys");
    Pack("forged", OTHER_GAME, files / "keys");

    const auto assembly =
        engine::Bundle::LoadFromFile(genuine + "/abs/cfg2.ab")->Load<engine::TextAsset>("cfg2")->Content();
    std::string changed(AsText(assembly));
    // Flips one bit in the middle and leaves the length as it was, so only a check of the content
    // can notice.
    changed[changed.size() / 2] ^= 1;
    const auto bundleOf = [](const std::string& bytes) {
        return std::string(AsText(test::ZipOf({{"cfg2.bytes", bytes}})));
    };

    content = Pack("package");
    // A key among the patches is of no use to a forger.
    files.Write("data/LocalPatch/public.xml", files.Read("keys/public.xml"));
    // The package comes first, while there is no patch for cfg2. It keeps its last bad bundle
    // during the second round, so a refused patch finds nothing usable behind it and the run still
    // fails.
    for (const char* place : {"package/abs/cfg2.ab", "data/LocalPatch/abs/cfg2.ab"}) {
        // In order: signed with another key, changed by one bit, a bare script without a
        // signature, and content of just two bytes.
        for (const std::string& bundle : {files.Read("forged/abs/cfg2.ab"), bundleOf(changed),
                                          bundleOf(OTHER_GAME.begin()->second), bundleOf("ab")}) {
            files.Write(place, bundle);
            const test::CommandResult run = Run();
            EXPECT_EQ(run.status, 1);
            EXPECT_THAT(run.output,
                        testing::AllOf(HasSubstr("Check cfg2/cfg2.bytes failed."), Not(HasSubstr("the other game"))));
        }
    }

    // The counterpart to the refusals: the same game under the client's own key runs as a patch,
    // although the bundle in the package is still bad.
    files.Write("data/LocalPatch/abs/cfg2.ab", files.Read("genuine/abs/cfg2.ab"));
    EXPECT_THAT(Run().output, HasSubstr("the other game runs"));
}

TEST_F(Boot, ABrokenPatchGivesWayToThePackageInBothStages) {
    test::RunCommand(BIN_FOLDER "/pyrrin-pack keygen --out " + files / "keys");
    Pack("forged", {}, files / "keys");
    // The raw string ends after the space. That makes eight bytes, three of them for the
    // character, so the error at byte 8 is the end of the text, where a value is missing.
    const std::string malformed(AsText(test::ZipOf({{"localize.json", R"({"是": )"}})));
    // Each row holds the bundle's file, the asset in it, the bytes of the patch and the error
    // expected. The rows cover a foreign signature in cfg1 and in cfg2, malformed JSON, and a file
    // that is no bundle.
    const std::tuple<const char*, const char*, std::string, const char*> patches[] = {
        {"cfg1.ab", "cfg1/cfg1.bytes", files.Read("forged/abs/cfg1.ab"), "Check cfg1/cfg1.bytes failed."},
        {"cfg2.ab", "cfg2/cfg2.bytes", files.Read("forged/abs/cfg2.ab"), "Check cfg2/cfg2.bytes failed."},
        {"localize.ab", "localize/localize.json", malformed, "localize/localize.json: malformed JSON at byte 8"},
        {"fontselections.ab", "fontselections/fontselections.json", "no bundle", "bundle fontselections"},
    };
    for (const auto& [bundle, path, bytes, error] : patches) {
        // Removes the patch of the row before and the visit count, so that visit 1 shows a full
        // boot from the package.
        std::filesystem::remove_all(files / "data");
        files.Write(fmt::format("data/LocalPatch/abs/{}", bundle), bytes);
        EXPECT_THAT(
            Run().output,
            testing::AllOf(HasSubstr(error), HasSubstr(fmt::format("LocalPatch/abs/{} has no usable {}", bundle, path)),
                           HasSubstr("visit 1\n")));
    }

    // A broken package still ends the stage start.
    content = Pack("broken");
    files.Write("broken/abs/localize.ab", malformed);
    // With the patches gone, the package has nothing to give way to.
    std::filesystem::remove_all(files / "data");
    EXPECT_THAT(Run().output,
                testing::AllOf(HasSubstr("localize/localize.json: malformed JSON at byte 8"), Not(HasSubstr("visit"))));
}

TEST_F(Boot, ABuiltInKeyHoldsUnlessTheCommandLineGivesAnother) {
    // The trailing space lets the second run append an option; the shell accepts arguments after a
    // redirection.
    const std::string client = fmt::format(
        BIN_FOLDER "/pyrrin-with-sample-key --content {} --data {} --headless --fixed-step 0.1 --frames {} 2>&1 ",
        content, files / "data", FRAMES_TO_BOOT);
    EXPECT_THAT(test::RunCommand(client).output, HasSubstr("visit 1"));

    test::RunCommand(BIN_FOLDER "/pyrrin-pack keygen --out " + files / "keys");
    // The package was not signed with this new key, so the failed check shows that the option
    // replaced the built-in key.
    EXPECT_THAT(test::RunCommand(client + "--public-key " + files / "keys/public.xml").output,
                testing::AllOf(HasSubstr("Check cfg1/cfg1.bytes failed."), Not(HasSubstr("visit"))));
}

TEST_F(Boot, AScriptErrorShowsItsPlaceAndTheNextFrameRuns) {
    content = Pack("faulty",
                   {{"scripts/game/shop.lua", "\nreturn function() error('no gold') end"}, {"scripts/game/main.lua", R"(
        local buy, frames = require("shop"), 0
        class("GameRoot").Update = function()
            frames = frames + 1
            if frames == 1 then buy() else print("frame " .. frames) end
        end)"}});
    const test::CommandResult run = Run();
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, testing::ContainsRegex("shop.lua:2: no gold.*stack traceback:.*main.lua:5.*frame 2"));
}

TEST_F(Boot, DefinitionsReachTheScriptsWrittenInEitherForm) {
    content = Pack("defined", {{"scripts/game/main.lua",
                                "print('defined ' .. Properties.I:GetProperty('apart') .. "
                                "Properties.I:GetProperty('together')) class('GameRoot')"}});
    // One definition has a space after -D and the other has none. The script joins the values 1
    // and 2, so 12 appears only if both arrived.
    const test::CommandResult run = Run("-D apart=1 -Dtogether=2");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("defined 12"));
}

TEST_F(Boot, MistakesOnTheCommandLineGetOneClearLine) {
    // The first case unsets both display variables, so that the run without --headless finds no
    // screen even on a desktop. The others give Android a package that is no zip, a folder that
    // holds no package, a key file that does not exist, and a definition without a value.
    const std::pair<std::string, const char*> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY " + Client(), "run with --headless"},
        {Client() + " --headless --platform android", "package zip"},
        {Client() + " --headless --content " + files.Path(), "is not a package"},
        {Client() + " --headless --public-key missing.xml", "missing.xml"},
        {Client() + " --headless -Dnothing", "-Dnothing格式错误"},
    };
    for (const auto& [command, advice] : cases) {
        const test::CommandResult run = test::RunCommand(command + " 2>&1");
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, HasSubstr(advice));
    }
}

}  // namespace
}  // namespace pyrrin
