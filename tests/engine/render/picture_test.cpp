/*
 * Renders small scenes offscreen and checks chosen pixels or counts of bright ones. One scene
 * combines nested rectangles, a mask, a group's alpha, wrapped text and a sprite made in code; the
 * other is shot twice, before and after a blur is attached to the camera that draws the canvas.
 * The expected places follow from a canvas of 720 by 1280 with its centre at (360, 640) and y
 * pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/canvas.h"

namespace pyrrin::engine {
namespace {

// Each channel has its own tolerance of 2, to allow for rounding when colours are blended.
testing::AssertionResult Shows(const Texture& picture, int x, int y, std::array<int, 3> rgb) {
    const Color32 pixel = picture.Pixel(x, y);
    if (std::abs(pixel.r - rgb[0]) <= 2 && std::abs(pixel.g - rgb[1]) <= 2 && std::abs(pixel.b - rgb[2]) <= 2)
        return testing::AssertionSuccess();
    // The unary plus turns a channel into an int; a byte would be printed as a character.
    return testing::AssertionFailure() << "it shows " << +pixel.r << ", " << +pixel.g << ", " << +pixel.b;
}

// The right and top bounds are excluded. Green is the channel to test because the dark blue
// background has none, while both white and yellow letters are full of it.
int BrightPixels(const Texture& picture, int left, int bottom, int right, int top) {
    int count = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) count += picture.Pixel(x, y).g > 128;
    }
    return count;
}

TEST(Picture, NestedRectanglesSpritesClippingAndWrappedText) {
    // The JSON below names these component types, so they are registered before it is built.
    RegisterComponents<CanvasGroup, Image, RectMask, Text>();
    const test::Offscreen screen;
    SceneObject& canvas = test::MakeCanvas();
    test::Build(R"({"name": "Back", "rect": {"sizeDelta": [720, 1280]}, "components": {"Image": {"color": "#000040"}},
      "children": [
        {"name": "Mask", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [0, 400]}, "components": {"RectMask": {}},
         "children": [{"name": "Bar", "rect": {"sizeDelta": [600, 100]}, "components": {"Image": {"color": "#FF0000"}}}]},
        {"name": "Faint", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [-200, 100]},
         "components": {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#00FF00"}}},
        {"name": "Words", "rect": {"sizeDelta": [400, 300], "anchoredPosition": [0, -300]},
         "components": {"Text": {"fontSize": 36, "alignment": "UpperLeft",
           "text": "春眠不觉晓，处处闻啼鸟。夜来风雨声 Latin words <color=#FFFF00>wrap at their spaces</color> too."}}}
      ]})",
                &canvas);

    const auto texture = std::make_shared<Texture>(8, 8, Color32{0, 0, 255, 255});
    for (int y = 4; y < 8; ++y) {
        for (Color32& pixel : texture->EditRow(y)) pixel = {255, 255, 0, 255};
    }
    RectTransform& icon = test::MakeRect("Icon", {100, 100}, &canvas);
    icon.SetAnchoredPosition({200, 100});
    icon.Owner().AddComponent<Image>().SetSprite(std::make_shared<Sprite>(texture));

    const TexturePtr picture = screen.Shoot("scene");
    // The mask is 200 wide around x = 360 and ends at 460, while the bar inside would reach 660.
    // These two neighbouring pixels check that edge exactly.
    EXPECT_TRUE(Shows(*picture, 459, 1040, {255, 0, 0}));
    EXPECT_TRUE(Shows(*picture, 460, 1040, {0, 0, 64})) << "outside the mask";
    // Half of green over the background (0, 0, 64) gives (0, 128, 32).
    EXPECT_TRUE(Shows(*picture, 160, 740, {0, 128, 32})) << "through the group's alpha";
    // The icon is centred on (560, 740), so 770 and 710 are 30 pixels from where its colours meet,
    // clear of any blending between them. Texture rows 4 to 7 are the upper ones.
    EXPECT_TRUE(Shows(*picture, 560, 770, {255, 255, 0})) << "the sprite's upper half";
    EXPECT_TRUE(Shows(*picture, 560, 710, {0, 0, 255}));
    // The text's box spans x 160 to 560 and y 190 to 490, and its lines start at the top. Bright
    // pixels in the third strip show that the text has wrapped at least twice.
    EXPECT_GT(BrightPixels(*picture, 160, 450, 560, 490), 500) << "the first line";
    EXPECT_GT(BrightPixels(*picture, 160, 360, 560, 400), 500) << "the third line";
    EXPECT_EQ(BrightPixels(*picture, 562, 190, 720, 490), 0) << "beyond the text's width";
}

// Shrinks the camera's image to a quarter on each side, blurs it in two further passes and
// stretches the result over the destination.
struct BlurEffect : Component, IImageEffect {
    void OnRenderImage(Texture& source, Texture* destination) override {
        Material material(Shader::Find("Blur"));
        material.SetFloat("_DownSampleValue", 2);
        TexturePtr image = Texture::Temporary(source.Width() / 4, source.Height() / 4);
        Blit(source, image.get(), material, 0);
        for (const std::size_t pass : {1, 2}) {
            // A pass cannot read the texture it draws into, so each one gets a new target, which
            // then becomes the next one's source.
            const TexturePtr next = Texture::Temporary(image->Width(), image->Height());
            Blit(*image, next.get(), material, pass);
            image = next;
        }
        Blit(*image, destination);
    }
};

TEST(Picture, ACameraEffectBlursEdgesOnBothAxes) {
    const test::Offscreen screen;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& canvas = test::MakeCanvas();
    // The effect belongs to a camera, so the canvas has to be drawn through that camera to be
    // blurred.
    canvas.RequireComponent<Canvas>().SetWorldCamera(&camera);
    RectTransform& square = test::MakeRect("Square", {200, 200}, &canvas);
    square.SetAnchoredPosition({0, 200});
    square.Owner().AddComponent<Image>();
    EXPECT_TRUE(Shows(*screen.Shoot("sharp"), 464, 840, {0, 0, 0}));

    camera.Owner().AddComponent<BlurEffect>();
    const TexturePtr picture = screen.Shoot("blurred");
    EXPECT_TRUE(Shows(*picture, 360, 840, {255, 255, 255}));
    // 440 is 840 mirrored about the middle of the 1280 rows, so a flipped image would put the
    // square here.
    EXPECT_TRUE(Shows(*picture, 360, 440, {0, 0, 0})) << "the image must not be flipped";
    // The square covers x 260 to 460 and y 740 to 940, so these points lie 4 pixels outside its
    // right and top edges. A blur along one axis alone would leave one of them black.
    for (const Color32 besideEdge : {picture->Pixel(464, 840), picture->Pixel(360, 944)}) {
        EXPECT_GT(besideEdge.r, 30);
        EXPECT_LT(besideEdge.r, 128);
    }
}

}  // namespace
}  // namespace pyrrin::engine
