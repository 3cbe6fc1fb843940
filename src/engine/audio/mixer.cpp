/*
 * Mixes the voices into one 16-bit stereo stream. SDL's audio thread calls Fill through the music
 * hook; it holds the same lock as Add, Remove and the listener count, sums the voices as floats
 * and converts the result. A finished voice adds nothing but stays in the list until Remove.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace pyrrin::engine {
namespace {

constexpr std::size_t CHANNELS = AudioClip::CHANNELS;
constexpr int BUFFER_FRAMES = 1024;

bool OpenOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No change of format is allowed, so SDL converts for a device that wants another.
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0)
        return true;
    // SDL picks its driver when the subsystem starts, so it is shut down for a second try to pick
    // anew.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

bool Mixer::Voice::Finished() const {
    // An empty clip is finished from the start, which keeps MixInto from computing a last frame of
    // 0 - 1.
    const std::size_t frames = samples->size() / CHANNELS;
    return position >= static_cast<double>(frames);
}

void Mixer::Voice::MixInto(std::span<float> sum) {
    if (paused) return;
    const AudioClip::Samples& clip = *samples;
    for (std::size_t at = 0; at + CHANNELS <= sum.size() && !Finished(); at += CHANNELS) {
        const auto frame = static_cast<std::size_t>(position);
        // The last frame has no successor and blends with itself.
        const std::size_t next = std::min(frame + 1, clip.size() / CHANNELS - 1);
        const auto fraction = static_cast<float>(position - static_cast<double>(frame));
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            const float from = clip[frame * CHANNELS + channel];
            const float to = clip[next * CHANNELS + channel];
            // At position 2.25, values of 100 in frame 2 and 200 in frame 3 give 125, times the
            // volume.
            sum[at + channel] += volume * std::lerp(from, to, fraction);
        }
        // At pitch 0 the position stands still, so the voice never finishes.
        position += static_cast<double>(pitch);
    }
}

Mixer::Mixer() : sum_(BUFFER_FRAMES * CHANNELS) {
    if (!OpenOutput()) {
        UseSilentOutput();
        if (!OpenOutput()) Raise(ErrorKind::Io, "cannot start the sound output: {}", SDL_GetError());
    }
    // The library's own channels cannot change pitch, so the voices reach it as one stream.
    Mix_HookMusic(
        [](void* self, Uint8* stream, int bytes) {
            static_cast<Mixer*>(self)->Fill(
                {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
        },
        this);
}

Mixer::~Mixer() {
    // The hook holds a pointer to this mixer, so it goes before anything else.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::UseSilentOutput() {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const auto lock = Lock();
    voices_.push_back(std::move(voice));
}

void Mixer::Remove(const std::shared_ptr<Voice>& voice) {
    const auto lock = Lock();
    std::erase(voices_, voice);
}

void Mixer::AddListener() {
    const auto lock = Lock();
    ++listeners_;
}

void Mixer::RemoveListener() {
    const auto lock = Lock();
    --listeners_;
}

void Mixer::Fill(std::span<std::int16_t> output) {
    const auto lock = Lock();
    // Voices add to what is there, so each call starts from zeros.
    sum_.assign(output.size(), 0);
    for (const auto& voice : voices_) voice->MixInto(sum_);
    std::transform(sum_.begin(), sum_.end(), output.begin(), [this](float sample) {
        // Limited only after summing: two voices at 30000 make 60000, which is written as 32767.
        return static_cast<std::int16_t>(listeners_ > 0 ? std::clamp(sample, -32768.0f, 32767.0f) : 0);
    });
}

}  // namespace pyrrin::engine
