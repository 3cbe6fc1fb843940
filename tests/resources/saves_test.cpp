/*
 * Checks that saved values survive restarts, failed writes and killed processes, and that catalog
 * names cannot reach outside their root. LocalSave and Persistence both turn a catalog and a key
 * into one file below a platform-dependent root, so the tests look at those files directly as well
 * as through the API. Failures are expected to answer false or empty and to report an error that
 * TakeErrors collects, not to raise.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/scope_exit.h"
#include "resources/saves/local_save.h"
#include "resources/saves/persistence.h"
#include "support/console.h"
#include "support/content.h"
#include "support/values.h"

namespace pyrrin::test {
namespace {

using Keys = std::vector<std::string>;

TEST(Saves, AreReadBackOnlyAsTheirOwnKind) {
    Content content;
    EXPECT_TRUE(LocalSave::SetInt("save", "level", 5));
    EXPECT_TRUE(LocalSave::SetDbase("save", "sub/hero", Dbase::New({{"name", "Readable"}})));
    // The record's text must not appear in the file in readable form.
    EXPECT_EQ(content.folder.Read("data/Datas/save/sub/hero.txt").find("Readable"), std::string::npos);
    // After Restart the values have to come from disk, and Install makes the same content folder
    // current again.
    Restart();
    content.Install();

    EXPECT_EQ(LocalSave::GetInt("save", "level"), 5);
    // The value was stored as a 32-bit integer, so asking for another kind gives that kind's zero,
    // not a converted 5.
    EXPECT_EQ(LocalSave::GetValue("save", "level", ValueKind::Int64), Value(std::int64_t{0}));
    EXPECT_FALSE(LocalSave::GetString("save", "level"));
    EXPECT_EQ(Dump(LocalSave::GetDbase("save", "sub/hero")), "Dbase{name='Readable'}");

    // Storing null removes the key.
    EXPECT_TRUE(LocalSave::SetDbase("save", "sub/hero", nullptr));
    EXPECT_FALSE(LocalSave::GetBytes("save", "sub/hero"));
    content.folder.Write("data/Datas/save/level.txt", "x");
    EXPECT_EQ(LocalSave::GetInt("save", "level"), 0);
    EXPECT_TRUE(LocalSave::OwnerPermission());
}

TEST(Saves, RootsDependOnThePlatform) {
    const std::tuple<PlatformKind, std::string, std::string> cases[] = {
        {PlatformKind::Desktop, "data/Datas/a/b.txt", "game/Datas/a/b.txt"},
        {PlatformKind::Android, "data/Datas/a/b.fs", "data/Datas/a/b.fs"},
        {PlatformKind::Editor, "Library/GameRuntime/Datas/a/b.txt", "game/Datas/a/b.txt"},
    };
    for (const auto& [kind, local, persistent] : cases) {
        Restart();
        const Content content(kind);
        // In the editor the local root is a relative path, so the temporary folder is not put in
        // front of it.
        EXPECT_EQ(LocalSave::GetFullName("a", "b"), kind == PlatformKind::Editor ? local : content.folder / local);
        EXPECT_EQ(Persistence::GetFullName("a", "b"), content.folder / persistent);
    }
}

TEST(Saves, CatalogsAreListedAndDeletedButNeverLeft) {
    const Content content;
    EXPECT_FALSE(Persistence::GetAll("mail"));
    Persistence::Set("mail", "sub/b.1", AsBytes("raw"));
    EXPECT_EQ(Persistence::GetAllFiles("mail/"), Keys{"sub/b.1"});
    Persistence::Set<int>("mail", "a", 4);
    EXPECT_EQ(*Persistence::GetAll("mail")->Find("sub/b.1"), ToBytes("raw"));
    EXPECT_EQ(Persistence::GetAll("mail", ValueKind::Int32)->Get("a"), Value(4));

    const std::string bystander = content.folder.Write("game/other/key.txt", "mine");
    // The three names reach game/other, next to the real root game/Datas, by a parent step, by
    // backslashes through a subfolder and by an absolute path. Storing nullopt would delete
    // key.txt there, which is why the bystander is read again after the loop.
    for (const std::string& outside :
         {std::string("../other"), std::string("a\\..\\..\\other"), content.folder / "game/other"}) {
        EXPECT_FALSE(Persistence::DeleteCatalog(outside));
        EXPECT_FALSE(Persistence::Set<int>(outside, "key", 1));
        EXPECT_FALSE(Persistence::Set("", outside + "/key", std::nullopt));
        EXPECT_EQ(TakeErrors().size(), 3u);
    }
    EXPECT_EQ(ReadFile(bystander), ToBytes("mine"));
    EXPECT_TRUE(Persistence::DeleteCatalog("mail"));
    EXPECT_FALSE(Persistence::GetAllFiles("mail"));
}

TEST(Saves, AFailureKeepsTheEarlierValueAndAnswersFalse) {
    const Content content;
    LocalSave::SetString("save", "key", "earlier");
    EXPECT_FALSE(LocalSave::Set("save", "key", std::make_shared<UnknownObject>()));
    {
        // The disk is full after 100 bytes.
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Lowering just the soft limit lets the process raise it again afterwards; a lowered hard
        // limit could not be undone without privileges.
        const rlimit small{100, before.rlim_max};
        // Writing past the limit sends SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error instead.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const ScopeExit restore([&] {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
        ::setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_FALSE(LocalSave::SetString("save", "key", std::string(1000, 'x')));
    }
    EXPECT_EQ(LocalSave::GetString("save", "key"), "earlier");

    // This makes blocked.txt a folder with something in it, so it can be neither replaced nor
    // removed as a file.
    content.folder.Write("data/Datas/save/blocked.txt/file", "");
    EXPECT_FALSE(LocalSave::SetInt("save", "blocked", 1));
    EXPECT_FALSE(LocalSave::Set("save", "blocked", nullptr));
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST(Saves, AKilledProcessLeavesTheOldValueOrTheNew) {
    const Content content;
    // Length and fill byte both differ, so a cut or mixed file equals neither version.
    const Bytes versions[] = {Bytes(100'000, 1), Bytes(50'000, 2)};
    Persistence::Set("save", "key", versions[0]);
    // Forty rounds kill the child after 0 to 7800 microseconds, to hit different moments of a
    // write.
    for (useconds_t delay = 0; delay < 8000; delay += 200) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child starts with the second version and then alternates. It leaves through
            // _exit so that it never runs the parent's remaining tests or exit handlers.
            for (int i = 1; i < 1000; ++i) Persistence::Set("save", "key", versions[i % 2]);
            ::_exit(0);
        }
        ::usleep(delay);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::optional<Bytes> found = Persistence::Get("save", "key");
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
        // A half-written helper file left by the kill must not show up as a key.
        ASSERT_EQ(Persistence::GetAllFiles("save"), Keys{"key"});
    }
}

}  // namespace
}  // namespace pyrrin::test
