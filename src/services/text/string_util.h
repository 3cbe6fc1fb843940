#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/format.h"

namespace pyrrin {

struct StringUtil {
    /// Null for no elements. A null element adds nothing but still has its separator.
    static std::optional<std::string> ImplodeString(std::span<const std::optional<std::string>> strArr,
                                                    std::string_view sperator);

    /// Two upper-case digits for each byte.
    static std::string ToHexString(ByteSpan bytes);
    /// Whatever is no hexadecimal digit counts as 15.
    static std::uint8_t Convert2Digest(char16_t c);
    /// Raises NumberFormat for an odd number of characters, and for nothing else.
    static Bytes FromHexString(std::string_view text);

    /// Composite formatting; without arguments the format comes back as it is, doubled braces included.
    static std::string FormatString(std::string_view format, FormatArgs args);

    /// A scratch text of the calling thread, emptied. FormatString does not disturb it.
    static std::string& FormatStringBuilder();
};

}  // namespace pyrrin
