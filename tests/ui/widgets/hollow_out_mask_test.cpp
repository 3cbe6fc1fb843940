/*
 * Checks a mask that covers its rectangle except over a target, by comparing the area of its mesh
 * with what a ray from the pointer hits. The drawn hole and the opening for the pointer differ in
 * size, so both are measured.
 */
#include "ui/widgets/hollow_out_mask.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input/raycast.h"
#include "support/canvas.h"

namespace pyrrin::test {
namespace {

using namespace engine;

struct HollowMask : testing::Test {
    static std::string HitAt(Vector2 fromCentre) {
        return RaycastTopmost(Vector2{360, 640} + fromCentre).object->Name();
    }

    // Adds up half the cross product of two edges for each triangle, so overlapping triangles
    // would count twice. The step comes first to let the mesh follow a changed target.
    float CoveredArea() const {
        Step();
        const std::vector<Vertex> stream = mask.GetMesh().ToStream();
        float area = 0;
        for (std::size_t i = 0; i < stream.size(); i += 3) {
            const Vector3 origin = stream[i].position;
            area += Length(Cross(stream[i + 1].position - origin, stream[i + 2].position - origin)) / 2;
        }
        return area;
    }

    // Members are built in this order, which makes the mask the later sibling, lying above the
    // target.
    SceneObject& canvas = MakeCanvas();
    RectTransform& target = MakeRect("Target", {120, 60}, &canvas).Owner().AddComponent<Image>().GetRectTransform();
    HollowOutMask& mask = MakeRect("Mask", {400, 300}, &canvas).Owner().AddComponent<HollowOutMask>();
};

TEST_F(HollowMask, LeavesASmallerHoleThanTheOpeningForThePointer) {
    EXPECT_FLOAT_EQ(CoveredArea(), 400 * 300);
    EXPECT_EQ(HitAt({0, 0}), "Mask");

    mask.SetTarget(&target);
    EXPECT_NEAR(CoveredArea(), 400 * 300 - 100 * 50, 0.1);
    // The pointer's opening is the full 120 by 60, reaching 60 from the centre: 59 passes through,
    // 61 does not.
    EXPECT_EQ(HitAt({59, 29}), "Target");
    EXPECT_EQ(HitAt({61, 29}), "Mask");

    const std::int64_t rebuilt = CanvasSystem::I().MeshesRebuilt();
    mask.SetTarget(&target);
    Step();
    EXPECT_EQ(CanvasSystem::I().MeshesRebuilt(), rebuilt);

    mask.SetTarget(nullptr);
    EXPECT_FLOAT_EQ(CoveredArea(), 400 * 300);
}

TEST_F(HollowMask, ACloneOpensOverItsOwnTarget) {
    mask.SetTarget(&target);
    target.SetAnchoredPosition({120, 0});
    const auto& copy = *canvas.Clone().GetComponentInChildren<HollowOutMask>();
    Step();
    // The target's left edge is now at 120 - 60 = 60, and 60 to 50 is the ratio of 120 to the
    // drawn 100.
    EXPECT_NEAR(copy.GetMesh().Vertices()[4].position.x, 50, 1e-3);
}

}  // namespace
}  // namespace pyrrin::test
