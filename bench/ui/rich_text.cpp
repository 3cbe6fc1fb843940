/*
 * Checks that parsing and laying out rich text takes time in proportion to its length, and that
 * setting an unchanged text rebuilds no mesh. LayOut divides a fixed amount of text into parts,
 * and Linear compares one part with 16.
 */
#include "bench/support/ratio.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/text.h"
#include "ui/effects/gext_utils.h"
#include "ui/text/ubo_rich_text.h"

namespace pyrrin::bench {
namespace {

using namespace engine;

constexpr std::size_t SHORT_TEXT = 2000;
constexpr int TIMES = 16;
constexpr std::string_view CHAT = "<color=FF8000FF>云无心</color>: 今晚 8 点 <url=boss><u>boss raid</u></url>, 来吗? ";

std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

/// Parses and lays out the same amount of text in every iteration, in this many parts.
Body LayOut(std::string_view piece, int parts) {
    return [=](benchmark::State& state) {
        // Multiplying before dividing by the parts keeps the totals equal. A piece of 16 bytes
        // fits 125 times into a short text, so one long text has 2000 copies and 16 short ones
        // have 125 each.
        const std::string text = Repeated(piece, SHORT_TEXT / piece.size() * TIMES / parts);
        Font& font = Require(Font::BuiltIn(), "the built-in font");
        RichTextStyle style;
        // The box is just 100 high: a layout that stopped at its lower edge would spare the long
        // text most of its work.
        style.verticalOverflow = VerticalOverflow::Overflow;
        for (auto _ : state) {
            for (int i = 0; i < parts; ++i) {
                benchmark::DoNotOptimize(
                    RichTextLayout::Compute(UboRichTextParser::Parse(text, true), font, style, {0, 0, 600, 100}));
            }
        }
    };
}

// Work that grew with the square of the length would give 16.
Ratio Linear(std::string_view what, std::string_view piece) {
    return {fmt::format("rich text, {}: one long text / 16 short ones", what), LayOut(piece, 1), LayOut(piece, TIMES),
            AtMost(2)};
}

double RebuildsForUnchangedTexts() {
    SceneObject& canvas = SceneObject::CreateRect("canvas").AddComponent<Canvas>().Owner();
    auto& plain = SceneObject::CreateRect("plain", &canvas).AddComponent<Text>();
    auto& rich = SceneObject::CreateRect("rich", &canvas).AddComponent<UboRichText>();
    const auto rebuiltAfterSetting = [&] {
        // A new string is built on every call, so the second setting is equal in content but does
        // not share storage with the first.
        GExtUtils::SetValue(plain, std::string(CHAT));
        GExtUtils::SetValue(rich, std::string(CHAT));
        World::I().Step(0.016f);
        return CanvasSystem::I().MeshesRebuilt();
    };
    const std::int64_t before = rebuiltAfterSetting();
    // The first call sets new texts and may build meshes; subtracting its count leaves what the
    // second caused.
    return static_cast<double>(rebuiltAfterSetting() - before);
}

const Ratio chat = Linear("chat", CHAT);
const Ratio tags = Linear("only tags", "<b><u><size=30><url=x></url></size></u></b>");
// No closing bracket follows, so a parser that searched to the end from each opening one would
// take quadratic time.
const Ratio brackets = Linear("only \"<\"", "<");
const Ratio unclosed = Linear("unclosed tags", "<url=<res=<icon=");
const Figure unchanged("meshes rebuilt by setting unchanged texts", RebuildsForUnchangedTexts, AtMost(0));

}  // namespace
}  // namespace pyrrin::bench
