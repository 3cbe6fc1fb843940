/*
 * Names the integer codes of hex map data and turns land and tile codes into a label or a key. The
 * code is the index into both tables, so enumerators and table entries must stay in the same
 * order. GetDesc and GetString leave the bounds check to EntryOf.
 */
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The codes in hex map data, with their labels for the editor and their asset keys. A look-up of a code that does not
// exist gives nothing.

namespace pyrrin {

namespace detail {

constexpr std::optional<std::string_view> EntryOf(std::span<const std::string_view> table, int code) {
    // The signed std::ssize keeps the comparison with an int free of conversion. For the four land
    // entries, 3 is found while 4 and -1 give nullopt.
    return code >= 0 && code < std::ssize(table) ? std::optional(table[code]) : std::nullopt;
}

}  // namespace detail

struct HexMapEditorType {
    // Counts from 1, so 0 names no type here.
    enum { Jiuyou = 1, Bahuang, Activity, Bonus };
};

struct JiuyouLandEditorType {
    // End repeats the last code and sizes both tables. A new code goes after the last one, with
    // End moved to it: inserting earlier would renumber codes that existing data uses.
    enum { Null, Land1, Land2, Land3, End = Land3 };

    static constexpr std::array<std::string_view, End + 1> DescArr{"虚无", "空地1", "空地2", "空地3"};
    static constexpr std::array<std::string_view, End + 1> Strings{"land0", "land1", "land2", "land3"};

    static constexpr auto GetDesc(int type) { return detail::EntryOf(DescArr, type); }
    static constexpr auto GetString(int type) { return detail::EntryOf(Strings, type); }
};

struct JiuyouTileEditorType {
    enum {
        Null,
        Monster,
        Boss,
        Shan1,
        Shan2,
        Shan3,
        Shan4,
        Bonus1,
        Bonus2,
        Shop,
        Jitan,
        ChuanSong,
        Help,
        Event,
        Once,
        End = Once
    };

    static constexpr std::array<std::string_view, End + 1> DescArr{
        "无",    "怪物", "boss", "山1",  "山2",      "山3",      "山4",       "奖励1",
        "奖励2", "商店", "祭坛", "传送", "龙脉援助", "特殊事件", "一次性格子"};
    // Keys need not resemble the enumerators: Bonus1 is code 7, labelled "奖励1" but keyed "xiang1".
    // An entry left out at the end still compiles and yields an empty view.
    static constexpr std::array<std::string_view, End + 1> Strings{"",      "monster",   "boss",   "shan1",  "shan2",
                                                                   "shan3", "shan4",     "xiang1", "xiang2", "shop",
                                                                   "jitan", "chuansong", "help",   "event",  "once"};

    static constexpr auto GetDesc(int type) { return detail::EntryOf(DescArr, type); }
    static constexpr auto GetString(int type) { return detail::EntryOf(Strings, type); }
};

}  // namespace pyrrin
