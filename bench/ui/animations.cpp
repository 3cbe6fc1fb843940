/*
 * Checks that the time of a frame grows no worse than in proportion to the number of animated
 * images, for three components set up from Lua. Frames builds a canvas and an atlas, hands them
 * with a count to one of the scripts, and then times World steps. Ten times the images should cost
 * about ten times as much, and the limit of 12 leaves a fifth on top.
 */
#include "bench/support/ratio.h"
#include "bindings/bindings.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "resources/sprites/usprite_atlas.h"
#include "script/domain.h"
#include "ui/components.h"

namespace pyrrin::bench {
namespace {

using namespace engine;

// At 12 sprites per second, a sprite lasts about 0.083 seconds, so the first two scripts are due
// for a new one roughly every fifth step.
constexpr float FRAME = 0.016f;

// Each script gets the canvas, the atlas and the count, and sets up that many animated images on the canvas as a
// game's scripts would. Everything loops or spins for longer than a run lasts.
constexpr const char* IMAGE_ANIMATIONS = R"lua(
    local canvas, atlas, count = ...
    local sprites = {}
    for i, name in ipairs({"a", "b", "c", "d"}) do sprites[i] = atlas:GetSprite(name) end
    for i = 1, count do
        local object = SceneObject.CreateRect("flame", canvas)
        object:AddComponent(Image)
        local animation = object:AddComponent(ImageAnimation)
        animation.Sprites, animation.FramesPerSecond, animation.PlayTimes = sprites, 12, 0
    end
)lua";

// One clip serves all the objects. Its names must match the sprites that Frames puts into the
// atlas.
constexpr const char* CONTROLLED_ANIMATIONS = R"lua(
    local canvas, atlas, count = ...
    local clip = AnimClip.new()
    clip.AnimWrapMode, clip.FramesPerSecond = AnimWrapMode.PingPong, 12
    clip.Sprites, clip.SubPaths = {"a", "b", "c", "d"}, {"a", "b", "c", "d"}
    for i = 1, count do
        local object = SceneObject.CreateRect("hero", canvas)
        object:AddComponent(Image)
        object:AddComponent(AnimControl):Play(atlas, clip, AnimWrapMode.Default)
    end
)lua";

// The remainder spreads the first argument over 0 to 359, so that neighbouring wheels differ;
// wheel 361 gets 1, as the first one does.
constexpr const char* PRIZE_WHEELS = R"lua(
    local canvas, atlas, count = ...
    local sprite = atlas:GetSprite("a")
    for i = 1, count do
        local object = SceneObject.CreateRect("wheel", canvas)
        object:AddComponent(Image).sprite = sprite
        object:AddComponent(TurntableDrawBehaviour):StartTurn(i % 360, 720, 30, 0.5, 2, 1e9)
    end
)lua";

Body Frames(const char* setUp, int count) {
    return [=](benchmark::State& state) {
        // The benchmark library may call a body several times while it settles on an iteration
        // count, so each call drops the earlier world and builds its own.
        ResetSingletons();
        RegisterUiComponents();
        SceneObject& canvas = SceneObject::CreateRect("canvas");
        canvas.AddComponent<Canvas>();
        auto& atlas = canvas.AddComponent<USpriteAtlas>();
        const auto texture = std::make_shared<Texture>(64, 64, Color32{});
        for (const char* name : {"a", "b", "c", "d"}) {
            // The number of sprites so far gives the position: x is 0, 16, 32 and 48, which fills
            // the 64 pixels of the texture. The heights come out as 8, 12, 16 and 20, so a change
            // of sprite is also a change of size.
            const auto x = static_cast<float>(atlas.sprites.size() * 16);
            atlas.sprites.push_back(std::make_shared<USpriteAtlas::SpritePair>(
                USpriteAtlas::SpritePair{name, std::make_shared<Sprite>(texture, Rect{x, 0, 16, 8 + x / 4})}));
        }
        // Being a local of the body, the Lua domain stays alive through the timed steps.
        script::Domain lua(ScriptSurface());
        lua.Compile(setUp, "set-up").Call(&canvas, &atlas, count);
        // Three untimed steps keep work that the first frames do once out of the measurement.
        for (int i = 0; i < 3; ++i) World::I().Step(FRAME);
        for (auto _ : state) World::I().Step(FRAME);
    };
}

const Ratio images("frame of 10,000 animated images / of 1,000, ImageAnimation", Frames(IMAGE_ANIMATIONS, 10000),
                   Frames(IMAGE_ANIMATIONS, 1000), AtMost(12));
const Ratio controls("frame of 10,000 animated images / of 1,000, AnimControl", Frames(CONTROLLED_ANIMATIONS, 10000),
                     Frames(CONTROLLED_ANIMATIONS, 1000), AtMost(12));
const Ratio wheels("frame of 10,000 animated images / of 1,000, prize wheel", Frames(PRIZE_WHEELS, 10000),
                   Frames(PRIZE_WHEELS, 1000), AtMost(12));

}  // namespace
}  // namespace pyrrin::bench
