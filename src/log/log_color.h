#pragma once

#include <string_view>
#include <utility>

namespace pyrrin {

/// Terminal escapes.
struct LogColor {
    static constexpr char FLAG = '\x1b';

    static constexpr std::string_view RED = "\x1b[31m";
    static constexpr std::string_view GREEN = "\x1b[32m";
    static constexpr std::string_view BLUE = "\x1b[34m";
    static constexpr std::string_view NOR = "\x1b[2;37;0m";
    static constexpr std::string_view K = "\x1b[K";
    static constexpr std::string_view H = "\x1b[H";
    static constexpr std::string_view m = "\x1b[m";
    static constexpr std::string_view L25 = "\x1b[25l";
    static constexpr std::string_view X35 = "\x1b[35X";
    static constexpr std::string_view X39 = "\x1b[39X";
    static constexpr std::string_view _30 = "\x1b[30;1H";
    static constexpr std::string_view H25 = "\x1b[?25h";
    static constexpr std::string_view J2 = "\x1b[2J";
    static constexpr std::string_view _40H = "\x1b[4;40H";
    static constexpr std::string_view _41X = "\x1b[41X";
    static constexpr std::string_view _291H = "\x1b[29;1H";
    static constexpr std::string_view _0 = "\x1b]0";
    static constexpr std::string_view _61H = "\x1b[6;1H";

    /// Each escape with its colour attribute on a character console, or -1 when it sets none.
    static constexpr std::pair<std::string_view, int> MAP[] = {
        {RED, 12}, {GREEN, 10}, {BLUE, 9}, {NOR, -1}, {K, -1},    {H, -1},    {m, -1},     {L25, -1}, {X35, -1},
        {X39, -1}, {_30, -1},   {H25, -1}, {J2, -1},  {_40H, -1}, {_41X, -1}, {_291H, -1}, {_0, -1},  {_61H, -1}};
};

}  // namespace pyrrin
