#include "script/engine_types.h"
#include "support/pointer.h"
#include "support/script.h"
#include "ui/components.h"

namespace pyrrin::test {
namespace {

TEST(StockWidgetBindings, AScriptBuildsAFormAndHearsFromIt) {
    Script lua;
    ASSERT_TRUE(lua.Runs(R"(
        local canvas = SceneObject.CreateRect("canvas")
        canvas:AddComponent(Canvas)
        local form = SceneObject.CreateRect("form", canvas)
        local column = form:AddComponent(VerticalLayoutGroup)
        column.expandWidth = true
        column.padding = {top = 10}
        form:AddComponent(ContentSizeFitter).verticalFit = FitMode.PreferredSize
        local function row(name, class)
            local object = SceneObject.CreateRect(name, form)
            object:AddComponent(Image)
            object:AddComponent(LayoutElement).preferredHeight = 50
            return object:AddComponent(class)
        end

        heard = {}
        local function hear(value) heard[#heard + 1] = tostring(value) end
        row("agree", Toggle).onValueChanged:Add(hear)
        row("name", InputField).onEndEdit:Add(hear)
        row("close", Button).onClick:Add(function() form:DestroyNow(); hear("closed") end)
        Layout.RebuildNow(form)
        equal(form.Transform.Size.y, 160)
        equal(EventSystem.RaycastAll(Vector2.new(360, 640))[0].object.Name, "name")
    )"));
    Click(*engine::SceneObject::Find("agree"));
    Click(*engine::SceneObject::Find("name"));
    Type("小明");
    Click(*engine::SceneObject::Find("close"));
    EXPECT_EQ(lua.Eval<std::string>("table.concat(heard, ' ')"), "true 小明 closed");
}

TEST(StockWidgetBindings, AScriptScrollsAndChooses) {
    EXPECT_TRUE(Script().Runs(R"(
        local view = SceneObject.CreateRect("view")
        local scroll = view:AddComponent(ScrollRect)
        scroll.content = SceneObject.CreateRect("content", view).Transform
        scroll.content.SizeDelta = Vector2.new(100, 300)
        scroll.movementType = MovementType.Clamped
        scroll.verticalNormalizedPosition = 1
        near(scroll.content.AnchoredPosition.y, -100)

        local dropdown = view:AddComponent(Dropdown)
        dropdown.options = {"a", "b"}
        dropdown.value = 7
        equal(dropdown.value, 1)
        raises("list", dropdown.Open, dropdown)
    )"));
}

TEST(LayoutBindings, AScriptFitsAFrameAroundItsChildren) {
    RegisterUiComponents();
    EXPECT_TRUE(Script().Runs(R"(
        local frame = SceneObject.CreateRect("frame")
        local bound = frame:AddComponent(BoundLayoutElement)
        bound.widthFitter, bound.padding = true, {left = 5, right = 15}
        local child = SceneObject.CreateRect("child", frame)
        child.Transform.SizeDelta = Vector2.new(200, 80)
        child:AddComponent(RectLayoutElement)
        child:AddComponent(TraceLayoutGroup)
        Layout.RebuildNow(frame)
        near(frame.Transform.Size.x, 220)
        equal(Layout.PreferredSize(child, 1), 80)
    )"));
}

}  // namespace
}  // namespace pyrrin::test
