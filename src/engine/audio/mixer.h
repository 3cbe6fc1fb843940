#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "base/singleton.h"
#include "engine/audio/audio_clip.h"

namespace pyrrin::engine {

/// The sound output, opened on first use. Without a device it runs in silence, at the same pace.
class Mixer : public Singleton<Mixer> {
public:
    /// One playing of a clip. The output's thread reads it: touch it only under Lock.
    struct Voice {
        std::shared_ptr<const AudioClip::Samples> samples;
        double position = 0;  ///< In frames of the clip.
        float volume = 1;
        float pitch = 1;
        bool paused = false;

        bool Finished() const;

        /// Adds its next frames to `sum`, and moves on.
        void MixInto(std::span<float> sum);
    };

    Mixer();
    ~Mixer();

    /// Keeps the device closed in mixers made from now on, for runs that nobody listens to.
    static void UseSilentOutput();

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    void Add(std::shared_ptr<Voice> voice);
    void Remove(const std::shared_ptr<Voice>& voice);

    /// Voices move on regardless, but are heard only while there is a listener.
    void AddListener();
    void RemoveListener();

private:
    void Fill(std::span<std::int16_t> output);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> sum_;
    int listeners_ = 0;
};

}  // namespace pyrrin::engine
