#pragma once

#include "engine/scene/fields.h"
#include "host/game_root_behaviour.h"
#include "host/main_looper.h"
#include "services/time/timer_mgr.h"
#include "support/scene.h"

namespace pyrrin::test {

/// The game's root with its frame pass, but without scripts or a loading screen. Real time follows the frames.
/// Its canvases have no camera, so on the default screen their units are pixels.
inline GameRootBehaviour& MakeGameRoot() {
    struct BareRoot : GameRootBehaviour {
        void OnCreated() override { SetI(this); }
        void StartStage() override {}
    };
    UseFrameClock();
    TimerMgr::Replace(std::make_shared<TimerMgr>(engine::Time::RealMilliseconds));
    Scheduler::Replace(std::make_shared<MainLooper::Schedulerex>());

    auto& root = engine::SceneObject::Create("GameRoot").AddComponent<BareRoot>();
    root.SceneCamera = engine::SceneObject::Create("SceneCamera").AddComponent<engine::Camera>();
    for (auto* canvas : {&root.UILowestCanvas, &root.UIButtomCanvas, &root.UICanvas, &root.UITopCanvas,
                         &root.UITop0Canvas, &root.UITop1Canvas}) {
        *canvas = engine::SceneObject::CreateRect("Layer").AddComponent<engine::Canvas>();
    }
    return root;
}

}  // namespace pyrrin::test
