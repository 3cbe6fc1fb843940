/*
 * Binds scene objects, components and assets to Lua and checks how scripts see them as the scene
 * changes under them. The fixture creates one scene object with a Walker and leaves both in the
 * globals object and walker, from which each test starts. Fields declared in a schema become
 * properties, destroyed objects raise or read as nil, and coroutines run as routines that advance
 * with World::Step. Tests therefore alternate between running a script and stepping the world by a
 * tenth of a second.
 */
#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"
#include "script/binder.h"
#include "support/console.h"
#include "support/script.h"

namespace pyrrin::engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Has no binding of its own: scripts write it as a table whose keys are the names declared here,
// and a key such as wait, which is not declared, is refused.
struct Waypoint {
    static void Declare(Schema<Waypoint>& schema) {
        schema.Field("at", &Waypoint::at).Field("pause", &Waypoint::pause);
    }

    Vector2 at;
    int pause = 0;
};

// Its schema makes fields visible to scripts without a line in Surface(). The fields steps and
// onArrived are left out of the schema and are bound by hand there.
struct Walker : Component {
    static void Declare(ComponentSchema& schema) {
        schema.Field("speed", &Walker::speed)
            .Field("title", &Walker::title)
            .Field("target", &Walker::target)
            .Field("script", &Walker::script)
            .Field("route", &Walker::route);
    }

    float speed = 1;
    std::string title;
    Handle<SceneObject> target;
    TextAssetPtr script;
    std::vector<Waypoint> route;
    std::vector<int> steps;
    Event<> onArrived;
};

script::SurfacePtr Surface() {
    script::Binder lua;
    lua.Struct<Vector2>("Vector2").Constructor<float, float>();
    lua.Class<TextAsset>("TextAsset").Property<&TextAsset::Name>("name");
    lua.Class<SceneObject>("SceneObject")
        .Constructor([](std::string name) { return &SceneObject::Create(std::move(name)); })
        .Property<&SceneObject::Name>("name")
        .Property<&SceneObject::GetTransform>("transform")
        .Method<&SceneObject::DestroyNow>("DestroyNow")
        .Method("Add", [](SceneObject& self, script::ClassRef type) { return &self.AddComponent(type.AsComponent()); });
    // Sleep merely returns a Wait, yet a routine that calls it pauses right there, without a yield
    // in the script.
    lua.Class<Component>("Component")
        .Method("Start", [](Component& self, RoutinePtr routine) { self.StartRoutine(std::move(routine)); })
        .Function("Sleep", [](float seconds) { return Wait{seconds}; });
    lua.Class<Transform, Component>("Transform");
    // The isRect property exists on this class alone, so a script can tell which kind of transform
    // it really holds.
    lua.Class<RectTransform, Transform>("RectTransform").Property("isRect", [](RectTransform&) { return true; });
    // Title is declared in the schema as well; the property bound here wins, which the "Sir "
    // prefix makes visible.
    lua.Class<Walker, Component>("Walker")
        .Property("title", [](Walker& self) { return "Sir " + self.title; })
        .Field<&Walker::steps>("steps")
        .Field<&Walker::onArrived>("OnArrived");
    // DestroyedAsNil applies to the function just before it, so two overloads of Missing accept a
    // destroyed object and the one for Transform does not. Strict lacks the mark, and Named has it
    // but takes a reference, which cannot be null; both must raise.
    lua.Static("Probe")
        .Function("Missing", [](Handle<SceneObject> object) { return object ? "alive" : "missing"; })
        .DestroyedAsNil()
        .Function("Missing", [](Walker* walker, int) { return walker ? "alive" : "missing"; })
        .DestroyedAsNil()
        .Function("Missing", [](Transform* transform) { return transform ? "alive" : "missing"; })
        .Function("Strict", [](Handle<SceneObject> object) { return object ? "alive" : "missing"; })
        .Function("Named", [](SceneObject& object) { return object.Name(); })
        .DestroyedAsNil();
    return std::move(lua).Finish();
}

class ScriptedScene : public testing::Test {
protected:
    // Collection at every step is switched on before the first object exists, so even the setup
    // runs under it.
    ScriptedScene() {
        lua.domain.CollectAtEveryStep();
        lua.Run("object = SceneObject.new('hero'); walker = object:Add(Walker)");
    }

    test::Script lua{Surface()};
};

TEST_F(ScriptedScene, DeclaredFieldsAreProperties) {
    const auto asset = std::make_shared<TextAsset>("lines", Bytes());
    lua.Set("asset", asset);
    // Reading a field back must give the very same Lua object, hence rawequal. Assigning route to
    // itself checks that the source list is not emptied before it is copied. Lists bound from C++
    // count from 0, unlike Lua tables.
    EXPECT_TRUE(lua.Runs(R"lua(
        walker.speed, walker.target, walker.script = 2, object, asset
        walker.route = {{at = Vector2.new(1, 2), pause = 3}}
        walker.route = walker.route
        assert(rawequal(walker.target, object) and rawequal(walker.script, asset))
        equal(walker.route[0].at, Vector2.new(1, 2)); equal(walker.title, "Sir ")
        raises("Walker.speed: bad value (expected float, got string)", function() walker.speed = "fast" end)
        raises("no such field", function() walker.route = {{wait = 1}} end)
        raises("Walker.target", function() walker.target = asset end)
        raises("no component class", object.Add, object, Vector2)
    )lua"));
    const Walker& walker = *lua.Eval<Walker*>("walker");
    EXPECT_EQ(walker.speed, 2);
    EXPECT_EQ(walker.route.at(0).pause, 3);

    // The test still owns the asset, so this is a destroyed object and not freed memory. The field
    // that refers to it reads as nil, while the reference the script holds remains and raises when
    // used.
    asset->Destroy();
    EXPECT_TRUE(lua.Runs("equal(walker.script, nil); equal(IsAlive(asset), false)"));
    EXPECT_TRUE(lua.Fails("return asset.name", "destroyed TextAsset"));
}

TEST_F(ScriptedScene, WhatBelongedToADestroyedObjectRaises) {
    // Keeps an event, a list and a reference inside a Dbase table. The first two are parts of the
    // walker, so they must become unusable along with it.
    lua.Run("event, steps, kept = walker.OnArrived, walker.steps, Dbase.new({walker = walker}); object:DestroyNow()");
    World::I().Step(0.1f);
    // The newcomer is likely to get the same memory.
    lua.Run("other = SceneObject.new('other'):Add(Walker)");
    for (const char* use : {"return object.name", "walker.speed = 1", "other.target = object", "event:Add(print)",
                            "steps:Add(1)", "return kept.walker.speed"}) {
        EXPECT_TRUE(lua.Fails(use, "destroyed")) << use;
    }
    // A new walker at the old address must not make the old reference valid again, nor compare
    // equal to it.
    EXPECT_TRUE(lua.Runs("assert(IsAlive(other) and not IsAlive(walker) and not IsAlive(nil) and other ~= walker)"));
}

TEST_F(ScriptedScene, AFunctionMayTakeADestroyedObjectForAMissingOne) {
    lua.Run("transform = object.transform; object:DestroyNow()");
    World::I().Step(0.1f);
    // The second call passes a number too and so selects the overload for a Walker pointer. For
    // the destroyed transform no overload fits, and the message names the destroyed type instead
    // of calling it nil.
    EXPECT_TRUE(lua.Runs(R"lua(
        equal(Probe.Missing(object), "missing")
        equal(Probe.Missing(walker, 1), "missing")
        equal(Probe.Missing(SceneObject.new("other")), "alive")
        raises("Probe.Missing: no overload takes (destroyed Transform)", Probe.Missing, transform)
        raises("got destroyed SceneObject", Probe.Strict, object)
        raises("got destroyed SceneObject", Probe.Named, object)
    )lua"));
}

TEST_F(ScriptedScene, AHeldTransformFollowsItsReplacement) {
    lua.Run("held = object.transform");
    // Adding a RectTransform replaces the plain Transform of the object, and the reference taken
    // earlier must lead to the new one.
    lua.Eval<SceneObject*>("object")->AddComponent<RectTransform>();
    World::I().Step(0.1f);
    EXPECT_TRUE(lua.Runs("assert(held.isRect); equal(held, object.transform)"));
}

TEST_F(ScriptedScene, RoutinesWaitFramesAndSeconds) {
    // A bare yield waits for a frame, and a yielded number waits for that many seconds.
    lua.Run(R"(walker:Start(function()
        stage = 1; coroutine.yield()
        stage = 2; coroutine.yield(0.25)
        stage = 3; Component.Sleep(0.15)
        stage = 4; error("tripped")
    end))");
    std::vector<int> stages;
    for (int frame = 0; frame < 8; ++frame) {
        const int stage = lua.Eval<int>("stage");
        // A stage that is still 1 after the first frame is skipped, so the test does not depend on
        // whether the bare yield takes one step or two. The list then has 8 or 7 entries, and
        // cutting it to 7 makes both cases alike.
        if (frame == 0 || stage > 1) stages.push_back(stage);
        World::I().Step(0.1f);
    }
    stages.resize(7);
    // With steps of 0.1, a wait of 0.25 lasts three frames and one of 0.15 lasts two.
    EXPECT_THAT(stages, ElementsAre(1, 2, 2, 2, 3, 3, 4));
    // An error in a routine is logged with its trace and does not come out of Step.
    EXPECT_THAT(test::TakeErrors(), ElementsAre(AllOf(HasSubstr("test.lua:5: tripped"), HasSubstr("stack traceback"))));
}

TEST_F(ScriptedScene, AScriptMayMeddleWithItsOwnRoutines) {
    // Start runs a routine up to its first yield at once, so threads is filled when the next line
    // uses it. The first routine is then closed and the second finished by hand.
    lua.Run(R"(
        local function pause() threads[#threads + 1] = coroutine.running(); coroutine.yield({}, 1, 2); resumed = resumed + 1 end
        threads, resumed = {}, 0
        walker:Start(pause); walker:Start(pause); walker:Start(pause)
        coroutine.close(threads[1]); coroutine.resume(threads[2])
    )");
    for (int frame = 0; frame < 3; ++frame) World::I().Step(0.1f);
    // One resume by the script and one by the world. The world must pass over the closed and the
    // finished coroutine and still resume the third, whose yielded values are no ordinary wait.
    EXPECT_EQ(lua.Eval<int>("resumed"), 2);
}

}  // namespace
}  // namespace pyrrin::engine
