/*
 * Registers the sound manager and the volume fade component with the script binder. Most entries
 * forward directly to C++ methods; the list of background music goes through a lambda that accepts
 * nil.
 */
#include "script/binder.h"
#include "ui/sound/gsound_mgr.h"

namespace pyrrin {

void BindSound(script::Binder& lua) {
    // Bound both as a singleton and with a constructor, so a script can also create a manager.
    // Fadeout can be called without onFinish, which is then null.
    lua.Class<GSoundMgr>("GSoundMgr")
        .Singleton()
        .Constructor<>()
        .Method<&GSoundMgr::Init>("Init")
        .Args("sourceAmount")
        .Method<&GSoundMgr::Cleanup>("Cleanup")
        .Method<&GSoundMgr::CreateBackgroundMusicPlayer>("CreateBackgroundMusicPlayer")
        .Args("on")
        .Method<&GSoundMgr::DestroyBackgroundMusicPlayer>("DestroyBackgroundMusicPlayer")
        .Method<&GSoundMgr::SetBackgroundMusic>("SetBackgroundMusic")
        .Args("path")
        .Method("SetBackgroundMusics",
                [](GSoundMgr& self, std::optional<std::vector<std::string>> paths) {
                    // Nil becomes an empty list, so the manager receives a vector in either case.
                    // The paths are moved, not copied.
                    self.SetBackgroundMusics(std::move(paths).value_or(std::vector<std::string>()));
                })
        .Args("paths")
        .Method<&GSoundMgr::TurnOnBackgroundMusic>("TurnOnBackgroundMusic")
        .Method<&GSoundMgr::TurnOffBackgroundMusic>("TurnOffBackgroundMusic")
        .Method<&GSoundMgr::Fadeout>("Fadeout")
        .Args("onFinish")
        .Defaults(nullptr)
        .Method<&GSoundMgr::SetVolume>("SetVolume")
        .Args("volume")
        .Method<&GSoundMgr::PlaySound>("PlaySound")
        .Args("soundName")
        .Method<&GSoundMgr::TurnSound>("TurnSound")
        .Args("enable")
        .Method<&GSoundMgr::StopAllSound>("StopAllSound")
        .Method<&GSoundMgr::SuspendAllSound>("SuspendAllSound")
        .Method<&GSoundMgr::ResumeAllSound>("ResumeAllSound");
    // Only onFinish may be left out; the target volume and the time are required.
    lua.Class<VolumeFade, engine::Component>("VolumeFade")
        .Method<&VolumeFade::FadeOut>("FadeOut")
        .Args("targetVolume, time, onFinish")
        .Defaults(nullptr);
}

}  // namespace pyrrin
