/*
 * Turns a whole sound file in memory into interleaved 16-bit samples, using SDL_mixer's loader,
 * and keeps them behind a shared pointer to constant data.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <limits>

#include "engine/audio/mixer.h"

namespace pyrrin::engine {

AudioClip::AudioClip(std::string name, Samples samples)
    : Asset(std::move(name)), samples_(std::make_shared<const Samples>(std::move(samples))) {}

AudioClipPtr AudioClip::Decode(std::string name, ByteSpan file, std::string_view label) {
    if (file.empty() || file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        Raise(ErrorKind::BadData, "{}: a sound file cannot have {} bytes", label, file.size());

    // The decoders convert to the format of the open output, so there must be one.
    Mixer::I();
    // SDL_TRUE has the loader close the stream it reads from; the deleter frees the chunk on each
    // way out.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE), Mix_FreeChunk);
    if (!chunk) Raise(ErrorKind::BadData, "{}: {}", label, Mix_GetError());

    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // `alen` counts bytes, so 176400 bytes become 88200 samples, which Length gives as 1 second.
    return std::make_shared<AudioClip>(std::move(name), Samples(first, first + chunk->alen / sizeof *first));
}

float AudioClip::Length() const {
    return samples_ ? static_cast<float>(samples_->size()) / (CHANNELS * SAMPLE_RATE) : 0;
}

}  // namespace pyrrin::engine
