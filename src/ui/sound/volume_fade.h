#pragma once

#include "engine/audio/audio_source.h"

namespace pyrrin {

/// Moves a source's volume to a target, over scaled time.
class VolumeFade : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Fades up as well. It replaces a running fade, whose callback never comes. Nothing without a source.
    void FadeOut(float targetVolume, float time, Action onFinish);

    void OnUpdate() override;

    engine::Handle<engine::AudioSource> audioSource;

private:
    Action onFinish_;
    float startVolume_ = 1;
    float targetVolume_ = 1;
    float fadeSpeed_ = 1;
    float progress_ = 1;
};

}  // namespace pyrrin
