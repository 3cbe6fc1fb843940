#pragma once

#include "engine/scene/quaternion.h"

namespace pyrrin::engine {

/// An affine map, held as the images of the three axes and of the origin.
struct Matrix {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};
    Vector3 origin;

    /// Scales, then rotates, then moves.
    static Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr Vector3 MultiplyVector(Vector3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + origin; }

    /// `other` is applied first.
    constexpr Matrix operator*(const Matrix& other) const {
        return {MultiplyVector(other.xAxis), MultiplyVector(other.yAxis), MultiplyVector(other.zAxis),
                MultiplyPoint(other.origin)};
    }
    constexpr bool operator==(const Matrix&) const = default;
};

}  // namespace pyrrin::engine
