#pragma once

#include <string>

#include "base/bytes.h"

namespace pyrrin {

/// The text of a file: UTF-8, unless a byte-order mark says UTF-16 or UTF-32. The mark is dropped, and whatever is
/// malformed becomes U+FFFD.
std::string DecodeText(ByteSpan bytes);

enum class TextEncoding { Utf8, Utf16, Utf16BigEndian, Utf32, Utf32BigEndian };

/// In the encoding given, whatever the bytes begin with. A byte-order mark is kept.
std::string DecodeText(ByteSpan bytes, TextEncoding encoding);

}  // namespace pyrrin
