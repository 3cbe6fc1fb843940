/*
 * Runs four small canvas helpers in a built scene and reads back what they changed: a sorting
 * order, a ray hit, a label's width and screen pixels. Two tests let a frame pass with Step before
 * they look, the blur test takes screen shots, and the layout test must see its result with no
 * frame in between. Positions are measured from {360, 640}, the centre of the screen.
 */
#include "ui/widgets/graphic_helpers.h"

#include <gmock/gmock.h>

#include "engine/ui/input/raycast.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"
#include "support/canvas.h"
#include "support/console.h"
#include "ui/effects/fosted_glass.h"

namespace pyrrin::test {
namespace {

using namespace engine;

TEST(SetOrder, PutsRenderersJustAboveTheirCanvas) {
    SceneObject& canvas = MakeCanvas();
    canvas.RequireComponent<Canvas>().SetSortingOrder(10);
    auto& order = SceneObject::Create("Sparks", &canvas).AddComponent<SetOrder>();
    const auto& spark = SceneObject::Create("Spark", &order.Owner()).AddComponent<SpriteRenderer>();
    // There is no canvas above this one, so the frame must log the error expected below.
    SceneObject::Create("Stray").AddComponent<SetOrder>();
    Step();
    EXPECT_EQ(spark.SortingOrder(), 11);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("没有在 Stray 找到父节点里的Canvas"));
    // An order set by hand is taken as it is: 3, not 10 + 3.
    order.order = 3;
    Step();
    EXPECT_EQ(spark.SortingOrder(), 3);
}

TEST(GraphicRaycastTarget, IsHitWithoutAMesh) {
    const auto& shield = MakeRect("Shield", {50, 50}, &MakeCanvas()).Owner().AddComponent<GraphicRaycastTarget>();
    Step();
    EXPECT_TRUE(shield.GetMesh().Vertices().empty());
    EXPECT_EQ(RaycastTopmost({360, 640}).object->Name(), "Shield");
}

TEST(GraphicImmediateLayoutRebuilder, FitsATextBeforeTheFrameEnds) {
    UseFixedFont();
    SceneObject& label = test::Build(
        R"({"rect": {}, "components": {"Text": {"fontSize": 20}, "ContentSizeFitter": {"horizontalFit": "PreferredSize"}}})",
        &MakeCanvas());
    label.AddComponent<GraphicImmediateLayoutRebuilder>();
    // Four characters must give 40 at once, 10 each at font size 20.
    label.RequireComponent<Text>().SetText("abcd");
    EXPECT_EQ(label.GetRectTransform().LocalRect().width, 40);
}

TEST(FostedGlass, BlursWithAShaderAndPassesTheImageThroughWithout) {
    const Offscreen screen;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& canvas = MakeCanvas();
    canvas.RequireComponent<Canvas>().SetWorldCamera(&camera);
    MakeRect("Square", {200, 200}, &canvas).Owner().AddComponent<Image>();
    auto& glass = camera.Owner().AddComponent<FostedGlass>();
    // The square's right edge is at 360 + 200 / 2 = 460, so this pixel lies 4 beyond it and stays
    // black until a blur carries light outwards.
    const auto besideTheEdge = [&](const char* shot) { return screen.Shoot(shot)->Pixel(464, 640).r; };

    EXPECT_EQ(besideTheEdge("clear_glass"), 0);
    glass.shader = Shader::Find("Blur");
    EXPECT_THAT(besideTheEdge("frosted_glass"), testing::AllOf(testing::Gt(30), testing::Lt(128)));
    // So strong a reduction leaves a single colour, and a corner matches the centre.
    glass.DownSampleNum = 99;
    const TexturePtr onePixel = screen.Shoot("one_pixel_glass");
    EXPECT_EQ(onePixel->Pixel(0, 0).r, onePixel->Pixel(360, 640).r);
}

}  // namespace
}  // namespace pyrrin::test
