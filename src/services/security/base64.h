#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace pyrrin {

/// The standard alphabet with padding, on one line.
std::string EncodeBase64(ByteSpan bytes);

/// Skips white space. Null for malformed text.
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace pyrrin
