/*
 * Follows marked-up text from the parser through line layout to the mesh, the clicks and the child
 * objects made for pictures. The parser tests look at its mask and asset list directly; the rest
 * set text on one component and read back its laid-out quads, sizes or vertices. Reading the
 * layout needs no frame, but meshes, automatic sizes and child objects are checked after frames
 * have run. Settings stay on the component within a test, so later checks build on earlier ones.
 */
#include <gtest/gtest.h>

#include "base/unicode.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "support/canvas.h"
#include "support/console.h"
#include "support/pointer.h"
#include "ui/text/ubo_rich_text.h"
#include "ui/text/ubo_rich_text_asset.h"

namespace pyrrin::test {
namespace {

using namespace engine;
using Parser = UboRichTextParser;
using CharType = RichTextLayout::CharType;

constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};

TEST(RichTextParser, MarksWellFormedTagsAndNothingElse) {
    const std::string longest = "<url=" + std::string(93, 'x') + ">";
    // The key is the tag's position in characters, where 汉 counts as one. The last two digits of
    // the code are the tag's length and the digits before them its kind: <b> gives 207 and 03. A
    // tag of 99 characters is still marked, one of 100 is not. An argument needs at least one
    // character, so <url=>x> is a link to ">x", and a line break inside it spoils the tag.
    const std::pair<std::string, std::map<std::size_t, int>> cases[] = {
        {"汉<b>c</b>", {{1, 20703}, {5, 20804}}},
        {"<color=FF0000ff><color=FF0000FF00FF00FF>", {{0, 20016}, {16, 20024}}},
        {"<color=FF0000><color=#FF0000FF><color=FF0000FF0><B><size=><size=-1><emote=01><emote=0001><url=>", {}},
        {"<url=>x><url=a<r>b>", {{0, 20108}}},
        {"<url=<url=a><icon=<i>", {{0, 20112}, {12, 10309}, {18, 20903}}},
        {"<res=a>b.png><res=.png>", {{0, 10213}}},
        {longest, {{0, 20199}}},
        {"<url=x" + longest.substr(5) + "<u>", {{100, 20203}}},
    };
    for (const auto& [text, expected] : cases) {
        const ParsedRichText parsed = Parser::Parse(text, true);
        std::map<std::size_t, int> codes;
        for (std::size_t i = 0; i < parsed.mask.size(); ++i) {
            if (parsed.mask[i] != 0) codes[i] = parsed.mask[i];
        }
        EXPECT_EQ(codes, expected) << text;
    }
    // <r> becomes a line feed, and another is added at the end. With rich text off the tags stay
    // as they are, but the final line feed is still added.
    EXPECT_EQ(Parser::Parse("a<r>b", true).text, U"a\nb\n");
    EXPECT_EQ(Parser::Parse("<r><b>", false).text, U"<r><b>\n");
    EXPECT_TRUE(Parser::Parse("<r><b>", false).parms.empty());
}

TEST(RichTextParser, ListsEachAssetOnceWithItsFirstKind) {
    const ParsedRichText parsed = Parser::Parse("<res=a.png><emote=512><emote=000><icon=a.png><icon={1}>", true);
    // a.png is named by a res tag and later by an icon tag, yet it is listed once, after the
    // emotes and with the icon's kind 10300.
    const std::vector<std::pair<std::string, int>> expected{{"Assets/UboRichText/Templates/i512.template", 10100},
                                                            {"Assets/UboRichText/Atlas/i000.png", 10000},
                                                            {"a.png", 10300},
                                                            {"{1}", 10300}};
    EXPECT_EQ(decltype(expected)(parsed.preLoadAsset.begin(), parsed.preLoadAsset.end()), expected);
    // Numbers up to 499 are pictures and 500 is the first template; 0 and 1000 are outside the
    // range.
    for (const auto& [number, kind] : {std::pair(0, -9999), {499, 10000}, {500, 10100}, {1000, -9999}})
        EXPECT_EQ(Parser::GetEmoteType(number), kind);
    EXPECT_TRUE(Parser::IsPunctuation(U'】'));
    EXPECT_FALSE(Parser::IsPunctuation(';'));
}

// A Latin glyph is 20 wide and reaches from 8 below the baseline to 32 above it. The pivot is the top-left corner,
// which lies in the middle of the screen, and a unit is a pixel.
struct RichText : testing::Test {
    RichText() {
        UseFixedFont();
        SceneObject& camera = SceneObject::Create("Camera");
        camera.SetTag("UICamera");
        canvas.RequireComponent<Canvas>().SetWorldCamera(&camera.AddComponent<Camera>());
        rect.SetPivot({0, 1});
        text.SetFontSize(40);
        Step();
    }

    /// The glyphs, with a '|' between lines.
    std::string Shown(const std::string& markup) {
        text.SetText(markup);
        std::string shown;
        for (const auto& line : text.GetLayout().lines) {
            if (&line != &text.GetLayout().lines.front()) shown += '|';
            for (const auto& quad : line.charDatas) {
                if (quad.cType == CharType::Normal) AppendUtf8(shown, quad.character);
            }
        }
        return shown;
    }

    std::vector<RichTextLayout::CharData> Quads(const std::string& markup, CharType type = CharType::Normal) {
        text.SetText(markup);
        std::vector<RichTextLayout::CharData> quads;
        for (const auto& line : text.GetLayout().lines) {
            std::copy_if(line.charDatas.begin(), line.charDatas.end(), std::back_inserter(quads),
                         [type](const auto& quad) { return quad.cType == type; });
        }
        return quads;
    }

    // The order of these members matters: the rectangle is made inside the canvas and the text is
    // added to the rectangle.
    SceneObject& canvas = MakeCanvas();
    RectTransform& rect = MakeRect("Text", {100, 400}, &canvas);
    UboRichText& text = rect.Owner().AddComponent<UboRichText>();
};

TEST_F(RichText, BreaksLinesAtTheLimitAndAtLineFeeds) {
    // Glyphs stand 8 apart, so abc takes 3 * 20 + 2 * 8 = 76 and a fourth would reach 104, beyond
    // 100. The two breaks leave an empty line, which counts too: 5 * 40 = 200.
    EXPECT_EQ(Shown("abcd<r><r>中 文"), "abc|d||中|文");
    EXPECT_EQ(text.PreferredWidth(), 76);
    EXPECT_EQ(text.PreferredHeight(), 200);

    rect.SetSize({76, 90});
    EXPECT_EQ(Shown("abcdefg"), "ab|cd") << "touching the limit wraps";
    // Two lines of 40 fit into 90. The third is measured and dropped, giving 120, and layout stops
    // there: the fourth line would have made it 160.
    EXPECT_EQ(text.PreferredHeight(), 120) << "the dropped line counts";

    // With this setting a line that exactly fills the width of 76 still fits.
    text.SetIsCustomWidthToNewLine(true);
    EXPECT_EQ(Shown("abcd"), "abc|d");
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    text.SetMaxChars(8);
    // The limit counts the markup as well: three characters, three for <b> and two more make 8.
    EXPECT_EQ(Shown("一二三<b>四五六"), "一二三四五");
    EXPECT_EQ(Shown(""), "");
    EXPECT_EQ(text.Lines(), 0);
}

TEST_F(RichText, ShowsTagsThatItCannotUse) {
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    // With nothing open, the closing tags of u and url are printed as text, while those of b,
    // color and size are swallowed.
    EXPECT_EQ(Shown("</u></d></url></b></color></size>"), "</u>/d></url>");
    // One more than the largest 32-bit signed integer, so the size cannot be used.
    EXPECT_EQ(Shown("<size=2147483648>"), "<size=2147483648>");
    EXPECT_EQ(Shown("<emote=001><emote=001>"), "<emote=001><emote=001>");
    // Both emotes fall back to text, but the absent picture is reported once.
    EXPECT_EQ(TakeMessages(Severity::Info),
              std::vector<std::string>{"===============UboRichText.LoadAsset asset not exit!!! 资源不存在！！！："
                                       "Assets/UboRichText/Atlas/i001.png"});
}

TEST_F(RichText, StylesHaveNoStack) {
    std::vector<FontStyle> styles;
    // An opening tag adds to the other style but replaces a combined one: bold and <i> give both,
    // and another <b> gives bold alone. So <i><i> after bold ends in italic.
    for (const auto& quad : Quads("<b>a<i>a<b>a<i><i>a<b></i>a</b>a")) styles.push_back(quad.fontStyle);
    using Style = FontStyle;
    EXPECT_EQ(styles,
              (std::vector{Style::Bold, Style::BoldAndItalic, Style::Bold, Style::Italic, Style::Bold, Style::Normal}));

    // A closing tag returns to the default black, not to the colour before it. The end of a link
    // does the same, even when the link set no colour.
    EXPECT_EQ(Quads("<color=00FF00FF><color=FF0000FF></color>a").at(0).topColor, BLACK);
    EXPECT_EQ(Quads("<color=FF0000FF><url=x></url>a").at(0).topColor, BLACK);
}

TEST_F(RichText, SizesShareABaselineAndLinesAreAligned) {
    auto quads = Quads("a<size=80>b");
    // A glyph reaches below the baseline by a fifth of its size: 8 for a and 16 for b. Both
    // baselines are then at -64, as -72 + 8 and -80 + 16.
    EXPECT_EQ(quads.at(0).area, (Rect{0, -72, 20, 40}));
    EXPECT_EQ(quads.at(1).area, (Rect{28, -80, 40, 80}));

    text.SetLineSpacing(10);
    text.SetAlignment(Alignment::LowerRight);
    quads = Quads("a<r>bc");
    // The last line rests on the bottom at -400, so the first one starts 40 + 10 higher. On the
    // right, bc is 48 wide and begins at 100 - 48 = 52.
    EXPECT_EQ(quads.at(0).area.Min(), (Vector2{80, -350}));
    EXPECT_EQ(quads.at(1).area.Min(), (Vector2{52, -400}));

    text.SetVerticalOverflow(VerticalOverflow::Overflow);
    text.SetAlignment(Alignment::MiddleCenter);
    // Resized while inactive, so the new height has to be picked up on activation. The text is 90
    // high in a space of 50.
    rect.Owner().SetActive(false);
    rect.SetSize({100, 50});
    rect.Owner().SetActive(true);
    EXPECT_EQ(Quads("a<r>bc").at(0).area.Min(), (Vector2{40, -40})) << "too tall a text starts at the top";
}

TEST_F(RichText, BarsSplitAtLineBreaksAndUnderlinesAtColours) {
    const std::string markup = "<u><d>a<color=FF0000FF>bcd</u></d>";
    const auto under = Quads(markup, CharType::UnderWire);
    ASSERT_EQ(under.size(), 3u);
    EXPECT_EQ(under[0].area, (Rect{0, -40, 20, 2}));
    // The red part starts where the black one ended, at 20, and so also covers the gap before b:
    // 20 + 56 = 76.
    EXPECT_EQ(under[1].area, (Rect{20, -40, 56, 2}));
    EXPECT_EQ(under[2].area, (Rect{0, -80, 20, 2}));
    EXPECT_EQ(under[0].topColor, BLACK);
    EXPECT_EQ(under[2].topColor, RED);

    const auto through = Quads(markup, CharType::DeleteWire);
    // The line through the text ignores the colour change: one bar for each line, black in both.
    ASSERT_EQ(through.size(), 2u);
    EXPECT_EQ(through[0].area, (Rect{0, -20, 76, 2}));
    EXPECT_EQ(through[1].topColor, BLACK);

    // A colour set before the first underlined glyph, or an underline with no glyph, must not
    // leave an empty bar.
    const auto recoloured = Quads("a<u><color=FF0000FF>b</u><u></u>", CharType::UnderWire);
    ASSERT_EQ(recoloured.size(), 1u);
    EXPECT_EQ(recoloured[0].area.x, 28);
}

TEST_F(RichText, MeshHasGradientsAndOutlinesGlyphsOnly) {
    text.SetText("<u><color=FF0000FF0000FF80>a");
    text.SetIsNeedOutLine(true);
    Step();
    const auto vertices = text.GetMesh().Vertices();
    // Six quads: the glyph, its four shifted outline copies and the underline, which gets no
    // outline. Vertex 4 is the top-left corner of the second copy. Vertices 17 and 18 belong to
    // the quad after the copies, red at the top and half-transparent blue at the bottom.
    ASSERT_EQ(vertices.size(), 6 * 4u);
    EXPECT_EQ(vertices[4].position, (Vector3{1, -1, 0}));
    EXPECT_EQ(vertices[4].color, BLACK);
    EXPECT_EQ(vertices[17].color, RED);
    EXPECT_EQ(vertices[18].color, (Color32{0, 0, 255, 128}));
}

TEST_F(RichText, HugeGlyphsNeitherMoveTheRestNorKeepTheAtlasBusy) {
    std::string markup = "<size=999999>";
    for (char32_t character = U'一'; character < U'一' + 12; ++character) AppendUtf8(markup, character);
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    text.SetVerticalOverflow(VerticalOverflow::Overflow);
    text.SetText(markup);
    Step(3);
    // The size is held at 512, so each glyph advances by 512 + 8 = 520, and the last has no gap
    // after it. The three glyphs that find no room in the atlas keep their width but get no quad.
    EXPECT_EQ(text.PreferredWidth(), 12 * 520 - 8);
    const auto vertices = text.GetMesh().Vertices();
    ASSERT_EQ(vertices.size(), 9 * 4u) << "three by three fit the atlas";
    EXPECT_EQ(vertices[3].uv, text.GetFont()->GetGlyph(U'一', 512).uv.Min()) << "from the atlas as it is now";

    const std::int64_t rebuilt = CanvasSystem::I().MeshesRebuilt();
    // Glyphs that do not fit must not ask for a new mesh each frame; the counter has to stand
    // still.
    Step(200);
    EXPECT_EQ(CanvasSystem::I().MeshesRebuilt(), rebuilt);
}

TEST_F(RichText, ClicksReachLinksButDragsDoNot) {
    std::vector<std::string> clicked;
    UboRichText::onLinkClick() = [&](const std::string& argument) { clicked.push_back(argument); };
    text.SetText("a<url=去>bcd</url>e");
    const Vector2 corner{360, 640};
    const Vector2 secondLine = corner + Vector2{10, -60};
    // The text breaks as abc and de, so the link covers bc above and d below. The three misses hit
    // a, e and the empty space under the text.
    for (const Vector2 miss : {Vector2{10, -20}, {38, -60}, {10, -100}}) Click(corner + miss);
    // Starts and ends on d, so only the movement keeps it from being a click.
    Drag(secondLine - Vector2{0, 15}, {0, 5});
    EXPECT_TRUE(clicked.empty());

    DragAndHold(secondLine, {0, 5});
    // Disabled while the pointer is held, so the state of that drag must not survive and block the
    // later click.
    text.SetEnabled(false);
    Release(secondLine);
    text.SetEnabled(true);
    Click(secondLine);
    EXPECT_EQ(clicked, std::vector<std::string>{"去"});
}

TEST_F(RichText, ItsRectangleFollowsTheTextByItselfOrThroughLayout) {
    text.SetVerticalOverflow(VerticalOverflow::Overflow);
    text.SetIsAutoAdaptiveWidthHeight(true);
    text.SetText("abcd");
    // abcd breaks into two lines, so the height becomes 80 while the width stays 100.
    Step(2);
    EXPECT_EQ(rect.Size(), (Vector2{100, 80}));

    text.SetIsAutoAdaptiveWidthHeight(false);
    rect.Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    Step();
    text.SetText("abcdefg");
    Step();
    // Now the fitter asks for the preferred height: abc, def and g make 3 * 40 = 120.
    EXPECT_EQ(rect.Size(), (Vector2{100, 120}));
}

TEST_F(RichText, ProvidedAssetsBecomeObjectsThatGoWithIt) {
    const auto sprite = std::make_shared<Sprite>(Texture::White(), Rect{0, 0, 30, 60});
    const auto emote = TreeBuilder::BuildTemplate("emote", R"({"rect": {"sizeDelta": [200, 100]}})", "test", nullptr);
    // Any path other than gem gets the template, which is how emote 500 finds it.
    UboRichTextAsset::SetProvider([&](std::string_view path) { return path == "gem" ? AssetPtr(sprite) : emote; });
    SceneObject& owner = rect.Owner();
    MakeRect("UboRichTextRefHeightGo", {1, 25}, &owner);

    text.SetText("<icon=gem>");
    Step(2);
    // The icon takes 28 to 58 after a, so the emote, 50 wide from 66 on, would pass 100 and goes
    // to a second line, which holds no glyph.
    EXPECT_EQ(Shown("a<icon=gem><emote=500>"), "a|");
    Step(2);
    ASSERT_EQ(owner.ChildCount(), 3);
    EXPECT_EQ(owner.Child(1).RequireComponent<Image>().GetSprite(), sprite);
    // The icon keeps its 30 by 60 size, so its middle is at 28 + 15 = 43 and -30. The emote is
    // scaled from 200 by 100 to the height of 25 set by the reference child, which gives 50 by 25.
    EXPECT_EQ(owner.Child(1).GetTransform().LocalPosition(), (Vector3{43, -30, 0}));
    EXPECT_EQ(owner.Child(2).GetRectTransform().Size(), (Vector2{50, 25}));

    text.DestroyNow();
    Step();
    // The reference child was not made by the text, so it remains.
    EXPECT_EQ(owner.ChildCount(), 1);
}

}  // namespace
}  // namespace pyrrin::test
