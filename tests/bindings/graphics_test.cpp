#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/canvas.h"
#include "support/script.h"

namespace pyrrin::engine {
namespace {

TEST(GraphicsBindings, ScriptsDressAnImage) {
    test::Script lua;
    Image& image = test::MakeRect("Icon", {1, 1}).Owner().AddComponent<Image>();
    lua.Set("image", &image);
    lua.Set("sprite", std::make_shared<Sprite>(std::make_shared<Texture>(40, 20, Color32{})));
    EXPECT_TRUE(lua.Runs(R"(
        equal(sprite.Texture.Width, 40)
        image.sprite = sprite
        image.type = "Filled"
        image:SetNativeSize()
        image.material = Material.new(Shader.Find("UI/SetImageGray"))
        image.material:SetFloat("_Amount", 0.5)
        equal(Shader.Find("no such shader"), nil)
    )"));
    EXPECT_EQ(image.GetRectTransform().Size(), (Vector2{40, 20}));
    EXPECT_EQ(image.GetType(), ImageType::Filled);
    ASSERT_TRUE(image.GetMaterial());
    EXPECT_EQ(image.GetMaterial()->GetFloat("_Amount"), 0.5f);
}

TEST(GraphicsBindings, PreferredSizesFollowTheText) {
    test::Script lua;
    lua.Set("label", &test::MakeRect("Label", {500, 50}).Owner().AddComponent<Text>());
    EXPECT_TRUE(lua.Runs(R"(
        label.text = "山"
        local one = label.PreferredWidth
        assert(one > 0)
        label.text = "山山山"
        near(label.PreferredWidth, 3 * one, 1)
    )"));
}

TEST(GraphicsBindings, ScriptsConvertBetweenScreenWorldAndWidgets) {
    test::Script lua;
    lua.Set("widget", &test::MakeRect("Widget", {100, 100}, &test::MakeCanvas()).Owner());
    EXPECT_TRUE(lua.Runs(R"(
        Canvas.ForceUpdate()
        equal(Canvas.ScreenToLocalPoint(widget.Transform, Vector2.new(370, 600), nil), Vector2.new(10, -40))
        local camera = widget:AddComponent(Camera)
        near(camera:WorldToScreenPoint(camera:ScreenToWorldPoint(Vector2.new(7, 9))).y, 9, 0.05)
        Gui.Label(Rect.new(0, 0, 100, 30), "60 fps", 20)
    )"));
}

}  // namespace
}  // namespace pyrrin::engine
