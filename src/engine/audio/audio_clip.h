#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace pyrrin::engine {

/// A decoded sound.
class AudioClip final : public Asset {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Left and right in turn, at SAMPLE_RATE.
    using Samples = std::vector<std::int16_t>;

    AudioClip(std::string name, Samples samples);

    /// From a WAV, Ogg or MP3 file. Raises BadData, starting with `label`.
    static std::shared_ptr<AudioClip> Decode(std::string name, ByteSpan file, std::string_view label);

    /// In seconds; 0 once destroyed.
    float Length() const;

    /// Null once destroyed. What is playing keeps its samples, and plays on.
    const std::shared_ptr<const Samples>& Content() const { return samples_; }

private:
    void OnDestroyed() override { samples_.reset(); }

    std::shared_ptr<const Samples> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace pyrrin::engine
