#pragma once

#include "base/event.h"
#include "engine/ui/canvas.h"
#include "host/il_root_behaviour.h"

namespace pyrrin {

/// The game stage's root. Each frame it fires the due timers, drains the main-thread queue, raises OnUpdateEvents and
/// calls the entry object's Update, in that order. An error in the last two ends that frame's pass only.
class GameRootBehaviour : public ILRootBehaviour {
public:
    static constexpr std::string_view ASSEMBLY_PATH = "cfg2/cfg2.bytes";

    static void Declare(engine::ComponentSchema& schema);

    /// Null before the game scene.
    static GameRootBehaviour* I();
    static void SetI(GameRootBehaviour* root);

    engine::Camera* UIButtomCamera() const { return UIButtomCanvas->WorldCamera(); }
    engine::Camera* UICamera() const { return UICanvas->WorldCamera(); }
    engine::Camera* UITopCamera() const { return UITopCanvas->WorldCamera(); }
    engine::Camera* UITop0Camera() const { return UITop0Canvas->WorldCamera(); }
    engine::Camera* UITop1Camera() const { return UITop1Canvas->WorldCamera(); }

    void OnCreated() override;
    void OnUpdate() override;
    void OnLateUpdate() override { OnLateUpdateEvents(); }
    void OnQuit() override { OnApplicationQuitEvents(); }
    void OnPause(bool paused) override { OnApplicationPauseEvents(paused); }
    void OnFocus(bool focused) override { OnApplicationFocusEvents(focused); }

    engine::Handle<engine::Camera> SceneCamera;
    engine::Handle<engine::Canvas> UILowestCanvas;
    engine::Handle<engine::Canvas> UIButtomCanvas;
    engine::Handle<engine::Canvas> UICanvas;
    engine::Handle<engine::Canvas> UITopCanvas;
    engine::Handle<engine::Canvas> UITop0Canvas;
    engine::Handle<engine::Canvas> UITop1Canvas;

    Event<> OnUpdateEvents;
    Event<> OnLateUpdateEvents;
    Event<> OnApplicationQuitEvents;
    Event<bool> OnApplicationPauseEvents;
    Event<bool> OnApplicationFocusEvents;

protected:
    void StartStage() override;
};

}  // namespace pyrrin
