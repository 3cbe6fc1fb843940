/*
 * Plays clips of sprites on an image and reads the result back as text. The fixture builds a
 * bundle with an atlas of sprites named 0 to 3, Clip turns a string into a clip with one frame for
 * each character, and Watch steps time and writes down which sprite appeared. Besides the
 * sequences, the tests check when end callbacks run and how many takes on the atlas a play holds.
 * Takes must be back at their earlier count once a play is replaced, destroyed or has failed.
 */
#include "ui/anim/anim_control.h"

#include <limits>

#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "resources/bundles/resource_ex.h"
#include "resources/sprites/sprite_mgr.h"
#include "support/console.h"
#include "support/content.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

using namespace engine;

/// Exact in binary, so that one step is one frame of a clip.
constexpr float TICK = 0.125f;

struct ClipAnimation : testing::Test {
    ClipAnimation() {
        content.AddBundle("hero", {{"Hero.template", R"({"components": {"USpriteAtlas":
            {"sprites": [{"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}]}}})"}});
        RegisterAtlasComponents();
        bundle = ResourceReference::Create("hero");
        atlas = &bundle->Load<Template>("Hero")->Root().RequireComponent<USpriteAtlas>();
        // Each name gets a sprite object of its own, since Watch tells them apart by address.
        for (const auto& pair : atlas->sprites) pair->sprite = std::make_shared<Sprite>(Texture::White());
        Step(1, TICK);
    }

    /// One sprite for each character.
    static AnimClipPtr Clip(std::string_view frames, AnimWrapMode mode = AnimWrapMode::Loop) {
        // A character that the atlas lacks, such as 'x', gives a path that leads to no sprite.
        std::vector<std::string> paths;
        for (const char frame : frames) paths.push_back(std::string("Hero/") + frame);
        return std::make_shared<AnimClip>(AnimClip{mode, 1 / TICK, {}, nullptr, ValueList::ArrayOf(paths)});
    }

    /// The sprite of each frame from now on, or '-' where none was set. It steps to the middle of each frame.
    std::string Watch(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            // The first frame is read without a step, so Play itself must have set it. The step of
            // one and a half ticks then lands in the middle of the second frame, and whole ticks
            // keep to the middles.
            if (i > 0) Step(1, i == 1 ? 1.5f * TICK : TICK);
            seen += '-';
            for (const auto& pair : atlas->sprites) {
                if (pair->sprite == image.GetSprite()) seen.back() = pair->name[0];
            }
            // Cleared after reading, so a sprite seen next time was set anew and is not left over.
            image.SetSprite(nullptr);
        }
        return seen;
    }

    static std::int64_t Takes() { return SpriteMgr::I().TakeCount("Hero"); }

    Content content;
    ResourceReferencePtr bundle;
    USpriteAtlas* atlas = nullptr;
    Image& image = SceneObject::CreateRect("Hero").AddComponent<Image>();
    AnimControl& control = image.Owner().AddComponent<AnimControl>();
};

TEST_F(ClipAnimation, WrapModesGiveTheirSequences) {
    using enum AnimWrapMode;
    // Each row holds the frames, the clip's own mode, the mode asked for and the result. Asking
    // for Default uses the clip's own mode, and any other request overrides it. PingPong does not
    // repeat the end frames: 0123 goes on with 21 and then 0. If both are Default, the first frame
    // stays. A missing sprite keeps its place in time as '-'.
    const std::tuple<const char*, AnimWrapMode, AnimWrapMode, const char*> cases[] = {
        {"012", Loop, Default, "01201201"},    {"012", PingPong, Normal, "01201201"},
        {"0123", Loop, PingPong, "01232101"},  {"3", PingPong, Default, "33333333"},
        {"123", Default, Default, "11111111"}, {"0x2", Loop, Loop, "0-20-20-"},
        {"", Default, Default, "--------"},    {"", PingPong, Default, "--------"},
    };
    for (const auto& [frames, own, asked, expected] : cases) {
        control.Play(Clip(frames, own), asked);
        EXPECT_EQ(Watch(8), expected) << frames;
    }
}

TEST_F(ClipAnimation, RatesThatMakeNoSenseShowNoFrame) {
    using Limits = std::numeric_limits<float>;
    const AnimClipPtr clip = Clip("012");
    for (const float rate : {-8.0f, 1e30f, Limits::infinity(), Limits::quiet_NaN()}) {
        clip->framesPerSecond = rate;
        control.Play(clip, AnimWrapMode::Loop);
        EXPECT_EQ(Watch(3), "---") << rate;
    }
    // The play already running reads the rate from the clip, so a sensible value brings it back
    // without another call to Play.
    clip->framesPerSecond = 1 / TICK;
    Step(1, TICK);
    EXPECT_EQ(Watch(1), "0");
}

TEST_F(ClipAnimation, ACountedPlayReportsItsLastFrameOnceEvenIfItIsSkipped) {
    int calls = 0;
    control.Play(Clip("012", AnimWrapMode::PingPong), 2, [&] { ++calls; });
    // Two rounds of three frames make six, and five of them have been seen. The counted play runs
    // forward twice although the clip itself says PingPong.
    EXPECT_EQ(Watch(5), "01201");
    EXPECT_EQ(calls, 0);
    // Brings the sixth and last frame, and the callback comes with it, not one frame later.
    Step(1, TICK);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Watch(3), "2--");
    EXPECT_EQ(calls, 1);

    control.Play(Clip("01"), 1, [&] { ++calls; });
    // A single step of 10 seconds jumps far past both frames. The end is still reported, and only
    // once.
    Step(2, 10);
    EXPECT_EQ(calls, 2);

    // A count of zero plays without end, so the callback never comes.
    control.Play(Clip("01"), 0, [&] { ++calls; });
    EXPECT_EQ(Watch(5), "01010");
    EXPECT_EQ(calls, 2);
}

TEST_F(ClipAnimation, TheCallbackMayPlayAgainOrDestroyTheObject) {
    // The callback runs as the last frame is due, and the clip it starts shows at once: '3' stands
    // where '1' would have been.
    control.Play(Clip("01"), 1, [&] { control.Play(Clip("3"), AnimWrapMode::Loop); });
    EXPECT_EQ(Watch(3), "033");

    int calls = 0;
    // A clip of one frame that plays itself again must return to the caller between rounds, or
    // this would never end. The five calls include the direct one.
    const Action again = [&] {
        ++calls;
        control.Play(Clip("2"), 1, again);
    };
    again();
    Step(3);
    EXPECT_EQ(calls, 5);

    // Destroying the object from inside its own callback must still give back the takes of the
    // play.
    control.Play(Clip("01"), 1, [&] { control.Owner().DestroyNow(); });
    Step(2, TICK);
    EXPECT_EQ(Takes(), 0);
}

TEST_F(ClipAnimation, APlayReleasesExactlyWhatItTook) {
    // Holds one take of its own, which has to outlast the plays below.
    SpriteMgr::I().PreloadSprites("Hero");
    const AnimClipPtr clip = Clip("01x");
    control.Play(clip, AnimWrapMode::Loop);
    control.Play(clip, AnimWrapMode::Loop);
    // One from the preload and three from the second play. The missing sprite counts too, and the
    // first play has given back its three.
    EXPECT_EQ(Takes(), 4);
    // The clip changes while it plays, so the release must go by what was taken and not by the
    // list as it is now.
    clip->sprites->Set(2, "no folder");
    // The play is disposed of here and the control told to drop it afterwards. Together they may
    // release its takes only once.
    control.CurrAnim()->Dispose();
    Step();
    control.DestoryAnim();
    EXPECT_EQ(Takes(), 1);

    // The third path fails after two good ones, whose takes have to be returned.
    EXPECT_RAISES(control.Play(clip, AnimWrapMode::Loop), ErrorKind::InvalidArgument);
    EXPECT_EQ(Takes(), 1);

    SceneObject& neverActive = SceneObject::Create("Hidden");
    neverActive.SetActive(false);
    // The object was never active, yet its play holds takes that destruction must return.
    neverActive.AddComponent<AnimControl>().Play(Clip("01"), AnimWrapMode::Loop);
    neverActive.Destroy();
    Step();
    EXPECT_EQ(Takes(), 1);
}

TEST_F(ClipAnimation, AnAtlasSuppliesSpritesWithoutTakes) {
    const AnimClipPtr clip = Clip("000");
    // With an atlas the names come from the sub paths, while the clip still has three frames. The
    // third has no name and shows nothing, hence "31-3".
    clip->subPaths = ValueList::ArrayOf<std::string>({"3", "1"});
    control.Play(atlas, clip, AnimWrapMode::Loop);
    EXPECT_EQ(Watch(4), "31-3");
    EXPECT_EQ(Takes(), 0);
}

TEST_F(ClipAnimation, AFailedPlayByNameLeavesTheCurrentOneRunning) {
    AnimCenter::I().Add("walk", Clip("12"));
    // A key may hold no clip. Playing it warns and changes nothing, while an unknown key raises.
    AnimCenter::I().Add("empty", nullptr);
    EXPECT_RAISES(AnimCenter::I().Add("walk", nullptr), ErrorKind::InvalidArgument,
                  "anim key:walk is already existing");
    control.Play("walk", AnimWrapMode::Default);
    EXPECT_RAISES(control.Play("run", 1, nullptr), ErrorKind::KeyNotFound, "anim key:run not found");
    control.Play("empty", AnimWrapMode::Loop);
    EXPECT_NE(TakeWarnings().at(0).find("Can't find the animclip named empty"), std::string::npos);
    // Neither failed call disturbed the walk, which is still at its first frame.
    EXPECT_EQ(Watch(3), "121");

    // Cleaning the resources empties the table of clips as well.
    ResourceEx::CleanAllResources();
    EXPECT_RAISES(AnimCenter::I().Get("walk"), ErrorKind::KeyNotFound);
}

TEST_F(ClipAnimation, WithoutAnImageItUsesASpriteRendererOrComplains) {
    auto& renderer = SceneObject::Create("Figure").AddComponent<SpriteRenderer>();
    renderer.Owner().AddComponent<AnimControl>().Play(Clip("2"), AnimWrapMode::Loop);
    SceneObject::Create("Bare").AddComponent<AnimControl>().Play(Clip("2"), AnimWrapMode::Loop);
    Step(2);
    EXPECT_EQ(renderer.GetSprite(), atlas->GetSprite("2"));
    // Two frames without anything to draw on, but only one complaint.
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace pyrrin::test
