#pragma once

#include <memory>

#include "engine/render/render_device.h"

namespace pyrrin::engine {

/// The OpenGL ES 3 back end. It draws with the context that is current, which must outlive it; what it has put on the
/// graphics card goes with that context.
std::shared_ptr<RenderDevice> NewGlDevice();

}  // namespace pyrrin::engine
