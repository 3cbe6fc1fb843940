#pragma once

#include <optional>

#include "base/singleton.h"
#include "resources/bundles/resource_reference.h"
#include "ui/sound/volume_fade.h"

namespace pyrrin {

/// Plays music, one random track of a list after the other, and effects, each on a free source. Sounds are named by the
/// path of a bundle's main asset; a missing one is silence. Main thread only.
class GSoundMgr : public Singleton<GSoundMgr>, public std::enable_shared_from_this<GSoundMgr> {
public:
    /// The one effect that never plays twice at once.
    static constexpr std::string_view ONLY_ONE_EXIT = "sound_stone_break";

    /// Makes the object "SoundMgr" with a listener and that many effect sources; more come when all are busy.
    /// Needs the game root.
    void Init(int sourceAmount);
    /// Silences everything until the next Init. The object stays.
    void Cleanup();

    /// Needs Init. Without the player, the music operations do nothing.
    void CreateBackgroundMusicPlayer(bool isBackgroundTrunOn);
    void DestroyBackgroundMusicPlayer();

    void SetBackgroundMusic(std::string path) { SetBackgroundMusics({std::move(path)}); }
    /// The present track plays on if it is the one picked.
    void SetBackgroundMusics(std::vector<std::string> paths);
    void TurnOnBackgroundMusic();
    void TurnOffBackgroundMusic();

    /// Both take a second. After Fadeout the next track has the set volume again.
    void Fadeout(Action onFinish);
    void SetVolume(float volume);

    void PlaySound(const std::string& soundName);
    void TurnSound(bool enable) { enablePlaySound_ = enable; }
    void StopAllSound();
    /// An effect that starts on a suspended source waits for ResumeAllSound.
    void SuspendAllSound();
    void ResumeAllSound();

private:
    class SoundSource {
    public:
        explicit SoundSource(engine::SceneObject& host) : audioSource_(host.AddComponent<engine::AudioSource>()) {}

        bool IsFree() const { return !soundName_; }
        bool Plays(std::string_view name) const { return soundName_ == name; }

        void Play(const std::string& name);
        void Stop();
        void SetSuspended(bool suspended);
        void Update();

    private:
        engine::Handle<engine::AudioSource> audioSource_;
        std::optional<std::string> soundName_;
        float secondsLeft_ = 0;
        bool isSuspend_ = false;
        /// It got its effect while suspended, so the effect has not started yet.
        bool waitsForResume_ = false;
    };

    enum class SameTrack { PlaysOn, Restarts };

    void OnUpdate();
    void PlayTrack(SameTrack sameTrack);
    void StopMusic();

    /// Set from Init to Cleanup.
    engine::Handle<engine::SceneObject> gameObject_;
    Action frameStep_;

    engine::Handle<engine::AudioSource> backgroundMusicPlayer_;
    engine::Handle<VolumeFade> volumeFadeout_;
    std::vector<std::string> backgroundMusics_;
    std::optional<std::string> curBackgroundMusic_;
    float trackSecondsLeft_ = 0;
    ResourceReferencePtr request_;
    float curVolume_ = 1;
    bool isBackgroundTrunOn_ = true;

    std::vector<SoundSource> soundSources_;
    bool enablePlaySound_ = true;
};

}  // namespace pyrrin
