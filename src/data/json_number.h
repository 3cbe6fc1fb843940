#pragma once

#include <string_view>

namespace pyrrin {

/// The double nearest to the whole of `text`, a decimal number with an optional sign, point and exponent. Anything else
/// raises a number-format error, and a magnitude that no double holds an overflow error.
double ParseJsonDouble(std::string_view text);

}  // namespace pyrrin
