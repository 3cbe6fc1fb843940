/*
 * Checks how paths are split, joined and normalised, how folders are listed, and that reads from
 * the patch folder cannot leave it. Results use forward slashes even where the input has
 * backslashes. The file tests work in temporary folders of their own.
 */
#include "services/paths/asset_path.h"

#include "support/console.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin::test {
namespace {

TEST(AssetPath, TakesPathsApart) {
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {AssetPath::GetFileName("a\\b/c.txt"), "c.txt"},
        {AssetPath::GetDirectoryName("a\\b\\c.txt"), "a/b"},
        {AssetPath::GetDirectoryName("/c.txt"), ""},
        {AssetPath::GetExtension("a.b/c"), ""},
        {AssetPath::Combine("a\\b", "c"), "a/b/c"},
        {AssetPath::Combine("a", "/c"), "/c"},
        {AssetPath::GetBundleName(false, "Units/Hero.bytes"), "hero"},
        {AssetPath::GetBundleName(true, "Units/Hero.bytes"), "units_hero.bytes"},
        {PathUtil::GetRelativePath("C:\\root", "C:\\root\\sub\\f.txt"), "sub/f.txt"},
        {PathUtil::CheckAndNormalizePathName(" ui/icons/ "), "ui/icons/"},
        {PathUtil::CheckAndNormalizePathName("a//b"), std::nullopt},
        {PathUtil::CheckAndNormalizeFileName("x/ .. /y"), std::nullopt},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The two refused names, "a//b" and "x/ .. /y", report one error each.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST(AssetPath, ListsByPattern) {
    const TempFolder folder;
    // A pattern must cover the whole name: "*.txt" takes a.txt.txt, where the star runs past the
    // first ".txt", but not b.txt.old. "?" stands for one character, even one of several bytes in
    // UTF-8.
    for (const char* file : {"a.txt.txt", "b.txt.old", "sub/剑.txt"}) folder.Write(file, "");
    EXPECT_EQ(AssetPath::GetFiles(folder.Path(), "*.txt"), AssetPath::Paths{folder / "a.txt.txt"});
    EXPECT_EQ(AssetPath::GetFiles(folder.Path(), "?.txt", SearchOption::AllDirectories),
              AssetPath::Paths{folder / "sub/剑.txt"});
    EXPECT_EQ(AssetPath::GetDirectories(folder.Path()), AssetPath::Paths{folder / "sub"});
    EXPECT_RAISES(AssetPath::GetFiles(folder / "missing"), ErrorKind::Io);
    EXPECT_RAISES(AssetPath::DeleteDirectory(folder / "sub", false), ErrorKind::Io);
}

TEST(AssetPath, ReadsOnlyInsideThePatchFolder) {
    const TempFolder folder;
    folder.Write("patch/a.txt", "\xEF\xBB\xBFtext");
    // This file exists, so refusing "../secret" cannot be put down to a missing file.
    folder.Write("secret", "");
    AssetPath::SetLocalPatchPath(folder / "patch");
    EXPECT_EQ(AssetPath::ReadBytesFromLocalPatch("a.txt"), ToBytes("text"));
    // The explicit length 7 keeps the zero byte and the x behind it. Cut at the zero, the path
    // would name the existing a.txt.
    for (const std::string& path : {std::string("../secret"), std::string("a.txt\0x", 7)}) {
        EXPECT_FALSE(AssetPath::ExistInLocalPatch(path));
        EXPECT_RAISES(AssetPath::ReadBytesFromLocalPatch(path), ErrorKind::Io);
    }
}

}  // namespace
}  // namespace pyrrin::test
