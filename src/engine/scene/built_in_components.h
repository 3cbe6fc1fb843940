#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pyrrin::engine {

/// The engine's own component classes, which files can name without anybody registering them.
std::vector<const ComponentType*> BuiltInComponentTypes();

}  // namespace pyrrin::engine
