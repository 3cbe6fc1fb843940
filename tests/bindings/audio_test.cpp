/*
 * Drives one audio source from a script over the mixer's silent output and checks the volume limit
 * and the playing state.
 */
#include "engine/audio/audio_source.h"
#include "support/script.h"

namespace pyrrin::engine {
namespace {

TEST(AudioBindings, ScriptsDriveASource) {
    Mixer::UseSilentOutput();
    test::Script lua;
    lua.Set("source", &SceneObject::Create("Speaker").AddComponent<AudioSource>());
    // Twenty times SAMPLE_RATE values last 10 seconds, so two values share each sampling moment.
    lua.Set("clip", std::make_shared<AudioClip>("hum", AudioClip::Samples(20 * AudioClip::SAMPLE_RATE)));
    // Resume continues a paused source but does not restart a stopped one.
    EXPECT_TRUE(lua.Runs(R"(
        near(clip.Length, 10)
        source.clip = clip
        source.volume = 7
        equal(source.volume, 1)
        source:Play(); equal(source.IsPlaying, true)
        source:Pause(); equal(source.IsPlaying, false)
        source:Resume(); equal(source.IsPlaying, true)
        source:Stop(); source:Resume(); equal(source.IsPlaying, false)
        source:Play(); source.clip = nil; equal(source.IsPlaying, false)
    )"));
}

}  // namespace
}  // namespace pyrrin::engine
