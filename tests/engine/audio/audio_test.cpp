/*
 * Checks how sources, clips and the listener turn into sound, from arithmetic on single samples up
 * to the stream an output receives. The first test has SDL write its output to a file and watches
 * that file's last sample while sources play, pause and change volume. Another mixes one voice
 * directly, so it needs no waiting. The rest use the silent output and cover when playing ends and
 * how sound data is decoded.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

#include "base/scope_exit.h"
#include "engine/audio/audio_source.h"
#include "support/errors.h"
#include "support/scene.h"
#include "support/temp_folder.h"

namespace pyrrin::engine {
namespace {

// All samples have the same level, so the output tells the volume whatever the position in the
// clip. Channels are interleaved, hence frames times CHANNELS.
AudioSource& MakeSource(std::int16_t level, int frames) {
    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("level", AudioClip::Samples(frames * AudioClip::CHANNELS, level)));
    return source;
}

// The output has a thread and a pace of its own, which no injected clock reaches.
template <class Condition>
bool Eventually(Condition holds) {
    // 2000 tries 5 ms apart last at least 10 seconds; the 30-second clips below outlast one such
    // wait.
    for (int tries = 0; tries < 2000; ++tries) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(Audio, SourcesReachTheOutputAtTheirVolumes) {
    const test::TempFolder folder;
    SDL_setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    // Declared after the folder and so destroyed before it: the output is switched while its
    // file's folder still exists.
    const ScopeExit restore([] { Mixer::UseSilentOutput(); });
    const auto outputBecomes = [&](std::int16_t level) {
        return Eventually([&] {
            const std::string raw = folder.Read("out.raw");
            std::int16_t last = 0;
            if (raw.size() < sizeof last) return false;
            std::memcpy(&last, raw.data() + raw.size() - sizeof last, sizeof last);
            return last == level;
        });
    };

    auto& listener = SceneObject::Create("Ear").AddComponent<AudioListener>();
    AudioSource& music = MakeSource(20000, 30 * AudioClip::SAMPLE_RATE);
    AudioSource& effect = MakeSource(16000, 30 * AudioClip::SAMPLE_RATE);
    music.SetVolume(0.5f);
    effect.SetVolume(0.25f);
    music.Play();
    effect.Play();
    // 20000 * 0.5 + 16000 * 0.25 = 14000.
    EXPECT_TRUE(outputBecomes(14000));

    effect.Pause();
    EXPECT_TRUE(outputBecomes(10000));
    music.Pause();
    EXPECT_TRUE(outputBecomes(0));

    music.SetVolume(1);
    effect.SetVolume(1);
    music.Resume();
    effect.Play();
    // 20000 + 16000 = 36000 is held at the 16-bit maximum.
    EXPECT_TRUE(outputBecomes(32767)) << "a sum beyond the range must not wrap";

    listener.SetEnabled(false);
    EXPECT_TRUE(outputBecomes(0));
}

TEST(Audio, PitchResamplesUpToTheClipsEnd) {
    Mixer::Voice voice;
    voice.samples = std::make_shared<AudioClip::Samples>(AudioClip::Samples{0, 100, 40, 200});
    voice.pitch = 0.5f;
    std::vector<float> sum(10);
    voice.MixInto(sum);
    // The samples are two stereo frames, (0, 100) and (40, 200). At half speed the positions are
    // 0, 0.5, 1, 1.5 and 2: the second is halfway between the frames, the fourth has no next frame
    // and repeats the last, and the fifth is past the end and adds nothing.
    EXPECT_EQ(sum, (std::vector<float>{0, 100, 20, 150, 40, 200, 40, 200, 0, 0}));
    EXPECT_TRUE(voice.Finished());
}

TEST(Audio, PlayingEndsWithTheClipOrTheSource) {
    Mixer::UseSilentOutput();
    AudioSource& brief = MakeSource(1, 100);
    brief.Play();
    EXPECT_TRUE(Eventually([&] { return !brief.IsPlaying(); }));

    AudioSource& held = MakeSource(1, 100);
    held.SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(held.Pitch(), 0);
    held.Play();
    held.Clip()->Destroy();
    // NaN became pitch 0, so the voice does not advance and even 100 frames do not run out.
    EXPECT_TRUE(held.IsPlaying());
    held.SetEnabled(false);
    EXPECT_FALSE(held.IsPlaying());
    held.SetEnabled(true);
    EXPECT_FALSE(held.IsPlaying()) << "a destroyed clip is none";
}

TEST(Audio, BundlesDecodeClipsAndDamageIsNamed) {
    Mixer::UseSilentOutput();
    using namespace std::string_literals;
    // A quarter of a second: one channel of 8 bits at 8000 Hz.
    const std::string wave =
        "RIFF\xF4\7\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xD0\7\0\0"s +
        std::string(2000, '\xA0');
    const AudioClipPtr clip = Bundle::LoadFromBytes(test::ZipOf({{"tap.wav", wave}}), "ui")->Load<AudioClip>("tap");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);

    for (const std::string& damaged : {""s, "not a sound at all"s, wave.substr(0, 20)})
        EXPECT_RAISES(AudioClip::Decode("tap", AsBytes(damaged), "ui:tap.wav"), ErrorKind::BadData, "ui:tap.wav");
}

}  // namespace
}  // namespace pyrrin::engine
