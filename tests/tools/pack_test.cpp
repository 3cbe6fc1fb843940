/*
 * Checks the packer by reading its results back with the engine's own loaders. Tests of single
 * steps call the pack functions directly, on source folders or on file trees in memory; the
 * command test runs the PACKER executable through a shell and looks at its exit status, output and
 * files. The last two tests cover the key files and the pixels of atlas pages.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "data/dbase.h"
#include "data/fjsn.h"
#include "data/json.h"
#include "data/value_list.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/render/sprite.h"
#include "pack/atlas.h"
#include "pack/content.h"
#include "pack/keys.h"
#include "resources/sprites/usprite_atlas.h"
#include "script/chunk.h"
#include "services/security/security_util.h"
#include "support/command.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin::test {
namespace {

using engine::FileTree;
using testing::HasSubstr;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// `pixel` is the raw 32-bit value of a pixel whose bytes lie in the order R, G, B, A: on a
// little-endian machine 0xFF0000FF is opaque red. The image takes a detour through a file, which
// is read before its folder is deleted on return.
Bytes SolidPng(int width, int height, std::uint32_t pixel) {
    const Surface image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(image.get(), nullptr, pixel);
    const TempFolder folder;
    IMG_SavePNG(image.get(), (folder / "image.png").c_str());
    return ReadFile(folder / "image.png");
}

FileTree PackUnsigned(const FileTree& source) {
    // Hands script chunks back unchanged, so that tests can read them from the package without a
    // key.
    return pack::BuildPackage(source, [](ByteSpan chunk) { return ToBytes(chunk); });
}

TEST(Pack, MakesAPackageThatTheEngineReads) {
    const TempFolder source;
    source.Write("scripts/game/main.lua", "return require 'ui.shop'");
    source.Write("scripts/game/ui/shop.lua", "return 1");
    source.Write("bundles/Skill/Skill.xlsx.json", R"([{"id": 7, "name": "火球"}])");
    source.Write("atlases/UI/Icons/sword.png", SolidPng(4, 4, 0xFF0000FF));
    source.Write("scenes/Splash.json", R"({"objects": []})");
    source.Write(".git/config", "left out");

    const FileTree package = PackUnsigned(pack::ReadSource(source.Path()));
    using testing::Key;
    // ElementsAre wants exactly these keys in this order, so it also shows that .git/config was
    // left out.
    EXPECT_THAT(package, testing::ElementsAre(Key("abs/cfg2.ab"), Key("abs/skill.ab"), Key("abs/ui_icons.ab"),
                                              Key("scenes/Splash.json")));

    // The atlas template holds this component, so the type has to be registered before the
    // template is loaded.
    engine::RegisterComponents<USpriteAtlas>();
    const auto atlas =
        engine::Bundle::LoadFromBytes(package.at("abs/ui_icons.ab"), "ui_icons")->Load<engine::Template>("Icons");
    ASSERT_TRUE(atlas);
    // The 4 by 4 image starts at 1, 1 rather than 0, 0 because a margin of one pixel surrounds it.
    EXPECT_EQ(Require(atlas->Root().RequireComponent<USpriteAtlas>().GetSprite("sword"), "sword").Area(),
              (Rect{1, 1, 4, 4}));

    const TempFolder out;
    for (const std::string target : {"folder", "game.zip"}) {
        pack::WritePackage(package, out / target);
        // The same package is written as a folder and as an archive. Bundles lie under "abs" in
        // the first and under "assets/abs" in the second, where the path simply continues inside
        // the zip.
        const std::string bundles = out / target + (target == "folder" ? "/abs/" : "/assets/abs/");
        const auto load = [&](const std::string& bundle, std::string_view name) {
            const engine::BundlePtr opened = engine::Bundle::LoadFromFile(bundles + bundle);
            return Require(Require(opened, bundle).Load<engine::TextAsset>(name), name).Content();
        };
        const auto rows = Fjsn::BinaryDeserialize<std::vector<DbasePtr>>(load("skill.ab", "Skill.xlsx"));
        EXPECT_EQ(rows.at(0)->Query("id"), Value(7));
        // Module paths are relative to the stage's folder, here scripts/game.
        EXPECT_EQ(script::SplitModules(AsText(load("cfg2.ab", "cfg2.bytes"))).at(1).path, "ui/shop.lua");
    }
}

TEST(Pack, NamesTheFaultyFile) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"scripts/game/main.lua", "\nx = = 1", "main.lua:2"},
        {"scripts/game/other.lua", "", "scripts/game: there is no main.lua"},
        {"scripts/lobby/main.lua", "", "scripts/lobby: the stages are"},
        {"bundles/ui/shop.template", "{", "bundles/ui/shop.template: "},
        {"bundles/cfg0/T.xlsx.json", "null", "T.xlsx.json: a table is"},
        {"bundles/loose.txt", "", "bundles/loose.txt: "},
        {"atlases/UI/a.png", "no image", "atlases/UI: a.png: "},
    };
    for (const auto& [path, content, message] : cases) {
        try {
            PackUnsigned({{path, ToBytes(content)}});
            // Reached only when packing raised nothing; the path tells which case it was.
            ADD_FAILURE() << path;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(PackCommand, SignsScriptsAndGivesTheSameBytesEveryTime) {
    const TempFolder folder;
    folder.Write("source/scripts/launcher/main.lua", "print('hello')");
    folder.Write("source/atlases/Icon/coin.png", SolidPng(2, 2, 0xFF00FFFF));
    const auto run = [&](const std::string& zone, const std::string& arguments) {
        // PACKER has to be a macro for a string literal, since it is joined with its neighbours at
        // compile time. Error output is merged into what the test reads.
        return RunCommand("cd " + folder.Path() + " && TZ=" + zone + " " PACKER " " + arguments + " 2>&1");
    };
    ASSERT_EQ(run("UTC", "keygen --out keys").status, 0);
    EXPECT_THAT(run("UTC", "build source --key keys/private.xml --out a.zip").output, HasSubstr("abs/cfg1.ab"));
    // In POSIX notation CST-8 is eight hours ahead of UTC. Local time that found its way into the
    // archive would make the two files differ.
    run("CST-8", "build source --key keys/private.xml --out b.zip");
    EXPECT_EQ(folder.Read("a.zip"), folder.Read("b.zip"));

    const engine::BundlePtr bundle = engine::Bundle::LoadFromFile(folder / "a.zip/assets/abs/cfg1.ab");
    ASSERT_TRUE(bundle);
    bool verified = false;
    const std::optional<Bytes> chunk = SecurityUtil::MixedDecrypt(bundle->Load<engine::TextAsset>("cfg1")->Content(),
                                                                  verified, folder.Read("keys/public.xml"));
    // The public key is enough to read the chunk back, and it must also be reported as verified
    // before its source is compared.
    ASSERT_TRUE(chunk && verified);
    EXPECT_EQ(script::SplitModules(AsText(*chunk)).at(0).source, "print('hello')");

    // A public key cannot sign, so the command has to fail and leave no package behind.
    EXPECT_EQ(run("UTC", "build source --key keys/public.xml --out c.zip").status, 1);
    EXPECT_FALSE(FileExists(folder / "c.zip"));
}

TEST(Keys, KeepThePrivateHalfPrivateAndAreNeverOverwritten) {
    using std::filesystem::perms;
    const TempFolder folder;
    pack::WriteNewKeys(folder / "keys");
    const std::string key = folder.Read("keys/private.xml");
    // `<P>` right after the exponent belongs to the private half; the public file must close at
    // that point.
    EXPECT_THAT(key, HasSubstr("<Exponent>AQAB</Exponent><P>"));
    EXPECT_THAT(folder.Read("keys/public.xml"), testing::EndsWith("</Exponent></RSAKeyValue>"));
    EXPECT_EQ(std::filesystem::status(folder / "keys/private.xml").permissions(),
              perms::owner_read | perms::owner_write);
    // A second call for the same folder must raise and, as the next check shows, leave the first
    // key as it was.
    EXPECT_RAISES(pack::WriteNewKeys(folder / "keys"), ErrorKind::Io, "exists already");
    EXPECT_EQ(folder.Read("keys/private.xml"), key);
}

TEST(Atlas, GivesEachImageItsOwnPixelsAndMargin) {
    // Large, flat and tiny images together, enough to need page1 but not page2.
    const SDL_Point sizes[] = {{1100, 1100}, {1100, 1000}, {900, 20}, {900, 30}, {1, 1}};
    // Image 3 gets 0x80102033. As the values differ, a neighbour's pixel shows up as wrong, and
    // the partial alpha would reveal blending.
    const auto pixelOf = [](std::size_t index) { return 0x80102030u + static_cast<std::uint32_t>(index); };
    FileTree images;
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        images[std::to_string(i)] = SolidPng(sizes[i].x, sizes[i].y, pixelOf(i));

    const FileTree files = pack::BuildAtlas("Icons", images);
    EXPECT_TRUE(files.contains("Icons.page1.texture") && !files.contains("Icons.page2.texture"));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const auto sprite = Json::ParseAs<DbasePtr>(AsText(files.at(std::to_string(i) + ".sprite")));
        const auto rect = sprite->Query("rect").ListRef().ToVector<int>();
        // The size must come back unchanged, not rotated or scaled. Positions above 0, with the
        // strict bounds on the far side below, leave room for the margin and keep the loops inside
        // the page.
        ASSERT_THAT(rect, testing::ElementsAre(testing::Gt(0), testing::Gt(0), sizes[i].x, sizes[i].y));
        const Bytes& png = files.at(sprite->Query("texture").As<std::string>());
        const Surface page(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1),
                           SDL_FreeSurface);
        ASSERT_TRUE(page && rect[0] + rect[2] < page->w && rect[1] + rect[3] < page->h);
        int wrong = 0;
        for (int y = rect[1] - 1; y <= rect[1] + rect[3]; ++y) {
            // The pitch is in bytes, so a quarter of it is the row length in pixels. This relies
            // on the page being loaded with 32-bit pixels.
            const auto* row = static_cast<const std::uint32_t*>(page->pixels) + y * (page->pitch / 4);
            // Runs one pixel beyond the image on every side: a 1 by 1 image at 5, 5 is checked
            // from 4 to 6 both ways. All nine pixels must have its value, so the margin repeats
            // the image's edge.
            for (int x = rect[0] - 1; x <= rect[0] + rect[2]; ++x) wrong += row[x] != pixelOf(i);
        }
        EXPECT_EQ(wrong, 0) << i;
    }
}

}  // namespace
}  // namespace pyrrin::test
