#pragma once

#include <vector>

#include "engine/ui/input/pointer_event.h"

namespace pyrrin::engine {

/// All that lies under a screen point: graphics, topmost first, then 2D colliders.
std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);

/// The first of those, or a hit without an object.
RaycastHit RaycastTopmost(Vector2 screenPoint);

}  // namespace pyrrin::engine
