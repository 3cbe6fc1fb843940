#pragma once

#include <string_view>

#include "base/bytes.h"
#include "base/unicode.h"

namespace pyrrin {

struct BytesUtil {
    /// Drops a leading UTF-8 byte-order mark. The path only says where the bytes came from.
    static Bytes EscapeBom(std::string_view /*path*/, Bytes bytes) {
        bytes.erase(bytes.begin(), bytes.end() - std::ssize(SkipByteOrderMark(AsText(bytes))));
        return bytes;
    }
};

}  // namespace pyrrin
