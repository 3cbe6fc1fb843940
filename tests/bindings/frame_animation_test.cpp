/*
 * Checks two kinds of frame animation from scripts: clips that a control plays on an image, and a
 * sprite animation that runs by itself. C++ builds the objects and sprites, the script describes
 * and starts the animation, and C++ then lets time pass before a second script checks the result.
 * Values needed by that second script are Lua globals, since locals end with the first one.
 */
#include "engine/ui/image.h"
#include "resources/sprites/usprite_atlas.h"
#include "support/content.h"
#include "support/script.h"
#include "ui/components.h"

namespace pyrrin::test {
namespace {

TEST(FrameAnimationBindings, ScriptsDescribeRegisterAndPlayClips) {
    Content content;
    content.AddBundle("hero", {{"Hero.template", R"({"components": {"USpriteAtlas": {}}})"}});
    RegisterUiComponents();
    engine::SceneObject& hero = Build(R"({"components": {"Image": {}, "AnimControl": {}}})");
    auto& atlas = hero.AddComponent<USpriteAtlas>();
    const auto sprite = std::make_shared<engine::Sprite>(engine::Texture::White());
    // The script reaches this sprite as "Hero/a" through the bundle, or as "a" through the atlas.
    atlas.sprites.push_back(std::make_shared<USpriteAtlas::SpritePair>(USpriteAtlas::SpritePair{"a", sprite}));
    Step();

    Script lua;
    lua.Set("hero", &hero);
    lua.Set("atlas", &atlas);
    // Ping-pong over three sprites shows a, b, c, b, hence four frames. NewOrCopy shares the
    // Sprites list with its source, so the write through the copy appears in clip. The loop plays
    // the clip both by its registered key and as an object, and the last call's callback destroys
    // the animation.
    ASSERT_TRUE(lua.Runs(R"(
        local clip = AnimClip.new()
        clip.AnimWrapMode, clip.FramesPerSecond, clip.Root = AnimWrapMode.PingPong, 10, "Hero"
        clip.Sprites, clip.SubPaths = {"Hero/a", "Hero/b", "Hero/c"}, {"a"}
        equal(clip.FrameCount, 4)
        AnimClip.NewOrCopy(clip).Sprites[1] = "Hero/z"
        equal(clip.Sprites[1], "Hero/z")
        AnimCenter.I:Add("walk", clip)
        equal(AnimCenter.I:Get("walk"), clip)

        control = hero:GetComponent(AnimControl)
        raises("anim key:run not found", control.Play, control, "run", AnimWrapMode.Loop)
        for _, played in ipairs({"walk", clip}) do
            control:Play(played, AnimWrapMode.Default)
            control:Play(played, 1, nil)
            control:Play(atlas, played, AnimWrapMode.Loop)
            control:Play(atlas, played, 2, function() control:DestoryAnim() end)
        end
        control.currAnim:Replay()
    )"));
    // Replay has already put the sprite on the image, before more time passes.
    EXPECT_EQ(hero.RequireComponent<engine::Image>().GetSprite(), sprite);
    // Four frames at 10 per second take 0.4 seconds, so after 0.6 the callback has run and
    // currAnim is nil.
    RunFor(0.6f);
    EXPECT_TRUE(lua.Runs("equal(control.currAnim, nil)"));
}

TEST(FrameAnimationBindings, ScriptsHearOfTheEndOfASelfRunningAnimation) {
    RegisterUiComponents();
    Script lua;
    lua.Set("flame",
            &Build(R"({"components": {"SpriteRenderer": {}, "SpriteRenderAnimation": {}, "CombatAnimEvent": {}}})"));
    lua.Set("sprite", std::make_shared<engine::Sprite>(engine::Texture::White()));
    // Three sprites at 6 per second and double speed last 3 / 12 = 0.25 seconds. At the end the
    // callback sends a message to the same object, and CombatAnimEvent turns it into the
    // OnStartCombatEvent call.
    ASSERT_TRUE(lua.Runs(R"(
        local animation = flame:GetComponent(SpriteAnimation)
        animation.Sprites, animation.FramesPerSecond, animation.Speed = {sprite, sprite, sprite}, 6, 2
        near(animation.Duration, 0.25)
        animation.OnFinishCallback = function() flame:SendMessage("OnStartCombatAnimFinish") end
        flame:GetComponent(CombatAnimEvent).OnStartCombatEvent = function() started = true end
    )"));
    RunFor(0.25f);
    EXPECT_TRUE(lua.Runs("assert(started); equal(flame:GetComponent(SpriteRenderer).sprite, sprite)"));
}

}  // namespace
}  // namespace pyrrin::test
