#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"

namespace pyrrin::engine {

/// Plays one clip at a time, once, wherever it stands. It stops when it is disabled.
class AudioSource : public Component {
public:
    static constexpr float MAX_PITCH = 3;

    static void Declare(ComponentSchema& schema);

    const AudioClipPtr& Clip() const { return clip_; }

    /// Another clip, or none, stops what is playing.
    void SetClip(AudioClipPtr clip);

    /// Kept within 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// The speed of playing, kept within 0 to MAX_PITCH.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    /// Goes on where it was paused, else starts from the beginning. Nothing without a clip or while disabled.
    void Play();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Stop();
    bool IsPlaying() const;

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    bool playWhenEnabled = true;

private:
    void SetPaused(bool paused);
    void UpdateVoice();

    AudioClipPtr clip_;
    std::shared_ptr<Mixer::Voice> voice_;
    float volume_ = 1;
    float pitch_ = 1;
    bool paused_ = false;
};

/// Sources are heard while at least one of these is enabled.
class AudioListener : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool listening_ = false;
};

}  // namespace pyrrin::engine
