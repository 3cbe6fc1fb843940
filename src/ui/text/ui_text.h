#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/color.h"
#include "ui/text/localize_text.h"
#include "ui/text/text_color.h"

namespace pyrrin {

/// Colours the Text beside it from the game's palette, with a second colour for a toggle that is on.
/// It acts once, when it is created: call Sync after changing a field.
class UIText : public TextCompanion {
public:
    struct NamedColor {
        std::string_view name;
        TextColor index;
    };

    /// Opens a colour in the markup of a Text. Scripts see the tag under `name`, and under `name` + "STRING" a format
    /// that wraps "{0}" in it. These do not follow the palette.
    struct ColorTag {
        std::string_view name;
        std::string_view tag;
    };

    /// The palette's colours that scripts may replace; the others are fixed.
    static constexpr std::array<NamedColor, 25> NAMED_COLORS{{
        {"White", TextColor::WHITE},
        {"Black", TextColor::BLACK},
        {"Green", TextColor::GREEN},
        {"Yellow", TextColor::YELLOW},
        {"Orange", TextColor::ORANGE},
        {"Cyan", TextColor::CYAN},
        {"Brown", TextColor::BROWN},
        {"Tawny", TextColor::TAWNY},
        {"Taupe", TextColor::TAUPE},
        {"Navy", TextColor::NAVY},
        {"Olive", TextColor::OLIVE},
        {"LightGold", TextColor::LIGHTGOLD},
        {"Coffee", TextColor::COFFEE},
        {"GrassGreen", TextColor::GRASSGREEN},
        {"StoneBlue", TextColor::STONEBLUE},
        {"Tangerine", TextColor::TANGERINE},
        {"MintGreen", TextColor::MINTGREEN},
        {"ColorToggleOff", TextColor::TOGGLEOFF},
        {"ColorToggleOn", TextColor::TOGGLEON},
        {"YellowName", TextColor::YELLOWNAME},
        {"HouShanLan", TextColor::HOUSHANLAN},
        {"Blue", TextColor::BLUE},
        {"Brownness", TextColor::BROWNNESS},
        {"HeroOperBtn", TextColor::HEROOPERBTN},
        {"LightBlack", TextColor::LIGHT_BLACK},
    }};

    static constexpr std::array<ColorTag, 20> COLOR_TAGS{{
        {"WHITE", "<color=#FFFFFF>"},     {"BLACK", "<color=#000000>"},     {"LIGHTBLACK", "<color=#000000>"},
        {"GREEN", "<color=#007841>"},     {"YELLOW", "<color=#D1AE0B>"},    {"ORANGE", "<color=#BB680E>"},
        {"CYAN", "<color=#15938A>"},      {"BROWN", "<color=#3E2618>"},     {"TAWNY", "<color=#3E321D>"},
        {"TAUPE", "<color=#545142>"},     {"NAVY", "<color=#466B80>"},      {"OLIVE", "<color=#3A521D>"},
        {"LIGHTGOLD", "<color=#FFEAA8>"}, {"COFFEE", "<color=#1F0404>"},    {"GRASSGREEN", "<color=#657A12>"},
        {"STONEBLUE", "<color=#3F4A5E>"}, {"TANGERINE", "<color=#D35308>"}, {"MINTGREEN", "<color=#88F0D9>"},
        {"BLUE", "<color=#1682A6>"},      {"BROWNNESS", "<color=#955E10>"},
    }};

    static void Declare(engine::ComponentSchema& schema);

    /// Raises IndexOutOfRange for a value outside the palette. A change shows in every later SyncColor.
    static Color& Palette(TextColor index);

    /// A colour tag like those above, but one that can be replaced.
    static std::string& HOUSHANLAN();

    bool ToggleOn() const { return toggleOn_; }
    /// Recolours at once.
    void SetToggleOn(bool on);

    void Sync() override;
    /// A value outside the palette leaves the colour as it is.
    void SyncColor();

    TextColor color = TextColor::WHITE;
    TextColor toggleColor = TextColor::WHITE;

private:
    std::string TextToShow() const override { return localText; }

    bool toggleOn_ = false;
};

}  // namespace pyrrin
