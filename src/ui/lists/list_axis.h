#pragma once

#include "base/rect.h"

namespace pyrrin {

/// Lets one piece of code serve lists that run to the right and lists that run downwards. Its positions and distances
/// grow in the direction of the data.
struct ListAxis {
    int index;  ///< 0 is x.
    float directionSign;

    constexpr float Along(Vector2 vector) const { return vector[index] * directionSign; }

    constexpr Vector2 Forward(float distance) const {
        Vector2 vector;
        vector[index] = distance * directionSign;
        return vector;
    }

    constexpr float Front(const Rect& box) const { return Along(directionSign > 0 ? box.Min() : box.Max()); }
    constexpr float Back(const Rect& box) const { return Along(directionSign > 0 ? box.Max() : box.Min()); }
    constexpr float Length(const Rect& box) const { return box.Size()[index]; }

    static constexpr ListAxis Of(int index) { return {index, index == 0 ? 1.0f : -1.0f}; }
};

constexpr ListAxis HORIZONTAL_AXIS = ListAxis::Of(0);
constexpr ListAxis VERTICAL_AXIS = ListAxis::Of(1);

}  // namespace pyrrin
