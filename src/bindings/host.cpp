/*
 * Connects scripts to the host side of the game: script-driven components, the root and main
 * objects, the loading screen and platform services. BindHost runs four helpers, starting with
 * ScriptBehaviour because classes in the next helper derive from it. Several objects are reached
 * through an entry named I, which is static on some classes and per object on ScriptBehaviour.
 * Overloaded C++ methods are separated with Pick so that each signature is bound on purpose.
 */
#include "engine/outside/skeletal_figure.h"
#include "host/cyclic_scroll.h"
#include "host/game_main.h"
#include "host/game_root_behaviour.h"
#include "host/loading_dlg.h"
#include "host/outlet_infos_behaviour.h"
#include "host/platform.h"
#include "host/scene_roots.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using namespace engine;
using script::Pick;

// Registers ScriptBehaviour before OutletInfosBehaviour, which derives from it and so offers the
// same timer methods to scripts.
void BindScriptBehaviour(script::Binder& lua) {
    using Invoked = ScriptBehaviour::Invoked;
    using OutletInfo = OutletInfosBehaviour::OutletInfo;

    lua.Class<ScriptBehaviour, Component>("ScriptBehaviour")
        .Constant("MAX_INVOKER", ScriptBehaviour::MAX_INVOKER)
        .Property<&ScriptBehaviour::I>("I")
        .Method<&ScriptBehaviour::Init>("Init")
        .Args("instance")
        .Method<&ScriptBehaviour::Cleanup>("Cleanup")
        .Method<&ScriptBehaviour::InvokeScript>("InvokeScript")
        .Args("callback, delay, state")
        .Defaults(nullptr)
        .Method<&ScriptBehaviour::InvokeScriptRepeating>("InvokeScriptRepeating")
        .Args("callback, delay, interval, state")
        .Defaults(nullptr)
        .Method("CancelInvokeScript", Pick<void()>(&ScriptBehaviour::CancelInvokeScript))
        .Method("CancelInvokeScript", Pick<void(const Invoked&)>(&ScriptBehaviour::CancelInvokeScript))
        .Method("IsScriptInvoking", Pick<bool() const>(&ScriptBehaviour::IsScriptInvoking))
        .Method("IsScriptInvoking", Pick<bool(const Invoked&) const>(&ScriptBehaviour::IsScriptInvoking));
    // Get is wrapped in a lambda that fixes its parameter as a string_view, so scripts look
    // entries up by name.
    lua.Class<OutletInfosBehaviour, ScriptBehaviour>("OutletInfosBehaviour")
        .Field<&OutletInfosBehaviour::OutletInfos>("OutletInfos")
        .Method<&OutletInfosBehaviour::Bind>("Bind")
        .Method("Get", [](OutletInfosBehaviour& self, std::string_view name) { return self.Get(name); })
        .Args("name");
    // The empty constructor lets a script create an entry and then fill in its three fields.
    lua.Class<OutletInfo>("OutletInfosBehaviour.OutletInfo")
        .Constructor<>()
        .Field<&OutletInfo::Name>("Name")
        .Field<&OutletInfo::ComponentType>("ComponentType")
        .Field<&OutletInfo::Object>("Object");
}

// Builds the chain from ScriptBehaviour to ILRootBehaviour and on to the launcher and game roots,
// each base ahead of its subclasses. GetTypes and GetSubclass are bound once on ILRootBehaviour
// and reach both roots by inheritance.
void BindStages(script::Binder& lua) {
    using Root = GameRootBehaviour;

    lua.Class<ILRootBehaviour, ScriptBehaviour>("ILRootBehaviour")
        .Field<&ILRootBehaviour::IsJit>("IsJit")
        .Method<&ILRootBehaviour::GetTypes>("GetTypes")
        .Method<&ILRootBehaviour::GetSubclass>("GetSubclass")
        .Args("class");
    lua.Class<LauncherRootBehaviour, ILRootBehaviour>("LauncherRootBehaviour");
    lua.Class<Root, ILRootBehaviour>("GameRootBehaviour")
        .StaticProperty<&Root::I, &Root::SetI>("I")
        .Property<&Root::UIButtomCamera>("UIButtomCamera")
        .Property<&Root::UICamera>("UICamera")
        .Property<&Root::UITopCamera>("UITopCamera")
        .Property<&Root::UITop0Camera>("UITop0Camera")
        .Property<&Root::UITop1Camera>("UITop1Camera")
        .Field<&Root::OnUpdateEvents>("OnUpdateEvents")
        .Field<&Root::OnLateUpdateEvents>("OnLateUpdateEvents")
        .Field<&Root::OnApplicationQuitEvents>("OnApplicationQuitEvents")
        .Field<&Root::OnApplicationPauseEvents>("OnApplicationPauseEvents")
        .Field<&Root::OnApplicationFocusEvents>("OnApplicationFocusEvents");
    lua.Class<GameMain, Component>("GameMain")
        .StaticProperty<&GameMain::I>("I")
        .Method<&GameMain::StartCrashReport>("StartCrashReport")
        .Args("localVersion, remoteVersion")
        .Method<&GameMain::LoadScene>("LoadScene")
        .Args("name, args")
        .Defaults(nullptr)
        .Method<&GameMain::ShowFps>("ShowFps")
        .Method<&GameMain::HideFps>("HideFps")
        .Field<&GameMain::LoadSceneArgs>("LoadSceneArgs")
        .Field<&GameMain::OnGUIEvents>("OnGUIEvents");
}

// Groups the loading dialog with the safe-area helpers, the scroll component and SkeletalFigure.
void BindLoadingScreen(script::Binder& lua) {
    // Show is picked by its no-argument signature, so that is the form scripts can call. Text for
    // a progress step goes in as the second argument of SetProgress.
    lua.Class<LoadingDlg, Component>("LoadingDlg")
        .StaticProperty<&LoadingDlg::I>("I")
        .Method("Show", Pick<void()>(&LoadingDlg::Show))
        .Method<&LoadingDlg::Hide>("Hide")
        .Method<&LoadingDlg::SetProgress>("SetProgress")
        .Args("progress, caption")
        .Method<&LoadingDlg::ShowProgressText>("ShowProgressText")
        .Method<&LoadingDlg::ShowWarnText>("ShowWarnText")
        .Method<&LoadingDlg::StopMovable>("StopMovable")
        .Args("check")
        .Method<&LoadingDlg::ResumeMovable>("ResumeMovable");
    lua.Static("NativeUiOperator")
        .Function<&NativeUiOperator::GetSafeArea>("GetSafeArea")
        .Function<&NativeUiOperator::ShowInSafeArea>("ShowInSafeArea")
        .Args("transform, steps");
    // SetData takes the duration along with the range and direction, while SetTime takes a
    // duration alone.
    lua.Class<CyclicScroll, Component>("CyclicScroll")
        .Method<&CyclicScroll::SetData>("SetData")
        .Args("startValue, endValue, duration, vertical")
        .Method<&CyclicScroll::SetTime>("SetTime")
        .Args("duration")
        .Method<&CyclicScroll::AdjustValue>("AdjustValue");
    // Just the type and its Component base are registered.
    lua.Class<SkeletalFigure, Component>("SkeletalFigure");
}

void BindPlatform(script::Binder& lua) {
    // DesignWidth and DesignHeight are passed as constants when this runs, so scripts see fixed
    // values. The two half-screen sizes have a getter and a setter each and can be changed from a
    // script. StartIntent and InstallApk each take two arguments with no defaults, so both must be
    // supplied.
    lua.Static("Platform")
        .Constant("DesignWidth", Platform::DesignWidth)
        .Constant("DesignHeight", Platform::DesignHeight)
        .StaticProperty<&Platform::HalfOfScreenWidth, &Platform::SetHalfOfScreenWidth>("HalfOfScreenWidth")
        .StaticProperty<&Platform::HalfOfScreenHeight, &Platform::SetHalfOfScreenHeight>("HalfOfScreenHeight")
        .Function<&Platform::IsOverseaVersion>("IsOverseaVersion")
        .Function<&Platform::IsPublishVersion>("IsPublishVersion")
        .Function<&Platform::QuitApplication>("QuitApplication")
        .Function<&Platform::RebootApplication>("RebootApplication")
        .Function<&Platform::StartIntent>("StartIntent")
        .Args("url, package")
        .Function<&Platform::GetPackageName>("GetPackageName")
        .Function<&Platform::InstallApk>("InstallApk")
        .Args("path, authority")
        .Function<&Platform::IntroComment>("IntroComment")
        .Args("appStore")
        .Function<&Platform::SetNoBackupFlag>("SetNoBackupFlag")
        .Args("path");
    lua.Static("BlankDeviceUniqueIdentifier")
        .StaticProperty<&BlankDeviceUniqueIdentifier::DeviceUniqueIdentifier>("DeviceUniqueIdentifier")
        .Function<&BlankDeviceUniqueIdentifier::JoinQQGroup>("JoinQQGroup")
        .Args("groupId, groupKey");
    lua.Static("ClipboardManager").Function<&ClipboardManager::CopyToClipboard>("CopyToClipboard");
}

}  // namespace

// BindScriptBehaviour has to stay ahead of BindStages, so that ScriptBehaviour is registered
// before ILRootBehaviour names it as a base. The last two helpers do not refer to classes from the
// others.
void BindHost(script::Binder& lua) {
    BindScriptBehaviour(lua);
    BindStages(lua);
    BindLoadingScreen(lua);
    BindPlatform(lua);
}

}  // namespace pyrrin
