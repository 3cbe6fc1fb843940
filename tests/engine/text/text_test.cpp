/*
 * Checks text layout, colouring and glyph lookup, largely by reading the built mesh back. The
 * helpers lay a text out with a font of fixed widths, so expected positions can be worked out by
 * hand; the font tests ask for glyphs directly.
 */
#include "engine/ui/text.h"

#include <gmock/gmock.h>

#include "support/canvas.h"

namespace pyrrin::engine {
namespace {

// Size 20: ASCII is 10 wide, everything else 20, and a line 20 high.
Text& MakeText(const std::string& content, Vector2 size) {
    test::UseFixedFont();
    Text& text = test::MakeRect("Text", size, &test::MakeCanvas()).Owner().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText(content);
    test::Step();
    return text;
}

std::vector<int> GlyphsPerLine(const Text& text) {
    std::vector<int> counts;
    const auto vertices = text.GetMesh().Vertices();
    // A glyph is four vertices starting at its top edge, so the first one's distance below the
    // rect's top, in steps of 20, is the line. The resize adds zeros for blank lines: a, a blank
    // line and b give 1, 0, 1.
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        const auto line =
            static_cast<std::size_t>((text.GetRectTransform().LocalRect().Max().y - vertices[i].position.y) / 20);
        counts.resize(line + 1);
        ++counts[line];
    }
    return counts;
}

TEST(Text, BreaksLinesWhereReadersExpect) {
    // A line of 60 holds six ASCII or three wide characters; spaces and tags draw nothing. The
    // no-break space keeps bc and def together, the wide comma may not open a line and so pulls
    // one character down with it, and the malformed tag is shown as plain text.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"ab cd efg", {4, 3}},     {"abcdef   gh", {6, 2}},
        {"a bc\u00A0def", {1, 5}}, {"abcdefghij", {6, 4}},
        {"a你好世界", {3, 2}},     {"你好世，界", {2, 3}},
        {"a\n\nb", {1, 0, 1}},     {"<color=#FF0000>abcdef</color>", {6}},
        {"<color=#F>", {6, 4}},
    };
    for (const auto& [content, counts] : cases)
        EXPECT_EQ(GlyphsPerLine(MakeText(content, {60, 200})), counts) << content;
    EXPECT_THAT(GlyphsPerLine(MakeText("a\nb\nc", {60, 45})), testing::ElementsAre(1, 1));
    EXPECT_THAT(GlyphsPerLine(MakeText("a\nb", {60, 5})), testing::ElementsAre(1));
}

TEST(Text, AlignsColoursAndKnowsItsSizesAtOnce) {
    Text& text = MakeText("<color=#FF0000>a</color>你", {100, 100});
    text.SetAlignment(Alignment::LowerRight);
    text.SetColor({0, 0, 1, 0.5f});
    test::Step();
    const std::vector<Vertex> stream = text.GetMesh().ToStream();
    std::vector<Vector2> second;
    // Six vertices make a glyph in the stream, so this skips the first glyph.
    for (const Vertex& vertex : std::span(stream).subspan(6)) second.push_back(ToVector2(vertex.position));
    EXPECT_EQ(second, (std::vector<Vector2>{{30, -30}, {50, -30}, {50, -50}, {50, -50}, {30, -50}, {30, -30}}));
    // The tag replaces red, green and blue; the text's alpha of 0.5 stays, as 128.
    EXPECT_EQ(stream[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(stream[6].color, (Color32{0, 0, 255, 128}));

    text.SetText("one two three");
    EXPECT_EQ(text.PreferredWidth(), 130);
    // Known without a frame in between: 130 does not fit into 100, so there are two lines until
    // the rect widens.
    EXPECT_EQ(text.PreferredHeight(), 40);
    text.GetRectTransform().SetSize(0, 130);
    EXPECT_EQ(text.PreferredHeight(), 20);
}

TEST(Font, AFullAtlasIsRebuiltRarelyAndTextsFollowIt) {
    Text& text = MakeText("a", {100, 100});
    Font& font = *Font::BuiltIn();
    int rebuilds = 0;
    Font::OnAtlasRebuilt().Add([&](Font&) { ++rebuilds; });
    const auto askForTooMuch = [&] {
        Glyph glyph;
        // The size is capped at MAX_SIZE, and thirty such glyphs overfill the atlas: the last
        // keeps its advance but has empty bounds.
        for (char32_t c = U'一'; c < U'一' + 30; ++c) glyph = font.GetGlyph(c, 100000);
        return glyph;
    };
    const Glyph last = askForTooMuch();
    EXPECT_EQ(last.advance, Font::MAX_SIZE);
    EXPECT_EQ(last.bounds, Rect{});

    rebuilds = 0;
    for (int frame = 0; frame < 200; ++frame) {
        test::Step();
        askForTooMuch();
    }
    EXPECT_LE(rebuilds, 1);
    test::Step();
    EXPECT_EQ(text.GetMesh().Vertices()[3].uv, font.GetGlyph('a', 20).uv.Min());
}

TEST(Font, EveryFontHasTheBarsAndAnEmptyLineFeed) {
    for (const FontPtr& font : {Font::BuiltIn(), FontPtr(std::make_shared<test::FixedFont>())}) {
        EXPECT_EQ(font->GetGlyph('\n', 30).advance, 0);
        EXPECT_GT(font->GetGlyph('_', 30).bounds.height, 0);
        const Vector2 middle = font->GetGlyph(U'▇', 30).uv.Center() * font->Atlas().Size();
        EXPECT_EQ(font->Atlas().Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)).a, 255);
    }
    const FontPtr& font = Font::BuiltIn();
    EXPECT_GT(font->Measure('l', 60, FontStyle::Bold).bounds.width, font->Measure('l', 60).bounds.width);
    EXPECT_GT(font->Measure('l', 60, FontStyle::Italic).bounds.width, font->Measure('l', 60).bounds.width);
}

}  // namespace
}  // namespace pyrrin::engine
