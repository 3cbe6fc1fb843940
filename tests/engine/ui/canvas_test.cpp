/*
 * Checks canvas scaling, raycasts, mesh rebuilding and image shapes. Tests put rects under a
 * canvas, step a frame where sizes or meshes have to catch up, and read back hit names, rebuild
 * counts or mesh geometry.
 */
#include "support/canvas.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "support/allocations.h"

namespace pyrrin::engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const CanvasSystem::Hit& hit : CanvasSystem::I().Raycast(point)) names.push_back(hit.graphic->Name());
    return names;
}

// Adds the triangles' areas without sign, so overlapping triangles would count twice and show up
// as too much.
float AreaOf(const Mesh& mesh) {
    const std::vector<Vertex> stream = mesh.ToStream();
    float area = 0;
    for (std::size_t i = 0; i < stream.size(); i += 3) {
        area +=
            Length(Cross(stream[i + 1].position - stream[i].position, stream[i + 2].position - stream[i].position)) / 2;
    }
    return area;
}

TEST(Canvas, FillsItsCamerasViewOnEveryScreen) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // Off the origin, so the canvas has to follow the camera to pass.
    camera.GetTransform().SetPosition({3, -2, 0});
    SceneObject& canvas = test::MakeCanvas();
    canvas.RequireComponent<Canvas>().SetWorldCamera(&camera);

    // The smaller of width / 720 and height / 1280 is the scale, so the canvas is at least 720 by
    // 1280 units: 1536 by 2048 gives min(2.13, 1.6), hence 960 by 1280.
    const std::pair<Vector2, Vector2> cases[] = {
        {{1080, 1920}, {720, 1280}}, {{1080, 2400}, {720, 1600}}, {{1536, 2048}, {960, 1280}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        test::Step();
        EXPECT_EQ(canvas.GetRectTransform().Size(), units);
        const auto corners = canvas.GetRectTransform().WorldCorners();
        EXPECT_LT(Length(camera.WorldToScreenPoint(corners[0])), 0.01f);
        EXPECT_LT(Distance(ToVector2(camera.ScreenToWorldPoint(screen)), ToVector2(corners[2])), 0.001f);
    }
}

TEST(Canvas, HitsComeTopmostFirstAndObeyMasksGroupsAndScales) {
    SceneObject& canvas = test::MakeCanvas();
    // Raised is hit first through its sorting order, though it is the first sibling. Flat loses
    // depth but keeps its area, Gone has no width, and Ghost and Decor refuse raycasts.
    for (
        const char* json :
        {R"({"name": "Raised", "rect": {}, "components": {"Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}}})",
         R"({"name": "Mask", "rect": {"sizeDelta": [20, 20]}, "components": {"RectMask": {}},
                 "children": [{"name": "Clipped", "rect": {}, "components": {"Image": {}}}]})",
         R"({"name": "Flat", "rect": {"localScale": [1, 1, 0]}, "components": {"Image": {}}})",
         R"({"name": "Gone", "rect": {"localScale": [0, 1, 1]}, "components": {"Image": {}}})",
         R"({"name": "Ghost", "rect": {}, "components": {"Image": {}, "CanvasGroup": {"blocksRaycasts": false}}})",
         R"({"name": "Decor", "rect": {}, "components": {"Image": {"raycastTarget": false}}})"}) {
        test::Build(json, &canvas);
    }
    EXPECT_THAT(NamesAt({360, 640}), ElementsAre("Raised", "Flat", "Clipped"));
    // 20 pixels right of the middle is outside the mask, which reaches 10, so Clipped drops out.
    EXPECT_THAT(NamesAt({380, 640}), ElementsAre("Raised", "Flat"));
    // No frame is stepped before the next raycast, so it must see the new order and the
    // destruction at once.
    canvas.FindChild("Raised")->RequireComponent<Canvas>().SetSortingOrder(-1);
    canvas.FindChild("Flat")->DestroyNow();
    EXPECT_THAT(NamesAt({360, 640}), ElementsAre("Clipped", "Raised"));
}

TEST(Canvas, OnlyWhatChangedIsRebuiltAndAnIdleFrameAllocatesNothing) {
    SceneObject& canvas = test::MakeCanvas();
    Image& moved = test::MakeRect("Moved", {10, 10}, &canvas).Owner().AddComponent<Image>();
    Image& tinted = test::MakeRect("Tinted", {10, 10}, &canvas).Owner().AddComponent<Image>();
    test::Step(2);
    const std::int64_t before = CanvasSystem::I().MeshesRebuilt();
    EXPECT_EQ(test::AllocationsOf([] { test::Step(); }).count, 0u);

    // Neither the move nor the colour set after it is expected to cost a rebuild, and the two
    // tints share one.
    moved.GetRectTransform().SetAnchoredPosition({5, 5});
    moved.SetColor({});
    tinted.SetColor({1, 0, 0, 1});
    tinted.SetColor({0, 1, 0, 1});
    test::Step();
    EXPECT_EQ(CanvasSystem::I().MeshesRebuilt(), before + 1);
}

TEST(Image, FillsCoverTheirShareAndSlicesKeepTheirBorders) {
    Image& image = test::MakeRect("Image", {100, 40}, &test::MakeCanvas()).Owner().AddComponent<Image>();
    image.SetType(ImageType::Filled);
    for (const FillMethod method : {FillMethod::FromRight, FillMethod::FromBottom, FillMethod::Clockwise}) {
        for (const float amount : {0.0f, 0.25f, 0.625f, 1.0f}) {
            image.SetFillMethod(method);
            image.SetFillAmount(amount);
            test::Step();
            EXPECT_NEAR(AreaOf(image.GetMesh()), 4000 * amount, 0.1f);
        }
    }

    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(64, 64, Color32{}));
    // Top and bottom want 50 of 40 units, so they shrink by 0.8 and the bottom one is 16 high: the
    // inner corner lies at x -50 + 8 = -42, y -20 + 16 = -4. The texture coordinates keep the full
    // border, 8 / 64 and 20 / 64.
    sprite->border = {.left = 8, .right = 4, .top = 30, .bottom = 20};
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    test::Step();
    const Vertex inner = image.GetMesh().Vertices()[1];
    EXPECT_EQ(inner.position, (Vector3{-42, -4, 0}));
    EXPECT_EQ(inner.uv, (Vector2{0.125f, 0.3125f}));
    EXPECT_NEAR(AreaOf(image.GetMesh()), 4000, 0.1f);
}

}  // namespace
}  // namespace pyrrin::engine
