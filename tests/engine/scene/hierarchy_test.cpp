/*
 * Checks the object tree and the transforms in it: searching by path, tag and component, limits on
 * nesting, rotation order, changes of parent, and rectangles laid out by anchors. Most scenes are
 * built from short JSON, changed through the public calls and compared with values worked out by
 * hand. For rectangles, probe components write to a shared journal, and taking its text also
 * empties it, so each check sees only what happened since the last one.
 */
#include <gtest/gtest.h>

#include "engine/scene/probe.h"
#include "engine/scene/state_components.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

using namespace engine;

// For results of rotations, which carry rounding errors; exact values are compared with EXPECT_EQ
// instead.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected) {
    if (Distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Hierarchy, FindsObjectsAndComponents) {
    SceneObject& root = Build(R"({"name": "root", "components": {"Light": {}}, "children": [
        {"name": "off", "tag": "t", "active": false, "components": {"RigidBody": {}}},
        {"name": "on", "children": [{"name": "leaf", "tag": "t", "components": {"RigidBody": {}}}]}]})");
    SceneObject* leaf = root.FindChild("on/leaf");
    ASSERT_TRUE(leaf);
    // A path may begin below the root, but it cannot skip a level: "root/leaf" leaves out "on" and
    // finds nothing. Inactive objects are passed over, hence nothing for "off" either.
    EXPECT_EQ(SceneObject::Find("on/leaf"), leaf);
    EXPECT_EQ(SceneObject::FindWithTag("t"), leaf);
    EXPECT_FALSE(SceneObject::Find("off") || SceneObject::Find("root/leaf"));
    EXPECT_EQ(root.GetComponentInChildren<RigidBody>()->Name(), "leaf");
    // With inactive objects included, "off" is reached first, as it comes before "on" among the
    // children.
    EXPECT_EQ(root.GetComponentInChildren<RigidBody>(true)->Name(), "off");
    EXPECT_EQ(leaf->GetComponentInParents<Light>(), root.GetComponent("Light"));
    EXPECT_RAISES(leaf->RequireComponent<Light>(), ErrorKind::NullValue, "'root/on/leaf' has no Light");
}

TEST(Hierarchy, RefusesCyclesAndEndlessDepth) {
    SceneObject& top = SceneObject::Create("top");
    SceneObject* bottom = &top;
    // Starts at 1 because the top counts as a level, so the chain is exactly MAX_NESTING deep and
    // still allowed.
    for (int i = 1; i < MAX_NESTING; ++i) bottom = &SceneObject::Create("x", bottom);
    EXPECT_RAISES(top.SetParent(bottom), ErrorKind::InvalidOperation, "cannot become a child");
    EXPECT_RAISES(SceneObject::Create("x", bottom), ErrorKind::InvalidOperation, "deeper");
    // The top itself would be only on the second level; it is the chain below it that would go too
    // deep, so the whole subtree has to be measured.
    EXPECT_RAISES(top.SetParent(&SceneObject::Create("other")), ErrorKind::InvalidOperation, "deeper");
}

TEST(Transform, TurnsAboutZThenXThenY) {
    Transform& transform = SceneObject::Create("a").GetTransform();
    transform.SetLocalEulerAngles({90, 90, 90});
    // The x axis goes to y by the turn about Z, to z by the one about X, and back to x by the one
    // about Y. Another order would end elsewhere.
    EXPECT_TRUE(IsNear(transform.Right(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(transform.Forward(), {0, -1, 0}));
    transform.SetLocalEulerAngles({170, -30, 720});
    // Angles are wrapped into 0 to 360 but otherwise come back as set. Derived from the rotation
    // alone, 170 about X could come back as a different triple for the same turn.
    EXPECT_EQ(transform.EulerAngles(), (Vector3{170, 330, 0}));

    // At 90 about X the other two turns share one axis, so only their combination is known; the
    // expected answer puts it all into Y and leaves Z at 0.
    for (const Vector3 angles : {Vector3{10, 200, 30}, {300, 0, 359}, {90, 40, 0}}) {
        EXPECT_TRUE(IsNear(Quaternion::FromEuler(angles).ToEuler(), angles));
    }
    transform.LookAt({5, 0, 0});
    EXPECT_TRUE(IsNear(transform.EulerAngles(), {0, 90, 0}));
}

TEST(Transform, KeepsLocalOrWorldValuesUnderANewParent) {
    SceneObject& parent = Build(
        R"({"transform": {"localPosition": [10, 0, 0], "localEulerAngles": [0, 0, 90], "localScale": [2, 2, 2]}})");
    Transform& child = Build(R"({"transform": {"localPosition": [10, 4, 0]}})").GetTransform();
    child.Owner().SetParent(&parent, Keep::World);
    // The child is (0, 4, 0) away from the parent. Undoing the quarter turn gives (4, 0, 0), and
    // halving for the scale gives (2, 0, 0).
    EXPECT_TRUE(IsNear(child.LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(child.LocalScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(IsNear(child.LocalEulerAngles(), {0, 0, 270}));

    child.Translate({1, 0, 0});
    parent.GetTransform().SetLocalPosition({});
    // The step along x takes the child to (11, 4, 0) in the world, or (2, -0.5, 0) within the
    // parent. Moving the parent from x = 10 to 0 then carries it to (1, 4, 0).
    EXPECT_TRUE(IsNear(child.Position(), {1, 4, 0}));
    child.SetParent(nullptr, Keep::Local);
    EXPECT_TRUE(IsNear(child.Position(), {2, -0.5f, 0}));
}

TEST(Transform, StaysFiniteUnderAZeroScale) {
    SceneObject& flat = Build(R"({"transform": {"localScale": [2, 0, 0]}})");
    Transform& child = Build(R"({"transform": {"localPosition": [6, 7, 8]}})").GetTransform();
    child.Owner().SetParent(&flat);
    // Where the parent's scale is 0 no local value could restore the world one, so the position
    // becomes 0 and the scale stays as it was, instead of a division by zero.
    EXPECT_EQ(child.LocalPosition(), (Vector3{3, 0, 0}));
    EXPECT_EQ(child.LocalScale(), (Vector3{0.5f, 1, 1}));
}

TEST(RectTransform, FollowsItsParentAndAnnouncesOnlyRealChanges) {
    RegisterComponents<Probe>();
    SceneObject& panel = Build(R"({"rect": {"sizeDelta": [200, 100], "pivot": [0, 0]}, "children": [
        {"name": "wide", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-20, 30]},
         "components": {"Probe": {}}},
        {"name": "fixed", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0]}, "components": {"Probe": {}}}]})");
    RectTransform& wide = panel.Child(0).GetRectTransform();
    // Drops whatever building the scene wrote.
    Journal::Take();

    panel.GetRectTransform().SetSize({300, 100});
    wide.SetAnchoredPosition({0, -5});
    // One entry for two changes: only the new width of "wide" counts. Its later move and the move
    // of "fixed" leave their sizes alone and are not announced.
    EXPECT_EQ(Journal::Take(), "wide.rect");
    // The width is 300 - 20 = 280, centred on 150, so x runs from 10 to 290. The top edge is 5
    // below the panel's 100.
    EXPECT_EQ(wide.WorldCorners(), (std::array<Vector3, 4>{{{10, 65, 0}, {10, 95, 0}, {290, 95, 0}, {290, 65, 0}}}));
    EXPECT_EQ(panel.Child(1).GetTransform().Position(), (Vector3{300, 0, 0}));

    wide.SetLocalPosition({160, 100, 0});
    // The anchors put the pivot at (150, 100), so a local position of (160, 100) is 10 to the
    // right of it.
    EXPECT_EQ(wide.AnchoredPosition(), (Vector2{10, 0}));
    const auto corners = wide.WorldCorners();
    wide.SetParent(nullptr, Keep::World);
    EXPECT_EQ(wide.WorldCorners(), corners);
    // Without a parent there is nothing to stretch to, yet the size stays 280 by 30, so nothing is
    // announced.
    EXPECT_EQ(Journal::Take(), "");
}

TEST(RectTransform, TakesThePlaceOfAPlainTransform) {
    SceneObject& object = Build(R"({"transform": {"localPosition": [1, 2, 3]}})");
    const Handle<Transform> handle = object.GetTransform();
    EXPECT_RAISES(object.GetRectTransform(), ErrorKind::InvalidCast);
    RectTransform& rect = object.AddComponent<RectTransform>();
    Step();
    // A handle taken on the plain transform must lead to its replacement, and still do so after a
    // step.
    EXPECT_EQ(handle.Get(), &rect);
    EXPECT_EQ(handle->Position(), (Vector3{1, 2, 3}));
    EXPECT_RAISES(rect.Destroy(), ErrorKind::InvalidOperation);
}

}  // namespace
}  // namespace pyrrin::test
