/*
 * Checks components that sit beside a plain text and change its font, colour, size or mesh, or the
 * size of its parent. Each text is built from a JSON description under a shared bubble on a
 * canvas, which is why the component names have to be registered first. The bubble keeps its size
 * and children between builds, so a test that builds several texts resets it and removes the
 * previous text itself. Expected sizes rest on the fixed font.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"
#include "support/canvas.h"
#include "ui/components.h"
#include "ui/text/multi_text.h"
#include "ui/text/ui_text.h"
#include "ui/text/vertical_text.h"

namespace pyrrin::test {
namespace {

using namespace engine;

// A Latin glyph is 10 wide and a line 20 high.
struct PlainText : testing::Test {
    PlainText() {
        RegisterUiComponents();
        UseFixedFont();
    }

    Text& Make(std::string_view components, std::string_view rect = "") {
        // Doubled braces come out as single ones. The components text follows a comma, so it must
        // hold at least one entry, while rect may stay empty.
        return Build(fmt::format(R"({{"rect": {{{}}}, "components": {{"Text": {{"fontSize": 20, "text": "old",
                                     "verticalOverflow": "Overflow"}}, {}}}}})",
                                 rect, components),
                     &bubble.Owner())
            .RequireComponent<Text>();
    }

    RectTransform& bubble = MakeRect("Bubble", {50, 30}, &MakeCanvas());
};

TEST_F(PlainText, UITextFollowsThePaletteAndTheToggle) {
    Text& text = Make(R"("UIText": {"color": "TOGGLEOFF1", "toggleColor": "TOGGLEON", "cnFontSize": 24,
                                    "enFontSize": 12})");
    EXPECT_EQ(ToColor32(text.GetColor()), (Color32{128, 72, 37}));
    EXPECT_EQ(text.FontSize(), 24);
    EXPECT_EQ(text.GetText(), "old");

    auto& companion = text.RequireComponent<UIText>();
    companion.SetToggleOn(true);
    EXPECT_EQ(ToColor32(text.GetColor()), (Color32{152, 79, 20}));
    // Both values lie outside the palette, so the colour of the toggled state has to remain.
    for (const int outside : {-1, 34}) {
        companion.color = static_cast<TextColor>(outside);
        companion.SetToggleOn(false);
        EXPECT_EQ(ToColor32(text.GetColor()), (Color32{152, 79, 20}));
    }
}

TEST_F(PlainText, OnlyThePlaceholderFontIsReplaced) {
    // The whole name is compared: a font whose name merely starts with MY is kept.
    for (const auto& [name, kept] : {std::pair("MY", false), {"MY_EN", true}}) {
        const auto font = std::make_shared<FixedFont>(name);
        Text& text = SceneObject::CreateRect("Label").AddComponent<Text>();
        text.SetFont(font);
        text.Owner().AddComponent<LocalizeText>();
        EXPECT_EQ(text.GetFont() == font, kept);
    }
}

TEST_F(PlainText, TheDebugLabelShowsTheSourceBelow) {
    // Set before the label is built. The source text then appears in a second child, 100 below the
    // first.
    LocalizeText::ShowNumberForDebug() = true;
    EXPECT_EQ(Make(R"("LocalizeText": {"localText": "商店"})").GetText(), "商店");
    ASSERT_EQ(bubble.ChildCount(), 2);
    EXPECT_EQ(bubble.Child(1).RequireComponent<Text>().GetText(), "商店");
    EXPECT_EQ(bubble.Child(1).LocalPosition(), (Vector3{0, -100, 0}));
}

TEST_F(PlainText, MultiTextSizesTheParentWithinItsBounds) {
    const std::string both = R"("direction": "Both", "maxContentWidth": 120)";
    // Three lines of 20 plus a margin of 5 give 65. Where the bounds contradict each other, the
    // maximum of 70 beats the minimum of 90. Widths come out 10 above the text: 12 glyphs give 120
    // + 10 = 130, and 30 glyphs are first held to the content limit of 120, so they give 130 as
    // well.
    const std::tuple<std::string, std::string, Vector2> cases[] = {
        {R"("direction": "None", "marginVertical": 5)", "a", {50, 30}},
        {R"("marginVertical": 5)", "a\nb\nc", {50, 65}},
        {R"("minHeight": 90, "maxHeight": 70)", "a", {50, 70}},
        {R"("direction": "Horizontal")", "abcdefghijkl", {130, 30}},
        {R"("disableOnEmpty": true)", "", {50, 0}},
        {R"("direction": "Horizontal", "disableOnEmpty": true)", "", {0, 30}},
        {both, "abcdefghijk", {120, 30}},
        {both, std::string(30, 'a'), {130, 60}},
    };
    for (const auto& [settings, content, expected] : cases) {
        bubble.SetSize({50, 30});
        Text& text = Make(R"("ContentSizeFitter": {}, "MultiText": {)" + settings + "}");
        // A long text comes first, so the parent must also shrink again and not just grow.
        text.SetText(std::string(60, 'x'));
        text.SetText(content);
        EXPECT_EQ(bubble.Size(), expected) << settings << content;
        text.Owner().DestroyNow();
    }
}

TEST_F(PlainText, MultiTextStopsChasingATextThatStretchesWithIt) {
    // The text stretches with the bubble and the bubble is sized from the text, so a margin added
    // each frame would make both grow without end.
    Make(R"("MultiText": {"direction": "Both"})", R"("anchorMin": [0, 0], "anchorMax": [1, 1])");
    Step(2);
    const Vector2 settled = bubble.Size();
    Step(2);
    EXPECT_EQ(bubble.Size(), settled);
}

TEST_F(PlainText, VerticalTextTurnsLinesIntoColumnsOfUprightGlyphs) {
    using Type = VerticalText::VerticalType;
    auto& effect = Make(R"("VerticalText": {})").RequireComponent<VerticalText>();
    // Only a glyph's centre moves, from (10, -30): left to right it becomes (-y, -x) = (30, -10),
    // right to left (y, -x) = (-30, -10). The corners keep their offsets of 2 and 3, so the glyph
    // itself is not turned.
    for (const auto& [type, center] : {std::pair(Type::None, Vector3{10, -30, 0}),
                                       {Type::LeftToRight, {30, -10, 0}},
                                       {Type::RightToLeft, {-30, -10, 0}}}) {
        Mesh mesh;
        mesh.AddQuad(MakeQuad({8, -33, 4, 6}, WHOLE_TEXTURE, {}));
        // Adds three vertices after the quad's six in the stream. They are too few for another
        // quad and must pass through unchanged.
        mesh.AddTriangle(0, 1, 2);
        effect.SetType(type);
        effect.ModifyMesh(mesh);
        const std::vector<Vertex> stream = mesh.ToStream();
        EXPECT_EQ(stream.at(0).position, (center + Vector3{-2, 3, 0}));
        EXPECT_EQ(stream.at(4).position, (center + Vector3{-2, -3, 0}));
        EXPECT_EQ(stream.at(6).position, (Vector3{8, -27, 0})) << "the tail stays";
    }
}

}  // namespace
}  // namespace pyrrin::test
