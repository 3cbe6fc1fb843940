#pragma once

#include "tween/vorlo.h"

namespace pyrrin::tween {

/// "audiosource", "volume" and "pitch". Levels are pairs of volume (x) and pitch (y).
class AudioArguments {
public:
    explicit AudioArguments(Vorlo::Args args);

    static Vector2 Levels(const engine::AudioSource& source);
    static void SetLevels(engine::AudioSource& source, Vector2 levels);

    /// The source that was given, else the object's own, else null.
    engine::AudioSource* Source(const engine::SceneObject& object) const;

    /// What was not given comes from `rest`.
    Vector2 Resolve(Vector2 rest) const { return {volume_.value_or(rest.x), pitch_.value_or(rest.y)}; }

private:
    std::optional<engine::Handle<engine::AudioSource>> source_;
    std::optional<float> volume_;
    std::optional<float> pitch_;
};

}  // namespace pyrrin::tween
