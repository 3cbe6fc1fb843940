/*
 * Checks how the view, the bars, backgrounds and widgets adapt to screens of different shapes. A
 * virtual screen caps the usable area and covers the rest with bars, and the camera fitter and the
 * background scaler take those caps into account when one exists. The fitter also sets the half
 * view extents held by the platform layer, which is why they are compared together with the
 * camera. Components added here get a frame to act before their result is read.
 */
#include "ui/screen/screen_fitting.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "host/platform.h"
#include "support/canvas.h"
#include "support/game_root.h"
#include "ui/screen/virtual_screen.h"

namespace pyrrin::test {
namespace {

using namespace engine;

VirtualScreen& MakeVirtualScreen(Vector2 size, int maxWidth, int maxHeight) {
    SceneObject& object = MakeRect("VirtualScreen", size).Owner();
    // Inactive until the caps and bars are in place, so that nothing done on activation sees them
    // unset.
    object.SetActive(false);
    auto& screen = object.AddComponent<VirtualScreen>();
    screen.maxWidth = maxWidth;
    screen.maxHeight = maxHeight;
    for (Handle<Image>* bar : {&screen.leftBar, &screen.rightBar, &screen.topBar}) {
        *bar = SceneObject::CreateRect("Bar", &object).AddComponent<Image>();
    }
    object.SetActive(true);
    return screen;
}

/// Empty for a hidden bar.
Rect AreaOf(Handle<Image> bar) {
    return bar->Owner().ActiveSelf() ? BoundsIn(*bar->GetTransform().Parent(), bar->GetRectTransform()) : Rect{};
}

Camera& MakeFittedCamera() {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographicSize = 6.4f;
    camera.Owner().AddComponent<SceenMatchExtendMode>();
    Step();
    return camera;
}

void ExpectHalfView(const Camera& camera, Vector2 half) {
    EXPECT_FLOAT_EQ(Platform::HalfOfScreenWidth(), half.x);
    EXPECT_FLOAT_EQ(Platform::HalfOfScreenHeight(), half.y);
    EXPECT_FLOAT_EQ(camera.orthographicSize, half.y);
}

TEST(VirtualScreenBars, CoverWhatLiesBeyondTheCaps) {
    // A cap of 0 means no limit. The side bars share the surplus width, (1600 - 1000) / 2 = 300
    // each. The top bar takes all the surplus height, 2000 - 1400 = 600, and lies between the side
    // bars. For the odd width 921, the half of 460.5 counts as 460, so the bars start at -460 and
    // 460 - 100 = 360.
    const std::tuple<Vector2, int, int, Rect, Rect, Rect> cases[] = {
        {{1600, 1000}, 1000, 0, {-800, -500, 300, 1000}, {500, -500, 300, 1000}, {}},
        {{1200, 2000}, 900, 1400, {-600, -1000, 150, 2000}, {450, -1000, 150, 2000}, {-450, 400, 900, 600}},
        {{720, 1600}, 0, 1400, {}, {}, {-360, 600, 720, 200}},
        {{921, 100}, 721, 100, {-460, -50, 100, 100}, {360, -50, 100, 100}, {}},
        {{720, 1600}, 0, 0, {}, {}, {}},
    };
    for (const auto& [size, maxWidth, maxHeight, left, right, top] : cases) {
        const VirtualScreen& screen = MakeVirtualScreen(size, maxWidth, maxHeight);
        EXPECT_EQ(AreaOf(screen.leftBar), left) << size.x;
        EXPECT_EQ(AreaOf(screen.rightBar), right) << size.x;
        EXPECT_EQ(AreaOf(screen.topBar), top) << size.x;
    }
}

TEST(VirtualScreenBars, APanelIsFittedBetweenThem) {
    const VirtualScreen& screen = MakeVirtualScreen({1200, 2000}, 900, 1500);
    RectTransform& panel = MakeRect("Panel", {}, &screen.Owner());
    screen.ShowInVirtualScreen(panel);
    EXPECT_EQ(panel.AnchorMin(), (Vector2{0.5f, 0.5f}));

    panel.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    screen.ShowInVirtualScreen(panel);
    // The stretched panel loses 150 on each side but 500 only at the top, so it still rests on the
    // bottom edge at -1000.
    EXPECT_EQ(BoundsIn(screen.GetTransform(), panel), (Rect{-450, -1000, 900, 1500}));
}

TEST(ScreenFitting, TallScreensShowMoreHeightAndOthersMoreWidth) {
    EXPECT_TRUE(IsTallScreen({1080, 1920}));
    EXPECT_FALSE(IsTallScreen({1080, 1919}));
    // A screen of 9 to 16 or taller keeps the half width of 3.6 and gains height, 3.6 * 2340 /
    // 1080 = 7.8. Any other keeps the half height of 6.4 and gains width, 6.4 * 1536 / 2048 = 4.8.
    const std::tuple<int, int, Vector2> cases[] = {
        {1080, 1920, {3.6f, 6.4f}}, {1080, 2340, {3.6f, 7.8f}}, {1536, 2048, {4.8f, 6.4f}}};
    for (const auto& [width, height, half] : cases) {
        Screen::SetSize(width, height);
        ExpectHalfView(MakeFittedCamera(), half);
    }

    // With a virtual screen the caps decide, at 100 pixels a unit: 900 / 200 = 4.5 and 1280 / 200
    // = 6.4.
    MakeVirtualScreen({1200, 2000}, 900, 1280);
    ExpectHalfView(MakeFittedCamera(), {4.5f, 6.4f});
}

TEST(ScreenFitting, TheCameraIsFittedAgainOnlyOnRequestAndFromItsDesignSize) {
    Screen::SetSize(1080, 2340);
    Camera& camera = MakeFittedCamera();
    camera.orthographicSize = 1;
    // The screen still has the size of the last fit, so this request leaves the 1 alone, and so
    // does the frame after the screen has changed.
    camera.RequireComponent<SceenMatchExtendMode>().Adjust();
    Screen::SetSize(1080, 2400);
    Step();
    EXPECT_EQ(camera.orthographicSize, 1);
    camera.RequireComponent<SceenMatchExtendMode>().Adjust();
    // 3.6 * 2400 / 1080 = 8. Starting from the current size of 1 instead of the design size would
    // give a far smaller view.
    ExpectHalfView(camera, {3.6f, 8});
}

TEST(ScreenFitting, BackgroundsGrowToCoverTheCanvas) {
    SceneObject& canvas = MakeCanvas();
    const auto scaleOf = [](RectTransform& rect) {
        rect.Owner().AddComponent<SceneMatchImage>();
        Step();
        return rect.LocalScale().x;
    };
    // The larger of the two ratios to the 720 by 1280 canvas wins, and the scale never drops below
    // 1. A width of 0 has no ratio and leaves the scale at 1.
    const std::pair<Vector2, float> cases[] = {{{800, 1300}, 1}, {{360, 1280}, 2}, {{720, 320}, 4}, {{0, 10}, 1}};
    for (const auto& [size, scale] : cases) EXPECT_EQ(scaleOf(MakeRect("Back", size, &canvas)), scale);
    EXPECT_EQ(scaleOf(MakeRect("Without a canvas", {10, 10})), 1);

    MakeVirtualScreen({}, 0, 640);
    auto& packed = MakeRect("Packed", {720, 1280}, &canvas).Owner().AddComponent<Image>();
    // The sprite's own 120 by 64 area is measured, not the texture or the rectangle, and the
    // height to cover is the capped 640: 640 / 64 = 10.
    packed.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(128, 128, Color32{}), Rect{0, 0, 120, 64}));
    EXPECT_EQ(scaleOf(packed.GetRectTransform()), 10);
}

TEST(ScreenFitting, WidgetsMeasureAgainstTheRootsCanvas) {
    RectTransform& early = MakeRect("Before the root", {10, 20});
    early.Owner().AddComponent<SubCanvas>();
    EXPECT_EQ(early.Size(), (Vector2{10, 20}));

    GameRootBehaviour& root = MakeGameRoot();
    for (const auto& [screen, size] :
         {std::pair<Vector2, Vector2>{{1080, 2400}, {720, 1600}}, {{1536, 2048}, {960, 1280}}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The widgets below have no canvas above them, so their size can only come from this one,
        // which must be set before they are added.
        root.UICanvas = MakeCanvas().GetComponent<Canvas>();
        RectTransform& bar = MakeRect("Bar", {10, 20});
        bar.Owner().AddComponent<WidgetMatchScreenWidth>();
        RectTransform& panel = MakeRect("Panel", {10, 20});
        panel.Owner().AddComponent<SubCanvas>();
        Step();
        EXPECT_EQ(bar.Size(), (Vector2{size.x, 20}));
        EXPECT_EQ(panel.Size(), size);
    }
}

}  // namespace
}  // namespace pyrrin::test
