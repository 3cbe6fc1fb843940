/*
 * Checks the use counting that keeps a sprite atlas bundle loaded. SpriteMgr turns a path such as
 * UI/Icons/sword into the bundle ui_icons and a sprite name; takes and preloads raise the atlas
 * count, releases lower it, and UnloadUnusedAssets shows whether something still holds the bundle.
 */
#include <malloc.h>

#include "engine/assets/template.h"
#include "engine/render/sprite.h"
#include "resources/bundles/resource_ex.h"
#include "resources/sprites/sprite_mgr.h"
#include "support/console.h"
#include "support/content.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

struct Sprites : testing::Test {
    Sprites() {
        content.AddBundle("ui_icons", {{"Icons.template", R"({"components": {"USpriteDialogAtlas":
                                            {"sprites": [{"name": "sword"}, {"name": "sword"}]}}})"}});
    }

    Content content;
    SpriteMgr& sprites = SpriteMgr::I();
};

TEST_F(Sprites, TheLastReleaseGivesTheBundleBack) {
    const auto bundle = ResourceReference::Create("ui_icons");
    const auto sword = std::make_shared<engine::Sprite>(engine::Texture::White());
    // Just the second of the two entries named sword gets a picture, and the take below must
    // return that one.
    bundle->Load<engine::Template>("Icons")->Root().RequireComponent<USpriteAtlas>().sprites.back()->sprite = sword;
    bundle->Dispose();

    sprites.PreloadSprites(" UI/Icons ");
    EXPECT_EQ(sprites.TakeSprite("UI\\Icons/sword"), sword);
    EXPECT_FALSE(sprites.TakeSprite("UI/Icons/Sword"));
    // One preload and two takes make three: the take of Sword found no sprite but still counted,
    // because the atlas was found.
    EXPECT_EQ(sprites.TakeCount("UI/Icons"), 3);
    // Two releases leave one use, so the bundle cannot be unloaded yet. The second UnloadSprites
    // below must be harmless.
    sprites.ReleaseSprites({{"UI/Icons/sword", nullptr}, {"UI/Icons/other", nullptr}});
    EXPECT_FALSE(ResourceEx::UnloadUnusedAssets());
    sprites.UnloadSprites("UI/Icons");
    sprites.UnloadSprites("UI/Icons");
    EXPECT_TRUE(ResourceEx::UnloadUnusedAssets());
}

TEST_F(Sprites, AFailedTakeHoldsNothing) {
    content.AddBundle("plain", {{"plain.template", "{}"}});
    content.AddBundle("empty", {{"other.txt", ""}});
    for (const auto& [path, error] :
         {std::pair("plain/a", "It is not bind USpriteAtlas"), {"Empty/a", "Can't find Empty from ab:Empty"}}) {
        EXPECT_FALSE(sprites.TakeSprite(path));
        EXPECT_NE(TakeErrors().at(0).find(error), std::string::npos);
        EXPECT_TRUE(ResourceEx::UnloadUnusedAssets());
    }
    EXPECT_RAISES(sprites.TakeSprite(" /sword"), ErrorKind::InvalidArgument, "Invalid sprite path: /sword");
}

TEST_F(Sprites, TakingAndReleasingLeavesMemoryFlat) {
    const auto memoryAfter = [&](int rounds) {
        for (int i = 1; i <= rounds; ++i) {
            sprites.TakeSprite("UI/Icons/sword");
            sprites.ReleaseSprite("UI/Icons/sword");
            if (i % 20 != 0) continue;
            EXPECT_TRUE(ResourceEx::UnloadUnusedAssets());
            Step(3);
        }
        return ::mallinfo2().uordblks;
    };
    // The first 100 rounds fill caches before the baseline is read. The next 10000 may add less
    // than 16000 bytes, under two per round, so even a tiny leak in each round fails.
    const std::size_t warm = memoryAfter(100);
    EXPECT_LT(memoryAfter(10'000), warm + 16'000);
    EXPECT_EQ(sprites.TakeCount("UI/Icons"), 0);
}

}  // namespace
}  // namespace pyrrin::test
