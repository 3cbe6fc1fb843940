#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "host/components.h"
#include "host/outlet_infos_behaviour.h"
#include "resources/bundles/resource_ex.h"
#include "resources/sprites/usprite_atlas.h"
#include "support/canvas.h"
#include "support/console.h"
#include "support/content.h"
#include "support/pointer.h"
#include "support/script.h"
#include "ui/components.h"

namespace pyrrin::test {
namespace {

using namespace engine;

struct UiScript : testing::Test {
    UiScript() {
        RegisterHostComponents();
        RegisterUiComponents();
        UseFixedFont();
        object = &Build(R"({"name": "Buy", "components": {"Image": {}, "Button": {}}, "children": [
            {"name": "Hidden", "tag": "Spare", "active": false, "components": {"Text": {}}},
            {"name": "Label", "components": {"Text": {"color": "#FF0000"}}},
            {"name": "Rich", "components": {"UboRichText": {"raycastTarget": false}}}]})",
                        &MakeCanvas());
        lua.Set("object", object);
        lua.Run(R"(
            rect, image, button = object.RectTransform, object:GetComponent(Image), object:GetComponent(Button)
            hidden, label = object:Child(0):GetComponent(Text), object:Child(1):GetComponent(Text)
            rich = object:Child(2):GetComponent(UboRichText))");
        Step();
    }

    /// Each sprite is named after its path.
    void AddAtlas(const std::string& bundle, const std::string& folder, const std::vector<std::string>& names) {
        const std::string atlas = folder.substr(folder.rfind('/') + 1);
        content.AddBundle(bundle, {{atlas + ".template", R"({"components": {"USpriteDialogAtlas": {}}})"}});
        auto& sprites =
            ResourceReference::Create(bundle)->Load<Template>(atlas)->Root().RequireComponent<USpriteAtlas>().sprites;
        for (const std::string& name : names) {
            auto& entry = *sprites.emplace_back(std::make_shared<std::decay_t<decltype(*sprites[0])>>());
            entry.name = name;
            entry.sprite = std::make_shared<Sprite>(Texture::White());
            entry.sprite->SetName(folder + "/" + name);
        }
    }

    Content content;
    SceneObject* object = nullptr;
    Script lua;
};

TEST_F(UiScript, ReplacingAPaletteColourLeavesTheMarkupAlone) {
    EXPECT_TRUE(lua.Runs(R"(
        UIText.Green = Color.new(0, 1, 0)
        local companion = label.Owner:AddComponent(UIText)
        companion.toggleColor = TextColor.GREEN
        companion.ToggleOn = true
        equal(label.color, Color.new(0, 1, 0))
        near(UIText.LightBlack.r, 97 / 255)
        equal(UIText.GREEN, "<color=#007841>")
        equal(UIText.BROWNNESSSTRING, "<color=#955E10>{0}</color>"))"));
}

TEST_F(UiScript, SettingWhatIsAlreadySetRebuildsNothing) {
    const std::string set =
        "label:SetValue('a'); label:SetLocalValue('a'); rich:SetValue('<b>a'); rich.text = '<b>a';"
        "GExtUtils.SetLocalValue(rich, '<b>a'); image:SetAlpha(0.5)";
    lua.Run(set);
    Step();
    const std::int64_t rebuilt = CanvasSystem::I().MeshesRebuilt();
    lua.Run(set);
    Step();
    EXPECT_EQ(CanvasSystem::I().MeshesRebuilt(), rebuilt);
    EXPECT_TRUE(lua.Runs("equal(rich.Lines, 1); equal(rich.preferredWidth, 14); equal(image:GetAlpha(), 0.5)"));
}

TEST_F(UiScript, ALinkCallsTheScriptWhichMayReplaceTheText) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetTag("UICamera");
    object->GetComponentInParents<Canvas>()->SetWorldCamera(&camera.AddComponent<Camera>());
    lua.Run(R"(
        rich.raycastTarget, rich.alignment, rich.text = true, "MiddleCenter", "<url=item:7>剑</url>"
        UboRichText.onLinkClick = function(argument) rich.text = "got " .. argument end)");
    Click(*object);
    EXPECT_EQ(lua.Eval<std::string>("rich.text"), "got item:7");
}

TEST_F(UiScript, TextSettersFindTheirWidgets) {
    EXPECT_TRUE(lua.Runs(R"(
        RectTransformUtils.SetButtonText(button, "a")
        button:SetButtonText2("b")
        equal(hidden.text .. label.text, "a")
        button:SetButtonChildsText("c")
        label.Owner.Name = "Text"
        button:SetButtonText2("d")
        equal(hidden.text .. label.text, "cd")
        object:AddComponent(Toggle)
        object:AddComponent(UIPage):SetPageText("e")
        equal(hidden.text .. label.text, "ce")
        raises("SetPageText", RectTransformUtils.SetPageText, button, "f")

        rect:ChangeFontText(nil, Font.BuiltIn)
        equal(label.fontSize, hidden.fontSize - 1)
        equal(GExtUtils.UpperHead("élan"), "Élan")
        equal(GExtUtils.UpperHead("1abc"), "1abc")
        equal(GExtUtils.UpperHead(nil), nil)
        equal(GExtUtils.Convert2NoBreakingSpace("a b"), "a\u{A0}b"))"));
}

TEST_F(UiScript, HidesShadesAndMeasures) {
    EXPECT_TRUE(lua.Runs(R"(
        image:SetActiveEx(false)
        assert(object.ActiveSelf and rect.LocalScale == Vector3.new(0, 0, 0))
        object:SetActiveEx(true)
        label:SetActive2(false)
        assert(not label.Owner.ActiveSelf)

        button:SetImageGray()
        local grey = image.material
        rect:SetImageGray()
        assert(rawequal(image.material, grey) and grey.Shader.Name == "UI/SetImageGray")
        image:SetImageRaw()
        equal(image.material, nil)

        local other = GExtUtils.InstantiateWithName(object, "Other", rect.Parent, false).RectTransform
        other:SetLocalPositionX(100)
        assert(not rect:Overlaps(other))
        equal(other:GetCenterPosition(), Vector3.new(460, 640, 0))
        other:SetPositionX(459)
        assert(rect:Overlaps(other))
        other.LocalScale = Vector3.new(-1, 1, 1)
        assert(not rect:Overlaps(other) and rect:Overlaps(other, true))

        rect:RemoveAllChild("Spare")
        other:DestoryChildren()
        copy = other.Owner)"));
    Step();
    EXPECT_TRUE(lua.Runs("equal(object:Child(0).Name, 'Label'); equal(copy.ChildCount, 0)"));
}

TEST_F(UiScript, ClicksReachEveryBoundCallbackAndAQuickSecondFlashEndsInTheRightColour) {
    lua.Run(R"(
        calls = ""
        local function flash() calls = calls .. "f"; button:OnTextButtonEffect() end
        image:BindImageButtonCallback(flash)
        button:BindButtonCallback(flash)
        object:AddComponent(UICustomButton).Data = 7
        UICustomButton.OnCustomButtonCallback = function(type, data) calls = calls .. type .. data end)");
    Click(*object);
    EXPECT_TRUE(lua.Runs("equal(calls, 'ff07'); assert(label.color.g > 0.5)"));
    RunFor(0.2f);
    EXPECT_TRUE(lua.Runs("equal(label.color, Color.new(1, 0, 0))"));
}

TEST_F(UiScript, LoopsSwingUntilAnAppearEndsThem) {
    lua.Run("rect:DoShake(2, 10, 0.5); image:DoTwinkle(0.25, 1, 0)");
    for (const float y : {10.0f, 2.0f, 10.0f}) {
        Step(2, 0.25f);
        EXPECT_FLOAT_EQ(object->GetRectTransform().AnchoredPosition().y, y);
    }
    Step();
    EXPECT_EQ(object->RequireComponent<Image>().GetColor().a, 1) << "one leg a frame";

    lua.Run("rect:DoAppear(1.5, 0.25, 0.25):OnComplete(function() appeared = true end)");
    Step(1, 0.25f);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1.5f, 1.5f, 1}));
    Step(1, 0.25f);
    EXPECT_TRUE(lua.Runs("assert(appeared); equal(rect.AnchoredPosition.y, 2)"));
}

TEST_F(UiScript, SpritesAreLookedUpRootByRootWithStandIns) {
    AddAtlas("icon", "Icon", {"default", "gem"});
    AddAtlas("headicon", "HeadIcon", {"male0"});
    AddAtlas("headicon1", "HeadIcon1", {"monk"});
    AddAtlas("common_ui", "Common/UI", {"7"});
    AddAtlas("common_ui1", "Common/UI1", {"btn3"});
    AddAtlas("portrait_wolf", "Portrait/wolf", {});
    AddAtlas("portrait_npc1", "Portrait/npc1", {"npc1"});
    EXPECT_TRUE(lua.Runs(R"(
        equal(GExtUtils.GetIcon("gem").Name, "Icon/gem")
        equal(GExtUtils.GetIcon("monk").Name, "Icon/default")
        equal(GExtUtils.GetHeadIcon("monk").Name, "HeadIcon1/monk")
        equal(GExtUtils.GetHeadIcon("x").Name, "HeadIcon/male0")
        equal(GExtUtils.GetUISprite("btn", 3).Name, "Common/UI1/btn3")
        equal(GExtUtils.GetUISprite("btn"), nil)
        equal(GExtUtils.GetUISprite("", 7).Name, "Common/UI/7")
        equal(GExtUtils.GetUISprite(nil, 7).Name, "Common/UI/7")
        equal(GExtUtils.GetUISprite(""), nil)
        equal(GExtUtils.GetPortraitPath("Monster/wolf"), "Portrait/wolf/wolf")
        equal(GExtUtils.TakePortrait("Monster/wolf").Name, "Portrait/npc1/npc1")
        GExtUtils.ReleasePortraits(nil)

        GExtUtils.IconRoots[0] = "HeadIcon1/"
        equal(GExtUtils.GetIcon("monk").Name, "HeadIcon1/monk")
        GExtUtils.IconRoots = {"HeadIcon/"}
        equal(GExtUtils.GetIcon(nil), nil))"));
}

TEST_F(UiScript, OnlyTheEditorChecksAWidgetsClass) {
    auto& outlets = Build(R"({"components": {"Image": {}, "OutletInfosBehaviour": {"OutletInfos": [
        {"Name": "icon", "ComponentType": "Image", "Object": "."}]}}})")
                        .RequireComponent<OutletInfosBehaviour>();
    outlets.Bind();
    lua.Set("outlets", &outlets);
    EXPECT_TRUE(lua.Runs("assert(outlets:GetWidget('icon', Text)); equal(outlets:GetWidget('none', Text), nil)"));
    Environment::I().kind = PlatformKind::Editor;
    EXPECT_TRUE(lua.Runs("assert(outlets:GetWidget('icon', Graphic))"));
    EXPECT_TRUE(lua.Fails("outlets:GetWidget('icon', Text)", "Can't get widget named 'icon' (Image/Text)"));

    EXPECT_TRUE(lua.Runs("equal(object:AddComponent(ScriptBehaviour):GetWidget('icon', Text), nil)"));
    EXPECT_NE(TakeWarnings().at(0).find("Can't get widget from ScriptBehaviour."), std::string::npos);
}

TEST_F(UiScript, SwitchesEffectsAndDropsTexts) {
    content.AddBundle("droplifeoutlinerichtext",
                      {{"DropLifeOutlineRichText.template", R"({"components": {"Text": {}, "OutlineEight": {}}})"}});
    lua.Run(R"(
        UIGrowthEffect.EnableEffectOnAwake(false)
        UIDropDown.EnableDropDownOnAwake(false)
        object:AddComponent(UIGrowthEffect)
        object:AddComponent(UIDropDown)
        object:AddComponent(SelfRotateBehaviour).Clockwise = true
        label.Owner:AddComponent(SelfRotateBehaviour).IsEnabled = false
        drop = DropText.Create("9", Vector3.new(0, 0, 0), DropTextPopUpType.POPUP_UP, true, Color.new(0, 0, 1), false,
                               nil, object:GetComponentInParents(Canvas)))");
    Step(1, 0.25f);
    EXPECT_TRUE(lua.Runs(R"(
        assert(rect.LocalScale.y == 1 and rect.LocalPosition.y == 0)
        near(rect.LocalEulerAngles.z, 315)
        equal(label.Owner.Transform.LocalEulerAngles.z, 0)
        equal(drop.gameObject:GetComponent(OutlineEight).effectColor, Color.new(0, 0, 1)))"));
}

}  // namespace
}  // namespace pyrrin::test
