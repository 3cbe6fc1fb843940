#include "host/game_main.h"

#include "base/format.h"
#include "engine/app/application.h"
#include "engine/app/gui.h"
#include "engine/app/screen.h"
#include "engine/outside/crash_reporter.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "platform/environment.h"
#include "resources/config/global_data.h"
#include "tween/vorlo_root.h"

namespace pyrrin {

using namespace engine;

namespace {

struct State : Singleton<State> {
    Handle<GameMain> instance;
};

std::string_view ColorTemplate(float framesPerSecond) {
    if (framesPerSecond < 10) return "<color=#960505>{0:F2}</color>";
    if (framesPerSecond < 20) return "<color=#4DA8FF>{0:F2}</color>";
    if (framesPerSecond < 30) return "<color=#D7E223>{0:F2}</color>";
    return "<color=#1DCC34>{0:F2}</color>";
}

}  // namespace

GameMain& GameMain::I() {
    Handle<GameMain>& instance = State::I().instance;
    if (!instance) {
        SceneObject& object = SceneObject::Create("game_main");
        object.GetTransform().SetLocalScale({});
        object.SurviveSceneLoads();
        instance = object.AddComponent<GameMain>();
        object.AddComponent<VorloRoot>();
    }
    return *instance;
}

// Archive names are always read as UTF-8 and certificates always verified, which leaves only the window.
void GameMain::Init() {
    if (std::exchange(isInit_, true)) return;
    if (Environment::I().kind == PlatformKind::Desktop) Application::I().SetWindowSize(360, 640);
}

void GameMain::StartCrashReport(const std::string& localVersion, const std::string& remoteVersion) {
    CrashReporter& reporter = CrashReporter::I();
    reporter.SetDebugMode(false);
    try {
        reporter.SetVersion(localVersion == remoteVersion ? localVersion : localVersion + "." + remoteVersion);
    } catch (const std::exception&) {
        // Reports without a version are better than none.
    }
    if (!Environment::I().IsEditor()) reporter.Initialize(GlobalData::Query(CRASH_REPORT_KEY).TryAs<std::string>());
    reporter.EnableExceptionHandler();
}

void GameMain::LoadScene(std::string name, DbasePtr args) {
    LoadSceneArgs = std::move(args);
    World::I().LoadScene(std::move(name));
}

void GameMain::ShowFps() {
    Owner().GetOrAddComponent<HUDFPS>();
}

void GameMain::HideFps() {
    // At once, so that ShowFps in the same frame makes a new one.
    if (auto* overlay = GetComponent<HUDFPS>()) overlay->DestroyNow();
}

void HUDFPS::OnUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    if (dt == 0) return;
    timeleft_ -= dt;
    accum_ += 1 / dt;
    ++frames_;
    worst_ = std::max(worst_, dt);
    if (timeleft_ > 0) return;

    const float average = std::exchange(accum_, 0) / static_cast<float>(std::exchange(frames_, 0));
    fpsDesc_ = Format("FPS:{0:F2}", average);
    worstDesc_ = Format(ColorTemplate(average), 1 / std::exchange(worst_, 0));
    timeleft_ = updateInterval;
}

void HUDFPS::OnGui() {
    Gui::Label({0, Screen::Size().y - 25, 300, 25}, Label(), 20);
}

}  // namespace pyrrin
