#include "support/scene.h"

#include "engine/assets/template.h"
#include "script/engine_types.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

TEST(SceneBindings, BuildAndSearchAHierarchy) {
    Script lua;
    EXPECT_TRUE(lua.Runs(R"(
        local panel = SceneObject.CreateRect("panel")
        panel.Transform.SizeDelta = Vector2.new(200, 100)
        local bar = SceneObject.CreateRect("bar", panel)
        bar.Transform.AnchorMin = Vector2.new(0, 0.5)
        bar.Transform.AnchorMax = Vector2.new(1, 0.5)
        equal(bar.Transform.Size, Vector2.new(300, 100))
        equal(bar.Transform:WorldCorners()[2], 2 * Vector3.new(75, 25))

        local light = bar:AddComponent(Light)
        equal(panel:GetComponentInChildren(Light), light)
        equal(light:GetComponentInParents(Transform), bar.RectTransform)
        bar:SetActive(false)
        equal(panel:GetComponentInChildren(Light), nil)
        equal(#panel:Clone():GetComponentsInChildren(Component, true), 3)

        panel:Destroy()
        doomed = light
        assert(IsAlive(doomed))
    )"));
    Step();
    EXPECT_TRUE(lua.Runs("assert(not IsAlive(doomed))"));
    EXPECT_TRUE(lua.Fails("return doomed.Name", "destroyed"));
    EXPECT_TRUE(lua.Fails("return doomed.color", "destroyed"));
}

TEST(SceneBindings, ReachDeclaredFields) {
    Script lua;
    EXPECT_TRUE(lua.Runs(R"(
        object = SceneObject.Create("a")
        light = object:AddComponent("Light")
        light.color = Color.new(1, 0.5, 0)
        equal(light.color.g, 0.5)
        local animator = object:AddComponent(Animator)
        animator.states = {{name = "idle", length = 2}}
        equal(animator.states[0].length, 2)
        animator:Play("idle")
    )"));
    EXPECT_TRUE(lua.Fails("light.color = true", "Light.color: bad value (expected Color"));
    EXPECT_TRUE(lua.Fails("return light.colour", "Light.colour does not exist"));
}

TEST(SceneBindings, RunRoutinesOnScaledTime) {
    Script lua;
    ASSERT_TRUE(lua.Runs(R"(
        steps = 0
        Time.TimeScale = 2
        host = SceneObject.Create("host").Transform
        id = host:StartRoutine(function()
            while true do
                steps = steps + 1
                coroutine.yield(1)
            end
        end)
    )"));
    Step(5, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(steps, 3); host:StopRoutine(id)"));
    Step(5, 0.25f);
    EXPECT_TRUE(lua.Runs("equal(steps, 3); near(Time.GameTime, 5)"));
}

TEST(SceneBindings, TakeATemplateForAnObject) {
    const engine::BundlePtr bundle =
        engine::Bundle::LoadFromBytes(ZipOf({{"lamp.template", R"({"components": {"Light": {}}})"}}), "props");
    Script lua;
    lua.Set("lamp", bundle->Load("lamp"));
    EXPECT_TRUE(lua.Runs(R"(
        assert(lamp:GetComponent(Light) ~= lamp:Instantiate():GetComponent(Light))
        equal(SceneObject.Create("bulb", lamp).Parent, lamp.Root)
    )"));
    bundle->Unload(true);
    EXPECT_TRUE(lua.Fails("lamp:Instantiate()", "destroyed"));
}

}  // namespace
}  // namespace pyrrin::test
