#pragma once

#include <string_view>

namespace pyrrin::pack {

/// Writes a new RSA key as "private.xml", for its owner's eyes only, and "public.xml". Raises Io if either exists.
void WriteNewKeys(std::string_view folder);

}  // namespace pyrrin::pack
