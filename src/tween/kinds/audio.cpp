/*
 * Implements two audio tweens: one moves a source's volume and pitch to target levels, the other
 * sets a clip and levels once and takes its duration from the clip. Both read their settings
 * through AudioArguments and look up the source in SetUp, which must precede Apply because it
 * fills in the start and end levels. Volume and pitch travel as one Vector2, so a single
 * interpolation serves both.
 */
#include "tween/kinds/audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "tween/kinds/motion.h"

namespace pyrrin::tween {
namespace {

using engine::AudioSource;

class AudioMotion final : public Motion {
public:
    explicit AudioMotion(Vorlo::Args args) : goal_(args) {}

    Plan SetUp(engine::Transform& transform) override {
        source_ = goal_.Source(transform.Owner());
        if (!source_) return {.error = "Vorlo Error: AudioTo requires an AudioSource."};
        from_ = AudioArguments::Levels(*source_);
        // The current levels must be read first, since they fill in whatever was not given: with
        // only a volume, the pitch starts and ends at the same value.
        to_ = goal_.Resolve(from_);
        return {};
    }

    void Apply(engine::Transform&, Progress progress) override {
        if (source_) AudioArguments::SetLevels(*source_, progress.Between(from_, to_));
    }

private:
    engine::Handle<AudioSource> source_;
    Vector2 from_;
    Vector2 to_;
    AudioArguments goal_;
};

class Stab final : public Motion {
public:
    explicit Stab(Vorlo::Args args) : settings_(args), clip_(args.Required<engine::AudioClipPtr>("audioclip")) {}

    Plan SetUp(engine::Transform& transform) override {
        AudioSource* source = settings_.Source(transform.Owner());
        if (!source) {
            // Unlike AudioMotion, which reports an error, this tween adds a source when there is
            // none, and keeps it from playing merely because it is enabled.
            source = &transform.Owner().AddComponent<AudioSource>();
            source->playWhenEnabled = false;
        }
        source->SetClip(clip_);
        AudioArguments::SetLevels(*source, settings_.Resolve(AudioArguments::Levels(*source)));
        // The pitch is read back after the levels are set, so a newly given one counts: a length
        // of 3 at pitch 1.5 lasts 2.
        return {.duration = Require(clip_, "audioclip").Length() / source->Pitch()};
    }

    void Apply(engine::Transform&, Progress) override {}

private:
    AudioArguments settings_;
    engine::AudioClipPtr clip_;
};

}  // namespace

AudioArguments::AudioArguments(Vorlo::Args args)
    : source_(args.Get<engine::Handle<AudioSource>>("audiosource")),
      volume_(args.Get<float>("volume")),
      pitch_(args.Get<float>("pitch")) {}

Vector2 AudioArguments::Levels(const AudioSource& source) {
    return {source.Volume(), source.Pitch()};
}

void AudioArguments::SetLevels(AudioSource& source, Vector2 levels) {
    source.SetVolume(levels.x);
    source.SetPitch(levels.y);
}

AudioSource* AudioArguments::Source(const engine::SceneObject& object) const {
    // Once a source was given, the object's own component is not consulted, whatever Get returns.
    return source_ ? source_->Get() : object.GetComponent<AudioSource>();
}

MotionPtr MakeAudio(const MotionSettings& settings) {
    // Any method other than "to" gives null.
    return settings.method == "to" ? std::make_unique<AudioMotion>(settings.args) : nullptr;
}

MotionPtr MakeStab(const MotionSettings& settings) {
    return std::make_unique<Stab>(settings.args);
}

}  // namespace pyrrin::tween
