#include "host/game_root_behaviour.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "host/loading_dlg.h"
#include "host/main_looper.h"
#include "services/time/date_mgr.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    engine::Handle<GameRootBehaviour> root;
};

}  // namespace

void GameRootBehaviour::Declare(engine::ComponentSchema& schema) {
    schema.Field("SceneCamera", &GameRootBehaviour::SceneCamera)
        .Field("UILowestCanvas", &GameRootBehaviour::UILowestCanvas)
        .Field("UIButtomCanvas", &GameRootBehaviour::UIButtomCanvas)
        .Field("UICanvas", &GameRootBehaviour::UICanvas)
        .Field("UITopCanvas", &GameRootBehaviour::UITopCanvas)
        .Field("UITop0Canvas", &GameRootBehaviour::UITop0Canvas)
        .Field("UITop1Canvas", &GameRootBehaviour::UITop1Canvas);
}

GameRootBehaviour* GameRootBehaviour::I() {
    return State::I().root.Get();
}

void GameRootBehaviour::SetI(GameRootBehaviour* root) {
    State::I().root = root;
}

void GameRootBehaviour::OnCreated() {
    SetI(this);
    LoadingDlg::ShowUnder("UILowestCanvas", "LogicBackground");
}

void GameRootBehaviour::StartStage() {
    TimerMgr::Replace(std::make_shared<TimerMgr>(engine::Time::RealMilliseconds));
    AssemblyPath = ASSEMBLY_PATH;
    AssemblyPdbPath = "cfg2/cfg20.bytes";
    ScriptName = "GameRoot";
    ILRootBehaviour::StartStage();
}

void GameRootBehaviour::OnUpdate() {
    TimerMgr::I().Schedule();
    if (const DateMgrPtr gameClock = DateMgr::Game()) gameClock->Schedule();
    MainLooper::OnFrame();
    OnUpdateEvents();
    UpdateLogicRoot();
}

}  // namespace pyrrin
