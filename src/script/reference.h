#pragma once

#include <string>

#include "script/surface.h"

namespace pyrrin::script {

/// Every class and member as one Markdown page, in alphabetical order.
std::string WriteReference(const Surface& surface);

/// The same as annotated Lua declarations, from which an editor completes and checks scripts.
std::string WriteDefinitions(const Surface& surface);

}  // namespace pyrrin::script
