/*
 * Runs background music and short effects from components on one scene object, driven by a frame
 * callback on the game root. Init builds the object, the effect sources and the callback, and
 * Cleanup lets go of them in reverse. Music ends by a countdown of the clip's length, after which
 * another track is drawn from the list. Effects count down in the same way, and a source is free
 * again once its name is cleared. Both countdowns use unscaled time.
 */
#include "ui/sound/gsound_mgr.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "host/game_root_behaviour.h"
#include "resources/bundles/resource_ex.h"
#include "services/random_ex.h"

namespace pyrrin {

using namespace engine;

namespace {

// Heard on every button, so its bundle is kept.
constexpr std::string_view PERMANENT_SOUND = "sound_btn_touch";
constexpr int MAX_PREPARED_SOURCES = 256;
constexpr float FADE_SECONDS = 1;

}  // namespace

// Calling it again starts over, as Cleanup first silences the old sources and removes the old
// frame step.
void GSoundMgr::Init(int sourceAmount) {
    GameRootBehaviour& root = Require(GameRootBehaviour::I(), "the game root");
    Cleanup();

    gameObject_ = SceneObject::Create("SoundMgr");
    gameObject_->GetTransform().SetPosition({-100000, -100000, -100000});
    gameObject_->AddComponent<AudioListener>();
    for (int i = 0; i < std::min(sourceAmount, MAX_PREPARED_SOURCES); ++i) soundSources_.emplace_back(*gameObject_);

    // The event holds only a weak reference, so the root does not keep the manager alive. The
    // manager must be owned by a shared_ptr, or the step does nothing.
    frameStep_ = [manager = weak_from_this()] {
        if (const auto self = manager.lock()) self->OnUpdate();
    };
    root.OnUpdateEvents.Add(frameStep_);
}

void GSoundMgr::Cleanup() {
    DestroyBackgroundMusicPlayer();
    volumeFadeout_ = nullptr;
    // The sources are silenced before the list is cleared, because clearing only drops the
    // handles.
    StopAllSound();
    soundSources_.clear();
    gameObject_ = nullptr;
    if (GameRootBehaviour* root = GameRootBehaviour::I()) root->OnUpdateEvents.Remove(frameStep_);
}

void GSoundMgr::OnUpdate() {
    // A countdown of 0 means that no track is running, so it is tested before the frame time is
    // taken off.
    if (isBackgroundTrunOn_ && trackSecondsLeft_ > 0 && (trackSecondsLeft_ -= Time::UnscaledDeltaTime()) <= 0) {
        PlayTrack(SameTrack::Restarts);
    }
    for (SoundSource& source : soundSources_) source.Update();
}

void GSoundMgr::CreateBackgroundMusicPlayer(bool isBackgroundTrunOn) {
    SceneObject& host = *gameObject_;
    DestroyBackgroundMusicPlayer();
    backgroundMusicPlayer_ = host.AddComponent<AudioSource>();
    volumeFadeout_ = host.AddComponent<VolumeFade>();
    volumeFadeout_->audioSource = backgroundMusicPlayer_;
    // Set last, since destroying an earlier player goes through StopMusic, which turns this flag
    // off.
    isBackgroundTrunOn_ = isBackgroundTrunOn;
}

void GSoundMgr::DestroyBackgroundMusicPlayer() {
    if (backgroundMusicPlayer_) StopMusic();
    backgroundMusicPlayer_ = nullptr;
    curBackgroundMusic_.reset();
}

void GSoundMgr::SetBackgroundMusics(std::vector<std::string> paths) {
    if (!backgroundMusicPlayer_) return;
    backgroundMusics_ = std::move(paths);
    // While the music is off the list is only stored, and TurnOnBackgroundMusic picks from it
    // later.
    if (isBackgroundTrunOn_) PlayTrack(SameTrack::PlaysOn);
}

void GSoundMgr::TurnOnBackgroundMusic() {
    if (backgroundMusicPlayer_ && !std::exchange(isBackgroundTrunOn_, true)) PlayTrack(SameTrack::PlaysOn);
}

void GSoundMgr::TurnOffBackgroundMusic() {
    if (backgroundMusicPlayer_ && isBackgroundTrunOn_) StopMusic();
}

// Draws a track at random and starts it from the beginning. With PlaysOn, drawing the track that
// is still running changes nothing; with Restarts, a list of one track loops.
void GSoundMgr::PlayTrack(SameTrack sameTrack) {
    if (backgroundMusics_.empty() || !backgroundMusicPlayer_) return;
    const std::string& pick = backgroundMusics_[RandomEx::I().Next(static_cast<int>(backgroundMusics_.size()))];
    if (sameTrack == SameTrack::PlaysOn && curBackgroundMusic_ == pick && trackSecondsLeft_ > 0) return;

    curBackgroundMusic_ = pick;
    if (request_) request_->Dispose();
    request_ = ResourceReference::Create(pick);
    const auto clip = std::dynamic_pointer_cast<AudioClip>(request_->LoadMainAsset());
    // Without a clip nothing counts down, so the silence lasts until the music is set or switched on again.
    trackSecondsLeft_ = clip ? clip->Length() : 0;
    backgroundMusicPlayer_->SetClip(clip);
    // Brings back the set volume after a Fadeout has left the player silent.
    backgroundMusicPlayer_->SetVolume(curVolume_);
    backgroundMusicPlayer_->Play();
}

// Callers check the player first. Forgetting the current track makes the next PlayTrack start
// afresh even if it draws the same one.
void GSoundMgr::StopMusic() {
    trackSecondsLeft_ = 0;
    isBackgroundTrunOn_ = false;
    curBackgroundMusic_.reset();
    backgroundMusicPlayer_->SetClip(nullptr);
}

void GSoundMgr::Fadeout(Action onFinish) {
    if (volumeFadeout_) volumeFadeout_->FadeOut(0, FADE_SECONDS, std::move(onFinish));
}

void GSoundMgr::SetVolume(float volume) {
    if (!volumeFadeout_) return;
    // Remembered for PlayTrack, which applies it to each new track.
    curVolume_ = volume;
    volumeFadeout_->FadeOut(volume, FADE_SECONDS, nullptr);
}

void GSoundMgr::PlaySound(const std::string& soundName) {
    if (!gameObject_ || !enablePlaySound_) return;
    const auto playsIt = [&](const SoundSource& source) { return source.Plays(soundName); };
    if (soundName == ONLY_ONE_EXIT && std::any_of(soundSources_.begin(), soundSources_.end(), playsIt)) return;

    const auto free = std::find_if(soundSources_.begin(), soundSources_.end(),
                                   [](const SoundSource& source) { return source.IsFree(); });
    (free != soundSources_.end() ? *free : soundSources_.emplace_back(*gameObject_)).Play(soundName);
}

void GSoundMgr::StopAllSound() {
    for (SoundSource& source : soundSources_) source.Stop();
}

void GSoundMgr::SuspendAllSound() {
    for (SoundSource& source : soundSources_) source.SetSuspended(true);
}

void GSoundMgr::ResumeAllSound() {
    for (SoundSource& source : soundSources_) source.SetSuspended(false);
}

void GSoundMgr::SoundSource::Play(const std::string& name) {
    const auto clip = std::dynamic_pointer_cast<AudioClip>(
        name == PERMANENT_SOUND ? ResourceEx::LoadMainAssetPermanent(name) : ResourceEx::LoadMainAsset(name));
    // Leaving before the name is set keeps the source free for the next effect.
    if (!clip || clip->Length() <= 0 || !audioSource_) return;
    soundName_ = name;
    secondsLeft_ = clip->Length();
    audioSource_->SetClip(clip);
    // Assigned on every start, so a mark left by an effect that was stopped while suspended does
    // not carry over.
    waitsForResume_ = isSuspend_;
    if (!isSuspend_) audioSource_->Play();
}

void GSoundMgr::SoundSource::Stop() {
    soundName_.reset();
    if (audioSource_) audioSource_->SetClip(nullptr);
}

// An effect that the mixer has played to its end before the pause is not heard again.
void GSoundMgr::SoundSource::SetSuspended(bool suspended) {
    // The flag changes even on a free source, so that an effect given to it later knows to wait. A
    // repeated call does nothing more.
    if (std::exchange(isSuspend_, suspended) == suspended || IsFree() || !audioSource_) return;
    if (suspended) return audioSource_->Pause();
    if (std::exchange(waitsForResume_, false)) return audioSource_->Play();
    audioSource_->Resume();
}

void GSoundMgr::SoundSource::Update() {
    // The countdown stands still during suspension, so a paused effect keeps its source.
    if (!IsFree() && !isSuspend_ && (secondsLeft_ -= Time::UnscaledDeltaTime()) <= 0) Stop();
}

}  // namespace pyrrin
