#pragma once

#include "script/surface.h"

namespace pyrrin {

/// Everything that scripts can reach. It is built on first use and never changes.
const script::SurfacePtr& ScriptSurface();

}  // namespace pyrrin
