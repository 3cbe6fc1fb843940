#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace pyrrin {

/// The text of a file: UTF-8, unless a byte-order mark says UTF-16 or UTF-32. The mark is dropped, and whatever is
/// malformed becomes U+FFFD.
std::string DecodeText(ByteSpan bytes);

enum class TextEncoding { Utf8, Utf16, Utf16BigEndian, Utf32, Utf32BigEndian, Ascii };

/// In the encoding given, whatever the bytes begin with. A byte-order mark is kept.
std::string DecodeText(ByteSpan bytes, TextEncoding encoding);

/// Adds no byte-order mark. In either direction, what ASCII lacks becomes '?'.
Bytes EncodeText(std::string_view text, TextEncoding encoding);

/// By a name such as "UTF-8" or "utf-16BE", in any letter case.
std::optional<TextEncoding> FindTextEncoding(std::string_view name);

}  // namespace pyrrin
