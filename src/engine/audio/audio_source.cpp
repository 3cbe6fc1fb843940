/*
 * Lets a component control one voice in the shared mixer. Play builds a voice, fills it in and
 * only then adds it, UpdateVoice copies later changes into it under the mixer's lock, and Stop
 * takes it out.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace pyrrin::engine {
namespace {

// Unlike std::clamp, this turns NaN into 0.
float Limit(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

}  // namespace

void AudioSource::Declare(ComponentSchema& schema) {
    schema.Field("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Field("playWhenEnabled", &AudioSource::playWhenEnabled);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again lets it play on.
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Limit(volume, 1);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Limit(pitch, MAX_PITCH);
    UpdateVoice();
}

void AudioSource::Play() {
    if (paused_) return Resume();
    Stop();
    if (!IsActiveAndEnabled() || !clip_ || !clip_->IsAlive()) return;
    voice_ = std::make_shared<Mixer::Voice>();
    voice_->samples = clip_->Content();
    UpdateVoice();
    Mixer::I().Add(voice_);
}

void AudioSource::Stop() {
    // Clears `voice_` too, so a second Stop has nothing to remove.
    if (voice_) Mixer::I().Remove(std::exchange(voice_, nullptr));
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    if (!voice_ || paused_) return false;
    const auto lock = Mixer::I().Lock();
    return !voice_->Finished();
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled) Play();
}

void AudioSource::SetPaused(bool paused) {
    // Only a voice that is still sounding can become paused, and a paused one stays so. IsPlaying
    // gives the lock back before UpdateVoice takes it; the mutex is not recursive.
    paused_ = paused && (paused_ || IsPlaying());
    UpdateVoice();
}

void AudioSource::UpdateVoice() {
    if (!voice_) return;
    const auto lock = Mixer::I().Lock();
    voice_->volume = volume_;
    voice_->pitch = pitch_;
    voice_->paused = paused_;
}

void AudioListener::OnEnabled() {
    Mixer::I().AddListener();
    listening_ = true;
}

void AudioListener::OnDisabled() {
    // The flag pairs each removal with an earlier AddListener, so the count cannot drop below zero
    // from here.
    if (std::exchange(listening_, false)) Mixer::I().RemoveListener();
}

}  // namespace pyrrin::engine
