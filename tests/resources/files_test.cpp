/*
 * Runs the file-reading layers against real folders, zip archives and LZMA streams that the tests
 * build themselves. GFile puts a patch folder over the shipped package, RoZipFS indexes one
 * archive as a tree, the two package classes give a folder and a zip the same interface, and
 * Resource searches mounted packages slot by slot. A path that is absent or leaves its root is
 * expected to give an empty result or -1, while a malformed archive or a misused slot raises an
 * error of a given kind. The zip and xz command line tools must be installed.
 */
#include "resources/files/gfile.h"
#include "resources/files/lzma_tool.h"
#include "resources/files/resource.h"
#include "support/command.h"
#include "support/console.h"
#include "support/content.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

using Paths = std::vector<std::string>;
using MountPoint = Resource::MountPoint;
constexpr auto TOP = SearchOption::TopDirectoryOnly;
constexpr auto ALL = SearchOption::AllDirectories;

TEST(GFile, PatchWinsOverPackageAndNothingLeavesEither) {
    for (const PlatformKind kind : {PlatformKind::Desktop, PlatformKind::Android}) {
        Restart();
        Content content(kind);
        content.AddFile("both.txt", "package");
        // The three bytes before the text are the UTF-8 byte order mark, which ReadString has to
        // drop.
        content.AddFile("sub/marked.txt", "\xEF\xBB\xBFtext");
        content.AddFile("../outside.txt", "outside");
        content.AddBundle("shop", {{"shop.txt", "goods"}});
        content.PatchFile("both.txt", "patch");
        content.PatchFile("../secret.txt", "secret");

        EXPECT_EQ(GFile::ReadString("both.txt"), "patch");
        EXPECT_EQ(GFile::ReadBytesFromPackage("both.txt"), ToBytes("package"));
        EXPECT_EQ(GFile::ReadString("sub/marked.txt"), "text");
        EXPECT_EQ(GFile::Exist("SUB/Marked.txt"), kind == PlatformKind::Android);
        // The last path would resolve to both.txt inside the root and is still refused, so parent
        // steps are rejected rather than normalised.
        for (const char* path : {"missing.txt", "sub", "", "../outside.txt", "../secret.txt", "sub/../both.txt"}) {
            EXPECT_FALSE(GFile::Exist(path)) << path;
            EXPECT_FALSE(GFile::ReadBytes(path)) << path;
        }
        EXPECT_EQ(GFile::GetFullPath("../outside.txt"), "");

        EXPECT_TRUE(engine::Bundle::LoadFromFile(GFile::GetAssetBundlePath("Shop")));
        // Once a patch exists, the name that just led to the package must lead to the patch copy.
        // Asking for Shop while the bundle is stored as shop shows that case does not matter here.
        content.PatchBundle("shop", {{"shop.txt", "newer"}});
        EXPECT_EQ(GFile::GetAssetBundlePath("Shop"), content.folder / "data/LocalPatch/abs/shop.ab");
    }
    // The loop ends with Android, so that is the platform last set up when this call has to raise.
    EXPECT_RAISES(GFile::GetFilePathInPackage("both.txt"), ErrorKind::NotSupported);
}

TEST(RoZipFS, ListsDepthFirstByPattern) {
    const TempFolder folder;
    // The entry up/../x is left out altogether, so GetDirs below shows no up, and the backslash in
    // the last name separates folders like a slash.
    RoZipFS zip(folder.Write("a.zip", ZipOf({{"abs/.ab", ""},
                                             {"abs/a+b.ab", ""},
                                             {"abs/in/y.ab", ""},
                                             {"abs/xab", ""},
                                             {"abs/剑.ab", "sword"},
                                             {"up/../x", ""},
                                             {"win\\z", "z"}})));
    // A question mark stands for at most one character, counted in characters and not bytes: ?.ab
    // takes .ab and 剑.ab, whose first character is three bytes in UTF-8, but not a+b.ab. Plus and
    // parenthesis are plain text, not regular expression syntax. XAB misses xab, so the pattern
    // respects case although the folder argument ABS does not.
    const std::pair<const char*, Paths> cases[] = {
        {"*.ab", {"abs/.ab", "abs/a+b.ab", "abs/剑.ab"}},
        {"?.ab", {"abs/.ab", "abs/剑.ab"}},
        {"a+b.*", {"abs/a+b.ab"}},
        {"XAB", {}},
        {"(", {}},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(zip.GetFiles("ABS", pattern, TOP), expected) << pattern;
    EXPECT_EQ(zip.GetFiles("", "y*", ALL), Paths{"abs/in/y.ab"});
    EXPECT_EQ(zip.GetDirs("", ALL), (Paths{"abs", "abs/in", "win"}));
    EXPECT_FALSE(zip.GetFiles("abs/", TOP));
    EXPECT_EQ(zip.ReadFile("win/z"), ToBytes("z"));
    EXPECT_EQ(zip.GetFileLength("abs/剑.ab"), 5);
    EXPECT_EQ(zip.GetFileLength("abs"), -1);

    zip.Dispose();
    EXPECT_FALSE(zip.ReadFile("win/z"));
}

TEST(RoZipFS, RefusesAnArchiveThatIsNoTree) {
    const TempFolder folder;
    const auto open = [&](const Content::Files& files) { return RoZipFS::Create(folder.Write("a.zip", ZipOf(files))); };
    // Here b is stored as a file and would also have to be a folder for b/c. The next case clashes
    // the other way round, and does so although B and b differ in case.
    EXPECT_RAISES(open({{"a/b", ""}, {"a/b/c", ""}}), ErrorKind::BadData, "duplicated b with file");
    EXPECT_RAISES(open({{"a/B/c", ""}, {"a/b", ""}}), ErrorKind::BadData, "duplicated b with directory");
    EXPECT_RAISES(open({{"a" + std::string(30000, '/') + "b", ""}}), ErrorKind::BadData, "nested");
    EXPECT_FALSE(RoZipFS::Create(folder / "missing.zip"));
}

TEST(Packages, FolderAndItsZipShowTheSameFiles) {
    const TempFolder folder;
    folder.Write("assets/abs/x.ab", "bundle");
    ASSERT_EQ(RunCommand("cd " + folder.Path() + " && zip -qr game.zip assets").status, 0);
    // Written after the archive was packed, so it exists in the folder alone. The listings must
    // hide .svn for both packages to agree.
    folder.Write("assets/abs/.svn/entries", "");

    const LocalPackage local(" " + folder.Path() + "\\assets\\ ");
    const ZipPackage zip(folder / "game.zip", "assets/");
    for (const IPackage* package : std::initializer_list<const IPackage*>{&local, &zip}) {
        EXPECT_EQ(package->GetFiles("abs", ALL), Paths{"abs/x.ab"});
        EXPECT_EQ(package->ReadFile("abs\\x.ab"), ToBytes("bundle"));
        EXPECT_EQ(package->GetFileLength("abs/x.ab"), 6);
        EXPECT_EQ(package->GetFileLength("abs"), -1);
        EXPECT_FALSE(package->GetDirs("missing", TOP));
    }
    EXPECT_EQ(local.GetDirs("", ALL), Paths{"abs"});
    EXPECT_FALSE(zip.ExistDir(""));

    // The two refused paths account for the two errors, so plain misses such as the absent folder
    // above stay silent.
    EXPECT_FALSE(local.ReadFile("../game.zip"));
    EXPECT_FALSE(local.ExistFile("/abs/x.ab"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST(Resource, ReadsSlotBySlot) {
    const TempFolder folder;
    folder.Write("one/cfg/a.json", "\xEF\xBB\xBFone");
    folder.Write("one/top.json.so", "so");
    folder.Write("one/top_local.json.so", "local");
    // The slot decides before the spelling does. In ONE the plain a.json beats the .so copy in
    // THREE, and for top.json, which has no plain file, top_local.json.so beats top.json.so. Once
    // ONE is unmounted, THREE answers with a.json.so ahead of a.json.
    const std::string zip =
        folder.Write("two.zip", ZipOf({{"cfg/0.json", ""}, {"cfg/a.json", "two"}, {"cfg/a.json.so", "two so"}}));
    Resource::MountLocal(MountPoint::ONE, folder / "one");
    Resource::MountZip(MountPoint::THREE, zip);

    EXPECT_EQ(Resource::ReadText("cfg/a.json"), "one");
    EXPECT_EQ(Resource::ReadFileWithSo("cfg/a.json"), ToBytes("one"));
    EXPECT_EQ(Resource::ReadFileWithSo("top.json"), ToBytes("local"));
    EXPECT_FALSE(Resource::ExistFile("top.json"));
    // Results follow the slots, not the alphabet, and a.json appears once although both slots hold
    // it.
    EXPECT_EQ(Resource::GetFiles("cfg", "*.json", TOP), (Paths{"cfg/a.json", "cfg/0.json"}));
    EXPECT_FALSE(Resource::GetFiles("missing", TOP));

    EXPECT_RAISES(Resource::MountEmbed(MountPoint::THREE), ErrorKind::InvalidOperation, "节点THREE已经被挂载了");
    EXPECT_RAISES(Resource::MountZip(MountPoint::ONE, "no.zip"), ErrorKind::Io, "file:no.zip is not existed.");
    EXPECT_RAISES(Resource::GetPackage(MountPoint{5}), ErrorKind::IndexOutOfRange);

    Resource::Unmount(MountPoint::ONE);
    EXPECT_EQ(Resource::ReadFileWithSo("cfg/a.json"), ToBytes("two so"));
}

TEST(LzmaTool, WritesWhatXzReads) {
    const TempFolder folder;
    std::string numbers;
    // For example, i = 2 gives 15838 % 10007 = 5831. The remainders start over after 10007 steps,
    // so the text repeats itself at a distance of about 39 kB and gives the packer long matches.
    for (int i = 0; i < 20000; ++i) numbers += std::to_string(i * 7919 % 10007);
    for (const std::string& text : {std::string(), numbers}) {
        ASSERT_TRUE(LzmaTool::SafeCompressFile(folder.Write("plain", text), folder / "packed"));
        const CommandResult xz = RunCommand("xz --format=lzma -dc < " + folder / "packed");
        EXPECT_EQ(xz.status, 0);
        EXPECT_EQ(xz.output, text);
        ASSERT_TRUE(LzmaTool::UncompressFile(folder / "packed", folder / "back"));
        EXPECT_EQ(folder.Read("back"), text);
    }
    // The input is the unpacked text, not an LZMA stream. The failed call must leave the target as
    // the last round wrote it.
    EXPECT_FALSE(LzmaTool::SafeUncompressFile(folder / "plain", folder / "back"));
    EXPECT_EQ(folder.Read("back"), numbers);
}

TEST(LzmaTool, DamageGivesNull) {
    const Bytes packed = *LzmaTool::CompressBytes(AsBytes("0123456789"));
    const auto size = std::ssize(packed);
    // The last argument asks for two zero bytes in front of the unpacked data.
    EXPECT_EQ(LzmaTool::UncompressBytes(packed, 0, size, 2), ToBytes(std::string(2, '\0') + "0123456789"));
    for (std::int64_t count = -1; count < size; ++count) EXPECT_FALSE(LzmaTool::UncompressBytes(packed, 0, count));
    // Starting at 1 with the full size would read one byte past the end.
    EXPECT_FALSE(LzmaTool::UncompressBytes(packed, 1, size));
    // Bad properties, then sizes of about a gigabyte, of exabytes, and below zero.
    for (const auto& [position, byte] : {std::pair(0u, 0xFF), {8u, 0x3F}, {12u, 0x7F}, {12u, 0xFF}}) {
        // In the .lzma header byte 0 holds the properties and bytes 5 to 12 the unpacked size,
        // lowest byte first. Putting 0x3F into byte 8 therefore claims 0x3F000000 bytes and more,
        // and 0xFF in byte 12 sets the sign bit.
        Bytes damaged = packed;
        damaged[position] = static_cast<std::uint8_t>(byte);
        EXPECT_FALSE(LzmaTool::UncompressBytes(damaged)) << position;
    }
}

}  // namespace
}  // namespace pyrrin::test
