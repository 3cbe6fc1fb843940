/*
 * Draws through the real renderer and compares pixels, and checks what happens when a shader,
 * image, font or sprite cannot be used. Scenes are built from JSON or by hand, with assets from a
 * zip made in memory, then shot into a texture whose rows count from the bottom. Failures are
 * expected as console errors that name the culprit, with the program carrying on. The last test
 * runs the whole application for a few frames and reads back the screenshot it saves.
 */
#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/ui/image.h"
#include "support/canvas.h"
#include "support/console.h"
#include "support/driver_leaks.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin::engine {
namespace {

using testing::HasSubstr;

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

MATCHER_P(IsAbout, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.r, arg.g, arg.b);
    // The tolerance is for the three differences together, and alpha is ignored. The channels
    // widen to int before the subtraction, so a negative difference does not wrap.
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) <= 4;
}

// Red above green.
std::string FlagPng() {
    Texture flag(8, 8, RED);
    // Row 0 is the bottom one, so green fills the lower half.
    for (int y = 0; y < 4; ++y) std::fill_n(flag.EditRow(y).begin(), 8, GREEN);
    return std::string(AsText(flag.EncodePng()));
}

TEST(Drawing, ASceneFromJsonEndsUpInTheRightPixels) {
    const test::Offscreen screen;
    const BundlePtr bundle = Bundle::LoadFromBytes(
        test::ZipOf({{"flag.png", FlagPng()}, {"top.sprite", R"({"texture": "flag", "rect": [2, 1, 4, 2]})"}}), "art");
    TreeBuilder::BuildObject(R"({"name": "Scene", "children": [
        {"name": "Camera", "components": {"Camera": {"orthographicSize": 6.4, "backgroundColor": "#0000FF"}}},
        {"name": "Figure", "transform": {"localPosition": [-3, -5, 0], "localScale": [10, 10, 1]},
         "components": {"SpriteRenderer": {"sprite": "top"}}},
        {"name": "Canvas", "components": {"Canvas": {"worldCamera": "../Camera"}}, "children": [
            {"name": "Flag", "rect": {"anchoredPosition": [-200, 500]}, "components": {"Image": {"sprite": "flag"}}},
            {"name": "Grey", "rect": {"anchoredPosition": [0, 500]}, "components": {"Image": {"sprite": "flag"}}},
            {"name": "Faded", "rect": {"anchoredPosition": [200, 500]}, "components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
                {"rect": {}, "components": {"Image": {"color": "#FF0000"}, "CanvasGroup": {"alpha": 0.5}}}]},
            {"name": "Mask", "rect": {"anchoredPosition": [0, 300]}, "components": {"RectMask": {}}, "children": [
                {"rect": {"sizeDelta": [400, 40], "localEulerAngles": [0, 0, 10]}, "components": {"Image": {"color": "#00FF00"}}}]},
            {"name": "Page", "rect": {"sizeDelta": [420, 260]}, "components": {"Image": {"color": "#202020"}}, "children": [
                {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}, "components": {"Shadow": {}, "Text": {
                    "fontSize": 32, "text": "砚池听松，风起云涌。The quick <color=#FFCC00>brown fox</color> jumps over the lazy dog，然后消失在山林之间。"}}}]}]}]})",
                             "scene", nullptr, bundle.get());
    // Done before the shot, so that the red half of this flag comes out as its brightness: 0.299 *
    // 255 is about 76.
    SceneObject::Find("Grey")->RequireComponent<Image>().SetMaterial(
        std::make_shared<Material>(Shader::Find("UI/SetImageGray")));

    const TexturePtr image = screen.Shoot("scene");
    // The canvas centre is pixel (360, 640), so the flag at (-200, 500) has its middle at (160,
    // 1140), with red 30 above and green 30 below. The faded child has alpha 0.5 * 0.5 = 0.25,
    // which over blue gives (64, 0, 191). The two points at height 945 lie on either side of the
    // mask's right edge at 410, though the tilted bar reaches beyond it.
    const std::tuple<int, int, Color32> pixels[] = {
        {160, 1170, RED}, {160, 1110, GREEN}, {360, 1170, {76, 76, 76}}, {560, 1140, {64, 0, 191}}, {405, 945, GREEN},
        {415, 945, BLUE}, {60, 140, RED},     {60, 160, BLUE},
    };
    for (const auto& [x, y, color] : pixels) EXPECT_THAT(image->Pixel(x, y), IsAbout(color)) << x << ", " << y;
    // Only exact matches of the markup's #FFCC00 count, so the blended rims of the letters are
    // left out.
    const auto pixelsOfText = std::count(image->Pixels().begin(), image->Pixels().end(), Color32{255, 204, 0, 255});
    EXPECT_GT(pixelsOfText, 200);
}

TEST(Drawing, AShaderThatDoesNotCompileIsNamedAndTheDefaultStandsIn) {
    const test::Offscreen screen;
    const auto broken = std::make_shared<Shader>("Broken", std::vector<std::string>{"nonsense"});
    test::MakeRect("Image", {10, 10}, &test::MakeCanvas())
        .Owner()
        .AddComponent<Image>()
        .SetMaterial(std::make_shared<Material>(broken));
    EXPECT_THAT(screen.Shoot("broken-shader")->Pixel(360, 640), IsAbout(Color32{}));
    EXPECT_FALSE(broken->IsSupported());
    // Exactly one error may appear for the whole shot.
    EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(HasSubstr("shader Broken")));
}

TEST(Drawing, ADamagedImageOrFontIsNamedAndGivesNothing) {
    std::string huge = FlagPng();
    // A PNG keeps its width as a big-endian number in bytes 16 to 19, so a 1 in byte 17 turns 8
    // into 65544, far more than the data holds.
    huge[17] = 1;
    const std::map<std::string, std::string> files{{"cut.texture", FlagPng().substr(0, 50)},
                                                   {"huge.texture", huge},
                                                   {"font.ttf", "no font"},
                                                   {"lost.sprite", R"({"texture": "none"})"}};
    const BundlePtr bundle = Bundle::LoadFromBytes(test::ZipOf(files), "art");
    for (const auto& file : files) {
        EXPECT_EQ(bundle->Load(file.first), nullptr);
        // Taking the errors after each file ties them to it: one error apiece, naming the file
        // that was asked for, even where the sprite's texture is what is absent.
        EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(HasSubstr(file.first)));
    }
}

TEST(Application, RunsItsFramesAndSavesTheLast) {
    [[maybe_unused]] const test::IgnoreDriverLeaks ignoreLeaks;
    const test::TempFolder folder;
    Screen::SetSize(90, 160);
    Application::I().Open({.headless = true, .frames = 3, .fixedStep = 0.5f, .screenshot = folder / "last.png"});
    SceneObject::Create("Camera").AddComponent<Camera>().backgroundColor = {0, 1, 0, 1};
    Application::I().Run();

    // Three frames of 0.5 s each: time follows the fixed step, not the clock.
    EXPECT_NEAR(Time::RealTime(), 1.5, 0.05);
    const TexturePtr last = Texture::Decode(ReadFile(folder / "last.png"));
    EXPECT_EQ(last->Size(), (Vector2{90, 160}));
    EXPECT_EQ(last->Pixel(45, 80), GREEN);
}

}  // namespace
}  // namespace pyrrin::engine
