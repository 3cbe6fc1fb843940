/*
 * Runs the packed client as a separate process against a patch server and the sample's game
 * server, and checks how it downloads, verifies, installs and plays an update. The fixture packs
 * the game to install and a newer one with the tour added, whose bundle serves as the patch. A
 * test publishes a bundle with an MD5, plays, and looks at the output and the data folder. Runs
 * within one test share that folder, so saves and installed patches carry over.
 */
#include <future>

#include "app/client_runner.h"
#include "support/http_server.h"
#include "support/scene.h"

namespace pyrrin {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// What the newer game adds to the sample's main module: once the server has answered, a tour of the screens and a save.
constexpr std::string_view TOUR = R"(
local report = home.ShowServerStatus
function home.ShowServerStatus(text)
    report(text)
    if not text:find("traveller") then return end
    GameMain.I:StartRoutine(function()
        for _, name in ipairs(require("screens.init")) do
            navigation.Open(name)
            coroutine.yield(0.1)
            print("visited " .. name)
        end
        navigation.Close()
        local tours = LocalSave.GetInt("player", "tours") + 1
        LocalSave.SetInt("player", "tours", tours)
        print("finished tour " .. tours)
        Application.Quit()
    end)
end)";

/// The parameter is the package's name, which decides the platform.
class WholeRun : public test::ClientTest, public testing::WithParamInterface<std::string> {
protected:
    // The newer game is packed as a folder whatever the parameter is, so that its bundle can be
    // read as a plain file.
    WholeRun() {
        content = Pack(GetParam());
        const std::string main(AsText(ReadFile(SAMPLE_SOURCE "/scripts/game/main.lua")));
        Pack("newer", {{"scripts/game/main.lua", main + std::string(TOUR)}});
        newer = files.Read("newer/abs/cfg2.ab");
    }

    // The MD5 is taken from `described` and not from `bundle`, so a test can publish a bundle that
    // does not match its checksum.
    void Publish(const std::string& bundle, const std::string& described) const {
        files.Write("www/cfg2.ab.md5", test::RunCommand("md5sum " + files.Write("described", described)).output);
        files.Write("www/cfg2.ab", bundle);
    }

    /// In real time, since the servers answer in it. A game that does not quit by itself gets `frames`.
    test::CommandResult Play(const test::HttpServer& patches, int frames) const {
        return test::RunCommand(
            fmt::format("{} --headless --fail-on-error --platform {} --frames {} -Dpatch_url={} {} 2>&1", Client(),
                        GetParam().ends_with(".zip") ? "android" : "desktop", frames, patches.Url(""), serverOption));
    }

    // An upper bound for runs that the tour ends by quitting. Runs in which no tour is expected
    // last their full frame count, hence the smaller number below.
    static constexpr int FRAMES_OF_PATIENCE = 3600;
    static constexpr int FRAMES_TO_UPDATE = 360;

    const std::string serverOption = StartServer();
    const std::string patchPath = files / "data/LocalPatch/abs/cfg2.ab";
    std::string newer;
};

TEST_P(WholeRun, ACutPatchIsResumedAndItsScriptsPlaySaveAndFindTheSaveAgain) {
    Publish(newer, newer);
    // A request from the first byte goes to a peer that hangs up halfway.
    const test::RawSocket unreliable = test::RawSocket::Listen();
    // A request with a Range header is answered from the file on disk. Buffering is off so that
    // the first half reaches the client as it arrives.
    const test::HttpServer patches(files, fmt::format(R"(location = /cfg2.ab {{ proxy_buffering off;
                              if ($http_range = "") {{ proxy_pass http://127.0.0.1:{}; }} }})",
                                                      unreliable.Port()));
    // The peer needs a thread of its own because Play blocks until the client exits. It announces
    // the full length but sends half, and the connection closes when `peer` goes out of scope. The
    // file check comes before that, so it tells whether an unfinished download was already in
    // place.
    auto installedWhileCut = std::async(std::launch::async, [&] {
        const test::RawSocket peer = unreliable.Accept();
        peer.ReadRequest();
        peer.Write(AsBytes(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", newer.size(),
                                       newer.substr(0, newer.size() / 2))));
        return FileExists(patchPath);
    });

    const test::CommandResult first = Play(patches, FRAMES_OF_PATIENCE);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_FALSE(installedWhileCut.get());
    // The second request must fetch just the rest: of 1001 bytes, 500 came from the peer and 501
    // are left for the partial answer.
    EXPECT_THAT(files.Read("access.log"), HasSubstr(fmt::format(" 206 {} ", newer.size() - newer.size() / 2)));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole binary bundle.
    EXPECT_TRUE(AsText(ReadFile(patchPath)) == newer);
    EXPECT_THAT(first.output, HasSubstr("finished tour 1\n"));
    // The expected visits come from the source folder, so a screen that is missing from the list
    // in init fails here.
    for (const auto& screen : std::filesystem::directory_iterator(SAMPLE_SOURCE "/scripts/game/screens")) {
        const std::string name = screen.path().stem();
        if (name == "init") continue;
        EXPECT_THAT(first.output, HasSubstr("visited " + name + "\n"));
    }

    // With the bundle gone and its MD5 still published, another download would fail. The second
    // tour must therefore come from the installed patch, and its number from the save.
    std::filesystem::remove(files / "www/cfg2.ab");
    const test::CommandResult second = Play(patches, FRAMES_OF_PATIENCE);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_THAT(second.output, AllOf(HasSubstr("finished tour 2\n"), Not(HasSubstr("The update failed"))));
}

TEST_P(WholeRun, ATamperedPatchNeverRuns) {
    std::string assembly(
        AsText(engine::Bundle::LoadFromFile(files / "newer/abs/cfg2.ab")->Load<engine::TextAsset>("cfg2")->Content()));
    // Flips a single bit in the middle of the script package, then wraps it in a well-formed
    // bundle, so only a check of the content can notice.
    assembly[assembly.size() / 2] ^= 1;
    const std::string tampered(AsText(test::ZipOf({{"cfg2.bytes", assembly}})));
    const test::HttpServer patches(files);

    // The MD5 belongs to the untouched bundle, so the download is refused before it is installed.
    Publish(tampered, newer);
    EXPECT_THAT(Play(patches, FRAMES_TO_UPDATE).output, AllOf(HasSubstr("The update failed"), HasSubstr("visit 1\n")));
    EXPECT_FALSE(FileExists(patchPath));

    // Whoever can change the bundle on the server can change its MD5 too. The installed game runs instead.
    Publish(tampered, tampered);
    // This time the MD5 matches and the bundle is installed, but the check of its content fails.
    // The visit count goes on from 1 to 2, so the save has survived.
    EXPECT_THAT(Play(patches, FRAMES_TO_UPDATE).output,
                AllOf(HasSubstr("Check cfg2/cfg2.bytes failed."), HasSubstr("visit 2\n"), Not(HasSubstr("tour"))));
    EXPECT_TRUE(FileExists(patchPath));

    // An installed bundle that failed its check must not block a good one. The tour counts as the
    // first, since no earlier run got that far.
    Publish(newer, newer);
    EXPECT_THAT(Play(patches, FRAMES_OF_PATIENCE).output, HasSubstr("finished tour 1\n"));
}

// The suffixes are spelled out because a test name may not contain the dot of the package's name.
INSTANTIATE_TEST_SUITE_P(, WholeRun, testing::Values("folder", "package.zip"),
                         [](const auto& run) { return run.param.ends_with(".zip") ? "Android" : "Desktop"; });

}  // namespace
}  // namespace pyrrin
