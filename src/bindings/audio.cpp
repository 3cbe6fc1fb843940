/*
 * Registers audio clips, sources and the listener with the script binder. Scripts control playback
 * through the source's methods and can read, but not set, whether it is playing.
 */
#include "engine/audio/audio_source.h"
#include "script/binder.h"

namespace pyrrin {

void BindAudio(script::Binder& lua) {
    using namespace engine;

    lua.Class<AudioClip, Asset>("AudioClip").Property<&AudioClip::Length>("Length");
    lua.Class<AudioSource, Component>("AudioSource")
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::Pause>("Pause")
        .Method<&AudioSource::Resume>("Resume")
        .Method<&AudioSource::Stop>("Stop")
        .Property<&AudioSource::IsPlaying>("IsPlaying");
    lua.Class<AudioListener, Component>("AudioListener");
}

}  // namespace pyrrin
