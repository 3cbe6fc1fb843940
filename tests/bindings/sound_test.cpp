#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "support/console.h"
#include "support/content.h"
#include "support/game_root.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Eight-bit samples, 1,000 a second.
std::string Wave(std::uint16_t samples) {
    const std::string size{static_cast<char>(samples), static_cast<char>(samples >> 8), 0, 0};
    return "RIFF\xFF\xFF\0\0WAVEfmt \x10\0\0\0\1\0\1\0\xE8\3\0\0\xE8\3\0\0\1\0\x08\0data"s + size +
           std::string(samples, '\x90');
}

// The clips are long, so that only the frames end them and never the output's own pace.
struct Sound : testing::Test {
    Sound() {
        Mixer::UseSilentOutput();
        for (const std::string name : {"song", "tap", "sound_stone_break"})
            content.AddBundle(name, {{name + ".wav", Wave(30000)}});
        content.AddBundle("blank", {{"blank.txt", "no sound"}});
        MakeGameRoot();
        lua.Run("sound = GSoundMgr.I; sound:Init(2)");
    }

    static std::vector<AudioSource*> Sources() { return SceneObject::Find("SoundMgr")->GetComponents<AudioSource>(); }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const AudioSource* source : Sources()) {
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        }
        return names;
    }

    Content content;
    Script lua;
};

TEST_F(Sound, EffectsTakeFreeSourcesAndWaitWhileSuspended) {
    lua.Run(
        "for _, name in ipairs({'blank', 'tap', 'sound_stone_break', 'sound_stone_break', 'tap'}) do "
        "sound:PlaySound(name) end");
    EXPECT_THAT(Playing(), ElementsAre("tap", "sound_stone_break", "tap"));
    Step(1, 31);
    EXPECT_THAT(Playing(), IsEmpty());

    lua.Run("sound:PlaySound('tap'); sound:SuspendAllSound(); sound:PlaySound('song')");
    Step(1, 31);
    EXPECT_THAT(Playing(), IsEmpty());
    lua.Run("sound:ResumeAllSound()");
    EXPECT_THAT(Playing(), ElementsAre("tap", "song"));
    EXPECT_EQ(Sources().size(), 3u);

    lua.Run("sound:StopAllSound(); sound:TurnSound(false); sound:PlaySound('tap')");
    lua.Run("sound:TurnSound(true); sound:Cleanup(); sound:PlaySound('tap')");
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Sound, ResumingLeavesAnEffectThatHadEndedSilent) {
    lua.Run("sound:PlaySound('tap'); sound:PlaySound('song')");
    Sources()[0]->Stop();  // As the mixer ends a clip, without waiting for the output's pace.
    lua.Run("sound:SuspendAllSound(); sound:ResumeAllSound()");
    EXPECT_THAT(Playing(), ElementsAre("song"));
}

TEST_F(Sound, MusicChainsItsTracksFadesAndStaysSilentWithoutAClip) {
    lua.Run("sound:CreateBackgroundMusicPlayer(false); sound:SetBackgroundMusics({'song'})");
    EXPECT_THAT(Playing(), IsEmpty());
    lua.Run("sound:TurnOnBackgroundMusic(); sound:SetVolume(0.5)");
    const AudioSource& player = *Sources().back();
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(player.Volume(), 0.75f);

    lua.Run("sound:Fadeout(function() faded = true end)");
    Step(1, 1);
    lua.Run("assert(faded); sound:SetBackgroundMusic('song')");
    EXPECT_EQ(player.Volume(), 0) << "the track must play on";
    Step(1, 29);
    EXPECT_EQ(player.Volume(), 0.5f) << "the track must start again";
    EXPECT_THAT(Playing(), ElementsAre("song"));

    lua.Run("sound:SetBackgroundMusic('missing')");
    TakeErrors();
    Step(3, 40);
    EXPECT_THAT(Playing(), IsEmpty());
    lua.Run("sound:SetBackgroundMusic('song'); sound:TurnOffBackgroundMusic()");
    EXPECT_THAT(Playing(), IsEmpty());
}

}  // namespace
}  // namespace pyrrin::test
