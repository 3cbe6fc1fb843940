#include "data/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/error.h"

namespace pyrrin {

double ParseJsonDouble(std::string_view text) {
    const bool skipPlus = text.starts_with('+') && !text.starts_with("+-");
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + skipPlus, last, value);
    if (end != last || error == std::errc::invalid_argument)
        Raise(ErrorKind::NumberFormat, "'{}' is not a number", text);
    if (error == std::errc::result_out_of_range) {
        // Only strtod tells a number that is too small, and so simply zero, from one that is too large.
        value = std::strtod(std::string(text).c_str(), nullptr);
        if (std::isinf(value)) Raise(ErrorKind::Overflow, "{} does not fit a double", text);
    }
    return value;
}

}  // namespace pyrrin
