#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/outside/android_bridge.h"
#include "engine/outside/crash_reporter.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_system.h"
#include "host/components.h"
#include "host/game_main.h"
#include "host/il_root_behaviour.h"
#include "host/mixed_caller.h"
#include "platform/preferences.h"
#include "resources/config/gconfig.h"
#include "resources/text/localize.h"
#include "services/security/security_util.h"
#include "support/canvas.h"
#include "support/console.h"
#include "support/content.h"
#include "support/rsa_key.h"
#include "support/script.h"

namespace pyrrin {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Host : public testing::Test {
protected:
    Host() { RegisterHostComponents(); }

    test::Content content;
    test::Script lua;
};

TEST_F(Host, ThereAreFiftySlotsAndAOneShotFreesItsOwnBeforeItRuns) {
    EXPECT_TRUE(lua.Runs(R"(
        behaviour, state, calls = SceneObject.Create("Timed"):AddComponent(ScriptBehaviour), {}, 0
        function count(given) equal(given, state); calls = calls + 1 end
        for _ = 1, 49 do behaviour:InvokeScriptRepeating(count, 1, 1, state) end
        behaviour:InvokeScript(function() behaviour:InvokeScript(count, 1, state) end, 0.5, nil)
        behaviour:InvokeScript(error, 0, "the 51st")
    )"));
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Invoker has overrun.(max:50)")));
    test::RunFor(1.75f, 0.25f);
    EXPECT_TRUE(
        lua.Runs("equal(calls, 50); behaviour:CancelInvokeScript(count); assert(behaviour:IsScriptInvoking(count))"));
    test::RunFor(0.75f, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(calls, 98); behaviour:CancelInvokeScript(); assert(not behaviour:IsScriptInvoking())"));
    test::RunFor(2, 0.25f);
    EXPECT_EQ(lua.Eval<int>("calls"), 98);
}

TEST_F(Host, OutletsBindOnceToTheComponentsOfTheirClone) {
    lua.Set("source", &test::Build(R"({"components": {"OutletInfosBehaviour": {"OutletInfos": [
        {"Name": "icon", "ComponentType": "Image", "Object": "Icon"},
        {"Name": "lacking", "ComponentType": "RectTransform", "Object": "."},
        {"Name": "direct", "ComponentType": "Text", "Object": {"object": "Icon", "component": "Image"}}]}},
        "children": [{"name": "Icon", "components": {"Image": {}}}]})"));
    EXPECT_TRUE(lua.Runs(R"(
        local screen, script = source:Clone(), {}
        local outlets = screen:GetComponent(OutletInfosBehaviour)
        outlets.OutletInfos[0].Name = "Icon"
        outlets:Init(script)
        equal(outlets.I, script)
        equal(outlets:Get("Icon"), screen:GetComponentInChildren(Image))
        equal(outlets:Get("direct"), outlets:Get("Icon"))
        assert(outlets:Get("icon") == nil and outlets:Get("lacking") == nil)
        raises("bound already", outlets.Bind, outlets)
    )"));
}

TEST_F(Host, TheLoadingScreenIsMadeAgainAndRemembersItsBar) {
    content.AddBundle("launcherdlg", {{"launcherdlg.template", R"({"rect": {}, "components": {
        "OutletInfosBehaviour": {"OutletInfos": [
            {"Name": "Prog", "ComponentType": "Image", "Object": "Bar/Fill"}, {"Name": "SA", "ComponentType": "Transform", "Object": "Bar"},
            {"Name": "ProgText", "ComponentType": "Text", "Object": "Bar"}, {"Name": "WarningPanel", "ComponentType": "RectTransform", "Object": "."}]},
        "LoadingDlg": {"IsMovable": false}},
        "children": [{"name": "Bar", "components": {"Text": {}}, "children": [{"name": "Fill", "components": {"Image": {"fillAmount": 0}}}]},
                     {"name": "Clouds", "components": {"CyclicScroll": {"EndValue": -720, "Duration": 10}}}]})"}});
    EXPECT_TRUE(lua.Runs(R"(
        LoadingDlg.I:ShowProgressText(true)
        LoadingDlg.I.Owner:DestroyNow()
        bar, clouds = LoadingDlg.I.Owner:FindChild("Bar"), LoadingDlg.I:GetComponentInChildren(CyclicScroll)
        assert(bar.ActiveSelf and not clouds.IsMovable)
        equal(bar.RectTransform.AnchorMax, Vector2.new(1, 1))
        NativeUiOperator.ShowInSafeArea(bar.Transform, 20)
        near(bar.RectTransform.AnchorMax.y, 0.95)
        LoadingDlg.I:SetProgress(90, "replaced")
        LoadingDlg.I:SetProgress(50, "half")
        LoadingDlg.I:ResumeMovable()
    )"));
    test::RunFor(12.5f, 0.25f);
    EXPECT_TRUE(lua.Runs(R"(
        equal(bar:GetComponentInChildren(Image).fillAmount, 0.5)
        near(clouds.Transform.LocalPosition.y, -180, 0.1)
        clouds:SetData(5, 5, 1, true)
    )"));
    test::Step();
    EXPECT_EQ(lua.Eval<float>("clouds.Transform.LocalPosition.y"), 5);
}

TEST_F(Host, AndroidCallsCarryTheirArgumentsInTheAgreedOrder) {
    constexpr std::string_view CALLS = R"(
        Platform.InstallApk("a.apk", "files")
        ClipboardManager.CopyToClipboard("copied")
        return Platform.RebootApplication() and Platform.StartIntent("url", "app") and Platform.IntroComment("shop") and
               BlankDeviceUniqueIdentifier.JoinQQGroup("id", "key"))";
    EXPECT_FALSE(lua.Run<bool>(CALLS));
    EXPECT_EQ(Application::I().Clipboard(), "copied");

    struct Phone : AndroidBridge {
        Value CurrentActivity() override { return "activity"; }
        Value CallStatic(std::string_view className, std::string_view method,
                         std::initializer_list<Value> arguments) override {
            calls.push_back(fmt::format("{}.{}", className.substr(std::size("com.lumbra.util")), method));
            for (const Value& argument : arguments) calls.back() += " " + argument.ToString();
            return method == "Restart" ? Value(0) : Value(true);
        }
        std::vector<std::string> calls;
    };
    const auto phone = std::make_shared<Phone>();
    AndroidBridge::Replace(phone);
    Environment::I().kind = PlatformKind::Android;
    EXPECT_TRUE(lua.Run<bool>(CALLS));
    EXPECT_THAT(phone->calls,
                ElementsAre("SystemInfo.InstallApk activity a.apk files", "ToolSet.copyTextToClipboard activity copied",
                            "SystemInfo.Restart activity", "SystemInfo.StartIntent activity url app",
                            "SystemInfo.IntroComment shop activity", "ToolSet.joinQQGroup key"));
}

TEST_F(Host, OnlyAPlausibleDeviceIdIsKept) {
    for (const auto& [stored, kept] : {std::pair{"abcd", true}, {"abc", false}, {"null", false}}) {
        Preferences::I().SetString("DeviceUniqueIdentifierID", stored);
        const auto id = lua.Eval<std::string>("BlankDeviceUniqueIdentifier.DeviceUniqueIdentifier");
        EXPECT_EQ(id == stored, kept);
        EXPECT_EQ(Preferences().GetString("DeviceUniqueIdentifierID"), id);
    }
}

TEST_F(Host, CrashReportsStartEvenWhenTheVersionIsRefused) {
    struct Reporter : CrashReporter {
        void SetVersion(const std::string& version) override {
            calls = version;
            Raise(ErrorKind::General, "refused");
        }
        void Initialize(const std::optional<std::string>& appId) override { calls += " " + appId.value_or("none"); }
        void EnableExceptionHandler() override { calls += " on"; }
        std::string calls;
    };
    const auto reporter = std::make_shared<Reporter>();
    CrashReporter::Replace(reporter);
    content.AddFile("properties.json", R"({"crash_report_app_id": "app"})");
    lua.Run("GlobalData.RestoreFromProperty(); GameMain.I:StartCrashReport('1.2', '1.3')");
    EXPECT_EQ(reporter->calls, "1.2.1.3 app on");
}

TEST_F(Host, TheOverlayColoursTheWorstRateByTheAverage) {
    test::UseFixedFont();
    lua.Run("GameMain.I:ShowFps(); GameMain.I:ShowFps()");
    test::Step(5, 1.0f / 32);
    test::Step(1, 0.5f);
    ASSERT_EQ(GameMain::I().Owner().GetComponents<HUDFPS>().size(), 1u);
    EXPECT_EQ(GameMain::I().GetComponent<HUDFPS>()->Label(), "FPS:27.00/<color=#D7E223>2.00</color>");
    lua.Run("GameMain.I:HideFps(); GameMain.I:HideFps()");
    EXPECT_EQ(GameMain::I().GetComponent<HUDFPS>(), nullptr);
}

TEST_F(Host, AssigningAnUnchangedTextOrSpriteRebuildsNothing) {
    test::UseFixedFont();
    lua.Set("canvas", &test::MakeCanvas());
    lua.Set("sprite", std::make_shared<Sprite>(Texture::White()));
    lua.Run(
        "label, icon = SceneObject.Create('a', canvas):AddComponent(Text), SceneObject.Create('b', "
        "canvas):AddComponent(Image)");
    for (int round = 0; round < 3; ++round) {
        lua.Run("label.text, icon.sprite = 'same', sprite");
        test::Step();
        EXPECT_EQ(CanvasSystem::I().MeshesRebuilt(), 2);
    }
}

TEST_F(Host, AStageRunsThePackagedAssemblyWhenThePatchedOneIsRefused) {
    const test::FreshRsaKey key, otherKey;
    SecurityUtil::SetDefaultRsaPublicKey(key.publicKey);
    StageBindings::I().surface = ScriptSurface();
    // This package has no text tables, which the stage would read first.
    Localize::SetIsLoadResource(true);
    const auto assembly = [](const std::string& privateKey, std::string_view from) {
        const std::string source = fmt::format("class('Stage').ctor = function() LogMgr.I:Warning('{}') end", from);
        return std::string(AsText(test::ZipOf(
            {{"stage.bytes", std::string(AsText(SecurityUtil::MixedEncrypted(ToBytes(source), privateKey)))}})));
    };
    const auto start = [] {
        GConfig::I().Dispose();
        auto& root = SceneObject::Create("Stage").AddComponent<ILRootBehaviour>();
        root.AssemblyPath = "stage/stage.bytes";
        root.ScriptName = "Stage";
        test::Step();
        return &root;
    };
    const auto passedOver = HasSubstr("LocalPatch/abs/stage.ab has no usable stage/stage.bytes");
    const auto checkFailed = HasSubstr("Check stage/stage.bytes failed.");

    content.AddFile("abs/stage.ab", assembly(key.privateKey, "package"));
    const std::pair<std::string, std::vector<std::string>> refusedPatches[] = {
        {assembly(otherKey.privateKey, "patch"), {"Check stage/stage.bytes failed."}},
        {std::string(AsText(test::ZipOf({{"other.bytes", ""}}))), {}},
        {"no bundle", {"bundle stage", "Can't find named stage assets."}},
    };
    for (const auto& [patch, errors] : refusedPatches) {
        content.PatchFile("abs/stage.ab", patch);
        const ILRootBehaviour& root = *start();
        EXPECT_TRUE(root.ScriptRoot());
        EXPECT_EQ(root.GetTypes().value().size(), 1u);
        EXPECT_THAT(test::TakeWarnings(), ElementsAre(passedOver, HasSubstr("package")));
        const std::vector<std::string> logged = test::TakeErrors();
        ASSERT_EQ(logged.size(), errors.size());
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(logged[i], HasSubstr(errors[i]));
    }

    // A properly signed patch is used as it is.
    content.PatchFile("abs/stage.ab", assembly(key.privateKey, "patch"));
    start();
    EXPECT_THAT(test::TakeWarnings(), ElementsAre(HasSubstr("patch")));

    // With the package's copy refused as well, the stage keeps its domain but runs nothing in it, so it has no types.
    // A root that has not started has no domain at all.
    content.AddFile("abs/stage.ab", assembly(otherKey.privateKey, "package"));
    content.PatchFile("abs/stage.ab", assembly(otherKey.privateKey, "patch"));
    lua.Set("root", start());
    lua.Set("unstarted", &SceneObject::Create("Unstarted").AddComponent<ILRootBehaviour>());
    EXPECT_TRUE(lua.Runs(R"(
        local base = class('Base')
        equal(#root:GetTypes(), 0); equal(#root:GetSubclass(base), 0)
        equal(unstarted:GetTypes(), nil); equal(#unstarted:GetSubclass(base), 0)
    )"));
    EXPECT_THAT(test::TakeWarnings(), ElementsAre(passedOver));
    EXPECT_THAT(test::TakeErrors(), ElementsAre(checkFailed, checkFailed));
}

TEST_F(Host, MixedCallsReachNativeAndScriptObjects) {
    StageBindings::I().surface = ScriptSurface();
    EXPECT_EQ(MixedCaller::CallStatic("Radix36Util", "ConvertTo36", {35}), Value("Z"));
    EXPECT_EQ(MixedCaller::Call(Dbase::New({{"k", 1}}), "ContainsKey", {"k"}), Value(true));
    const auto counter = lua.Eval<Value>("{base = 2, Add = function(self, n) return self.base + n end}");
    EXPECT_EQ(MixedCaller::Call(counter, "Add", {3}), Value(5));
    EXPECT_EQ(MixedCaller::Call(counter, "Missing", {}), Value());
    EXPECT_EQ(MixedCaller::Call(lua.Eval<Value>("Vector2.new()"), "Missing", {}), Value());
}

}  // namespace
}  // namespace pyrrin
