#pragma once

#include <string_view>

#include "base/color.h"
#include "base/rect.h"

namespace pyrrin::engine {

/// Drawing over everything else, from a component's OnGui.
struct Gui {
    /// `area` is in pixels from the screen's top-left corner.
    static void Label(const Rect& area, std::string_view text, int fontSize, Color color = {});
};

}  // namespace pyrrin::engine
