#pragma once

#include "base/vector.h"

namespace pyrrin::engine {

/// A rotation. x is right, y is up and z is forward, away from the viewer; angles are degrees.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Turns about z, then x, then y.
    static Quaternion FromEuler(Vector3 degrees);
    static Quaternion FromAxisAngle(Vector3 axis, float degrees);

    /// Points z along `forward`, with y as near to `up` as it can be. No direction gives no rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

    /// Each angle in [0, 360).
    Vector3 ToEuler() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// `other` is applied first.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

/// Along the shorter arc; `t` is not clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// The same angle in [0, 360).
float WrapDegrees(float degrees);

}  // namespace pyrrin::engine
