#pragma once

#include <string_view>

namespace pyrrin {

/// The XML text of the key that the build was given as PYRRIN_PUBLIC_KEY; empty when there was none.
/// The build generates the definition for each client program.
std::string_view BuiltInPublicKey();

}  // namespace pyrrin
