#pragma once

namespace pyrrin::engine {

template <class Owner>
class Schema;

/// Room along the four edges of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static void Declare(Schema<Padding>& schema);

    constexpr float Leading(int axis) const { return axis == 0 ? left : top; }
    constexpr float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
    constexpr bool operator==(const Padding&) const = default;
};

}  // namespace pyrrin::engine
