/*
 * Numbers the palette's colours and gives each a name and a label. Only position ties a string to
 * its enumerator, so a new colour must go into the enum, EnumNames and EnumLabels at the same
 * place. TEXT_COLOR_COUNT follows from the names.
 */
#pragma once

#include <array>
#include <cstdint>

namespace pyrrin {

/// A place in the palette of UIText.
enum class TextColor : std::int32_t {
    // Values run on from 0, so WHITE is 0 and LIGHT_BLACK is 33. An enumerator put in the middle
    // shifts the number of each one after it.
    WHITE,
    BLACK,
    GREEN,
    YELLOW,
    ORANGE,
    CYAN,
    BROWN,
    TAWNY,
    TAUPE,
    NAVY,
    OLIVE,
    LIGHTGOLD,
    COFFEE,
    GRASSGREEN,
    STONEBLUE,
    TANGERINE,
    MINTGREEN,
    TOGGLEOFF,
    TOGGLEON,
    YELLOWNAME,
    HOUSHANLAN,
    BLUE,
    BROWNNESS,
    HEROOPERBTN,
    TOGGLEOFF1,
    TOGGLEON1,
    BUTTONX,
    BUTTONS,
    BUTTONSB,
    BUTTONTOP,
    SECTION1,
    SECTION2,
    BLACK_WORD,
    LIGHT_BLACK,
};

// The argument only selects the overload by its type; its value is not read. The array takes its
// size from the list, so a forgotten name still compiles and gives a shorter array.
constexpr auto EnumNames(TextColor) {
    return std::array{"WHITE",     "BLACK",     "GREEN",       "YELLOW",     "ORANGE",     "CYAN",       "BROWN",
                      "TAWNY",     "TAUPE",     "NAVY",        "OLIVE",      "LIGHTGOLD",  "COFFEE",     "GRASSGREEN",
                      "STONEBLUE", "TANGERINE", "MINTGREEN",   "TOGGLEOFF",  "TOGGLEON",   "YELLOWNAME", "HOUSHANLAN",
                      "BLUE",      "BROWNNESS", "HEROOPERBTN", "TOGGLEOFF1", "TOGGLEON1",  "BUTTONX",    "BUTTONS",
                      "BUTTONSB",  "BUTTONTOP", "SECTION1",    "SECTION2",   "BLACK_WORD", "LIGHT_BLACK"};
}

/// What an editor shows in place of each value's name.
constexpr auto EnumLabels(TextColor) {
    // Same order as the enumerators: index 1 is the label of BLACK.
    return std::array{"白色(White)",
                      "黑色(Black)",
                      "绿色(Green)",
                      "黄色(Yellow)",
                      "橙色(Orange)",
                      "青色(Cyan)",
                      "棕色(Brown)",
                      "黄褐色(Tawny)",
                      "灰褐色(Taupe)",
                      "藏青色(Navy)",
                      "橄榄绿(Olive)",
                      "浅金色(LightGold)",
                      "咖啡色(Coffee)",
                      "草绿色(GrassGreen)",
                      "灰蓝色(StoneBlue)",
                      "橘红色(Tangerine)",
                      "薄荷绿(MintGreen)",
                      "标签未选中(浅金)",
                      "标签选中(褐色)",
                      "名字(黄色)",
                      "后山名字(蓝色)",
                      "蓝色(Blue)",
                      "褐色(Brownness)",
                      "弟子管理(灰黄色)",
                      "标签未选中(浅金)1",
                      "标签选中(褐色)1",
                      "按钮X",
                      "按钮S",
                      "按钮S蓝色",
                      "按钮上",
                      "段落1",
                      "段落2",
                      "黑色字体",
                      "浅黑色"};
}

// TextColor{} serves only to pick the overload. The result is 34.
constexpr std::size_t TEXT_COLOR_COUNT = EnumNames(TextColor{}).size();

}  // namespace pyrrin
