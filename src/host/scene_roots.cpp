#include "host/scene_roots.h"

#include "engine/assets/bundle.h"
#include "engine/motion/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "host/game_main.h"
#include "host/loading_dlg.h"
#include "host/platform.h"

namespace pyrrin {

using namespace engine;

void SplashRootBehaviour::Declare(ComponentSchema& schema) {
    schema.Field("LogoMask", &SplashRootBehaviour::LogoMask);
}

void SplashRootBehaviour::OnFirstStart() {
    if (SceneObject* notice = Owner().FindChild("Notice")) notice->SetActive(!Platform::IsOverseaVersion());
    Sequence::Create()->Append(Tweens::ScaleAxis(*LogoMask, 1, 0, 1.8f))->AppendInterval(0.2f)->OnComplete([] {
        Assets::ReleaseUnreferenced();
        World::I().LoadScene("LauncherScene");
    });
}

void LauncherRootBehaviour::OnCreated() {
    GameMain::I().Init();
    LoadingDlg::ShowUnder("Canvas", "LauncherDlg");
}

void LauncherRootBehaviour::StartStage() {
    AssemblyPath = "cfg1/cfg1.bytes";
    AssemblyPdbPath = "cfg1/cfg10.bytes";
    ScriptName = "Launcher.LauncherRoot";
    ILRootBehaviour::StartStage();
}

}  // namespace pyrrin
