/*
 * Checks that file writes replace a file as a whole or not at all, and that odd paths are neither
 * cut short nor let out of their root.
 */
#include "base/file.h"

#include <future>

#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin {
namespace {

using namespace std::string_view_literals;

TEST(File, AFailedReplacementLeavesNoTemporaryFile) {
    const test::TempFolder folder;
    // A folder with content cannot be replaced by a file, which makes the last step of the write
    // fail.
    folder.Write("taken/inner", "x");
    EXPECT_RAISES(WriteFileAtomically(folder / "taken", AsBytes("new")), ErrorKind::Io, "taken");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(File, RivalWritersNeverLeaveAMixture) {
    const test::TempFolder folder;
    // Both threads write and read the same file. A reader may find either writer's text, but in
    // full length and with one letter throughout.
    const auto keepWriting = [&](char fill) {
        for (int i = 0; i < 50; ++i) {
            folder.Write("save", std::string(100000, fill));
            const std::string found = folder.Read("save");
            if (found != std::string(100000, 'a') && found != std::string(100000, 'b')) return false;
        }
        return true;
    };
    auto rival = std::async(std::launch::async, keepWriting, 'b');
    EXPECT_TRUE(keepWriting('a'));
    EXPECT_TRUE(rival.get());
}

TEST(File, ANulDoesNotCutThePathShort) {
    const test::TempFolder folder;
    folder.Write("secret", "x");
    // The `sv` suffix keeps the NUL and what follows. Cut at the NUL, the path would name the
    // existing file.
    const std::string path = folder / "secret\0.png"sv;
    EXPECT_FALSE(FileExists(path));
    EXPECT_RAISES(ReadFile(path), ErrorKind::Io);
    EXPECT_RAISES(RemoveFile(path), ErrorKind::Io);
}

TEST(File, OnlyWholeParentSegmentsEscape) {
    // A backslash separates segments too, and a NUL anywhere counts as an escape.
    for (const auto path : {".."sv, "a/../b"sv, "a\\..\\b"sv, "a/.."sv, "a\0b"sv}) EXPECT_TRUE(EscapesRoot(path));
    for (const auto path : {"a..b", "..a/b..", "./a", ""}) EXPECT_FALSE(EscapesRoot(path));
}

}  // namespace
}  // namespace pyrrin
