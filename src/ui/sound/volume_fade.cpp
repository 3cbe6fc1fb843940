/*
 * Interpolates a source's volume frame by frame from its value when the fade was requested.
 */
#include "ui/sound/volume_fade.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace pyrrin {

void VolumeFade::Declare(engine::ComponentSchema& schema) {
    schema.Field("audioSource", &VolumeFade::audioSource);
}

void VolumeFade::FadeOut(float targetVolume, float time, Action onFinish) {
    constexpr float INSTANT = 0.001f;
    if (!audioSource) return;
    onFinish_ = std::move(onFinish);
    startVolume_ = audioSource->Volume();
    targetVolume_ = Clamp01(targetVolume);
    // Progress runs from 0 to 1, so half a second gives a speed of 2.
    fadeSpeed_ = 1 / (time > INSTANT ? time : INSTANT);
    progress_ = 0;
}

void VolumeFade::OnUpdate() {
    if (!audioSource || progress_ >= 1) return;
    progress_ += engine::Time::DeltaTime() * fadeSpeed_;
    audioSource->SetVolume(Lerp(startVolume_, targetVolume_, progress_));
    // The callback is cleared before it runs, so it can start another fade with its own callback.
    if (progress_ >= 1 && onFinish_) std::exchange(onFinish_, nullptr)();
}

}  // namespace pyrrin
