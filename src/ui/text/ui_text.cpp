/*
 * Keeps one palette for the whole program and colours the Text beside a UIText from it. The first
 * use of State fills the palette from START_COLORS; after that Palette hands out references, so a
 * write through one changes the entry for everyone. Texts already coloured are not told: they take
 * the new colour when SyncColor next runs, from Sync or SetToggleOn.
 */
#include "ui/text/ui_text.h"

#include <algorithm>

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace pyrrin {
namespace {

// An entry's position is the value of the TextColor that selects it, so both lists must keep the
// same order.
constexpr std::array<Color32, TEXT_COLOR_COUNT> START_COLORS{{
    {255, 255, 255},  // WHITE
    {0, 0, 0},        // BLACK
    {0, 120, 65},     // GREEN
    {209, 174, 11},   // YELLOW
    {187, 104, 14},   // ORANGE
    {21, 147, 138},   // CYAN
    {62, 38, 24},     // BROWN
    {62, 50, 29},     // TAWNY
    {84, 81, 66},     // TAUPE
    {70, 107, 128},   // NAVY
    {58, 82, 29},     // OLIVE
    {255, 234, 168},  // LIGHTGOLD
    {31, 4, 4},       // COFFEE
    {101, 122, 18},   // GRASSGREEN
    {63, 74, 94},     // STONEBLUE
    {211, 83, 8},     // TANGERINE
    {136, 240, 217},  // MINTGREEN
    {218, 192, 172},  // TOGGLEOFF
    {152, 79, 20},    // TOGGLEON
    {252, 240, 183},  // YELLOWNAME
    {31, 58, 97},     // HOUSHANLAN
    {22, 130, 166},   // BLUE
    {149, 94, 16},    // BROWNNESS
    {134, 115, 83},   // HEROOPERBTN
    {128, 72, 37},    // TOGGLEOFF1
    {128, 72, 37},    // TOGGLEON1
    {128, 72, 37},    // BUTTONX
    {128, 72, 37},    // BUTTONS
    {16, 119, 102},   // BUTTONSB
    {119, 90, 51},    // BUTTONTOP
    {188, 141, 39},   // SECTION1
    {92, 73, 37},     // SECTION2
    {92, 73, 37},     // BLACK_WORD
    {97, 74, 24},     // LIGHT_BLACK
}};

struct State : Singleton<State> {
    State() { std::transform(START_COLORS.begin(), START_COLORS.end(), palette.begin(), ToColor); }

    std::array<Color, TEXT_COLOR_COUNT> palette;
    // The starting HOUSHANLAN colour, 31, 58, 97, in hex, but stored apart: replacing one leaves
    // the other as it was.
    std::string houShanLanTag = "<color=#1F3A61>";
};

}  // namespace

void UIText::Declare(engine::ComponentSchema& schema) {
    TextCompanion::Declare(schema);
    schema.Field("color", &UIText::color)
        .Field("toggleColor", &UIText::toggleColor)
        .Field("toggleOn", &UIText::toggleOn_);
}

Color& UIText::Palette(TextColor index) {
    return State::I().palette[CheckIndex(static_cast<int>(index), TEXT_COLOR_COUNT)];
}

std::string& UIText::HOUSHANLAN() {
    return State::I().houShanLanTag;
}

void UIText::SetToggleOn(bool on) {
    toggleOn_ = on;
    SyncColor();
}

void UIText::Sync() {
    TextCompanion::Sync();
    SyncColor();
}

void UIText::SyncColor() {
    const TextColor index = toggleOn_ ? toggleColor : color;
    // As a size_t a negative value turns into a huge one, so this comparison refuses both ends and
    // CheckIndex does not raise from here.
    if (static_cast<std::size_t>(index) < TEXT_COLOR_COUNT) Widget().SetColor(Palette(index));
}

}  // namespace pyrrin
